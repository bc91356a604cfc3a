#!/usr/bin/env python3
"""Whole-process benchmark of dekompviz: the tool, its floor and the literal implementation.

One command from the repository root:

    bench/run.py            # the full ladder (about 15 minutes on 2 cores)
    bench/run.py --quick    # small sizes only, with the literal on every row (under a minute)

It configures and builds build-release/ (Release, -DDEKOMPVIZ_BUILD_BENCH=ON), generates the
ladder of every family with bench/gen.py into a temporary directory, and times whole-process runs
of three commands per row, interleaved, taking the median of at least three runs each:

  tool     build-release/dekompviz on the file
  floor    build-release/dekompviz on the floor file: the same file and one more dependency line
           "-> zz_floor" at its end, which the newest-first test meets first and decides at once;
           reading, echoing and listing everything is all that is left, the physical limit
  io-floor build-release/bench/dekompviz_io_floor on the file: reads it, echoes it, interns the
           names and prints the listing from ids (listing and report checked equal to the
           tool's), no analysis, as fast as it knows how: what any implementation must spend on
           the bytes. Before the ladders, both run on a table of small inputs that hold every
           case of the format (CR LF, a byte order mark, '>' before '-', repeats, long lists),
           and the floor must print and echo each exactly as the tool does
  literal  build-release/bench/dekompviz-literal: the same process deciding with the plain
           closure by sweeps and pass loop over string sets (tests/reference); skipped where the
           previous sizes extrapolate to more than a minute, or after a run of over 20 seconds
           (such a run is timed once, not three times)

Every run's verdict is checked: the tool's must be the one the file was built for (preserving or
broken), the floor's must be "not preserving", and the literal's must equal the tool's. Peak
memory is the tool's maximum resident set size (getrusage of the child). Per family, the time of
the tool is fitted against the input size (least squares on log time against log bytes) over the
rows whose input is at least 1/100 of the family's largest, where process start-up no longer
dominates. The result is a Markdown table on standard output; progress goes to standard error.
With --callgrind, every row also runs the tool and the io-floor once under valgrind's callgrind
and reports the instructions each executes per input byte (exact where times are noisy).
The exit status is 1 when a verdict is wrong or disagrees, or the io-floor differs from the tool,
0 otherwise (targets missed are reported in the table, not in the status).
"""

import argparse
import math
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PRESERVING = "f\xfcgg\xf5s\xe9g\xf5rz\xf5".encode("latin-1")
BROKEN = b"nem " + PRESERVING

# The largest rungs make inputs of about 150 to 200 MB (generating them takes minutes);
# --max-size cuts the ladders short.
FULL = {
    "cycle": [16, 24, 32, 40, 48, 56, 64, 256, 1024, 4096, 8192, 16384, 65536, 262144, 1048576,
              4194304],
    "synthesized": [30, 60, 120, 190, 240, 300, 1000, 4000, 15000, 60000, 250000, 1000000,
                    2000000],
    # Past about 400,000 the generator's distinct dependencies over at most 60 columns run out,
    # and it slows down sharply: 30 MB is the profiled family's top.
    "profiled": [100, 200, 300, 450, 600, 1000, 3000, 10000, 30000, 50000, 200000, 400000],
    "collide": [1000, 4000, 16000, 40000, 160000, 640000],
    "chain": [100, 200, 300, 400, 800, 1000, 4000, 16000, 64000, 256000, 1000000],
    "wide": [1100, 2000, 5000, 10000, 20000, 40000, 160000, 640000],
    "backchain": [1000, 2000, 4000, 8000],
    "chain0": [1000, 2000, 4000],
}
QUICK = {
    "cycle": [8, 12, 16],
    "synthesized": [20, 40, 80],
    "profiled": [40, 80, 160],
    "collide": [200, 400, 800],
    "chain": [20, 40, 80],
    "wide": [100, 200, 300],  # below 1024 names, where closures run on bit masks
    "backchain": [20, 40, 80],
    "chain0": [20, 40, 80],
}
# The adversarial families have no literal rows: their shapes are about the tool's growth.
ADVERSARIAL = ("collide", "chain", "wide", "backchain", "chain0")
# The sizes at which each adversarial shape, and the cycle's once oversized component masks,
# first showed: each must take at most a second there.
QUOTED = {"collide": 40000, "wide": 20000, "chain": 300, "cycle": 8192}
# Peak memory at most this many times the input, on inputs of 10 MB and more; the cycle's names
# are very short, so the same ids weigh more against its bytes.
MEMORY_LIMIT = {"synthesized": 3, "profiled": 3, "cycle": 6}
LAUNCH = None  # build_dir/bench/dekompviz_bench_launch, set by main
VARIANTS = {"cycle": [False], "synthesized": [False, True], "profiled": [False, True],
            "collide": [False], "chain": [False], "wide": [False], "backchain": [False],
            "chain0": [False]}
NO_ANALYSIS = b"(io-floor: no analysis)"


def log(msg):
    print(msg, file=sys.stderr, flush=True)


def build(build_dir):
    cfg = ["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
           "-DDEKOMPVIZ_BUILD_BENCH=ON"]
    targets = ["dekompviz", "dekompviz-literal", "dekompviz_micro_bench", "dekompviz_bench_launch",
               "dekompviz_io_floor"]
    for cmd in (cfg, ["cmake", "--build", build_dir, "-j2", "--target", *targets]):
        r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if r.returncode != 0:
            sys.stdout.buffer.write(r.stdout)
            sys.exit(f"build failed: {' '.join(cmd)}")


class Run:
    def __init__(self, seconds, cpu, maxrss_kib, verdict, status):
        self.seconds = seconds
        self.cpu = cpu
        self.maxrss_kib = maxrss_kib
        self.verdict = verdict
        self.status = status


def verdict_of(stdout_path):
    """The verdict line: the one before "Normal EXIT" at the end of the console output."""
    with open(stdout_path, "rb") as f:
        f.seek(max(0, os.path.getsize(stdout_path) - 200))
        lines = f.read().split(b"\n")
    if len(lines) >= 3 and lines[-2] == b"Normal EXIT" and lines[-1] == b"":
        return lines[-3]
    return None


def run_once(exe, path, workdir, timeout, stdout_name="stdout.txt"):
    stdout_path = os.path.join(workdir, stdout_name)
    report_path = os.path.join(workdir, "report.txt")
    r = subprocess.run([LAUNCH, str(int(math.ceil(timeout))), stdout_path, exe, path, report_path],
                       stdout=subprocess.PIPE, check=True)
    seconds, cpu, maxrss, code = r.stdout.split()
    seconds, cpu, maxrss, code = float(seconds), float(cpu), int(maxrss), int(code)
    if code != 0:
        return Run(seconds, cpu, maxrss, None, "timeout" if code == -9 else f"exit {code}")
    return Run(seconds, cpu, maxrss, verdict_of(stdout_path), "ok")


def fit_exponent(points):
    """Least-squares slope of log y against log x."""
    if len(points) < 2:
        return None
    xs = [math.log(x) for x, _ in points]
    ys = [math.log(y) for _, y in points]
    mx, my = statistics.fmean(xs), statistics.fmean(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    if sxx == 0:
        return None
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


class Row:
    pass


def measure_row(a, exes, family, size, broken, workdir, literal_state):
    row = Row()
    row.family, row.size, row.broken = family, size, broken
    path = os.path.join(workdir, "in.txt")
    floor_path = os.path.join(workdir, "floor.txt")
    row.bytes = gen.write(path, family, size, broken, start=a.start)
    gen.write(floor_path, family, size, broken, floor=True, start=a.start)
    row.deps = count_dependencies(path)
    row.errors = []

    # Warm-up (untimed): page cache, and an estimate that sets the number of repetitions. The
    # io-floor program must print the tool's listing, or it would not be a floor of the same job.
    warm = run_once(exes["tool"], path, workdir, a.timeout, "tool.txt")
    if warm.status != "ok":
        row.errors.append(f"tool {warm.status}")
    os.replace(os.path.join(workdir, "report.txt"), os.path.join(workdir, "tool.report"))
    run_once(exes["io_floor"], path, workdir, a.timeout, "io_floor.txt")
    if not same_listing(os.path.join(workdir, "tool.txt"), os.path.join(workdir, "io_floor.txt")):
        row.errors.append("io-floor listing differs from the tool's")
    if not same_report(os.path.join(workdir, "tool.report"), os.path.join(workdir, "report.txt")):
        row.errors.append("io-floor report differs from the tool's")
    row.ir = {}
    if a.callgrind:
        for name in ("tool", "io_floor"):
            row.ir[name] = instructions(exes[name], path, workdir)
    run_once(exes["tool"], floor_path, workdir, a.timeout)
    reps = max(a.reps, min(15, int(0.5 / max(warm.seconds, 1e-3))))

    run_literal = literal_state.should_run(row.bytes) and family not in ADVERSARIAL
    row.literal_estimate = literal_state.estimate(row.bytes)
    times = {"tool": [], "floor": [], "io_floor": [], "literal": []}
    cpu = {"tool": [], "floor": [], "io_floor": [], "literal": []}
    rss = []
    want = BROKEN if broken else PRESERVING
    for rep in range(reps):
        plan = [("tool", path), ("floor", floor_path), ("io_floor", path)]
        # A literal run of over 20 seconds is not repeated: three would cost minutes per row.
        long_literal = times["literal"] and times["literal"][0] > a.literal_stop
        if run_literal and rep < a.reps and not long_literal:
            plan.append(("literal", path))
        for name, p in plan:
            exe = exes[name if name in ("literal", "io_floor") else "tool"]
            r = run_once(exe, p, workdir, a.timeout if name != "literal" else a.literal_timeout)
            times[name].append(r.seconds)
            cpu[name].append(r.cpu)
            if name == "tool":
                rss.append(r.maxrss_kib)
            expected = {"floor": BROKEN, "io_floor": NO_ANALYSIS}.get(name, want)
            if r.status != "ok":
                row.errors.append(f"{name} {r.status}")
            elif r.verdict != expected:
                row.errors.append(f"{name} says {r.verdict!r}")
    row.tool = statistics.median(times["tool"])
    row.floor = statistics.median(times["floor"])
    row.io_floor = statistics.median(times["io_floor"])
    row.literal = statistics.median(times["literal"]) if times["literal"] else None
    row.literal_runs = len(times["literal"])
    # On a shared machine wall time includes waiting for a core; the processor time of the
    # same runs shows how much of a ratio is the work itself.
    row.cpu = {k: statistics.median(v) for k, v in cpu.items() if v}
    row.cpu_ratio = row.cpu["tool"] / max(row.cpu["floor"], 1e-6)
    row.reps = reps
    row.rss_kib = max(rss)
    if row.literal is not None:
        literal_state.add(row.bytes, row.literal)
    row.errors = sorted(set(row.errors))
    return row


def count_dependencies(path):
    """The non-blank lines after the first blank line."""
    deps = 0
    seen_blank = False
    with open(path, "rb") as f:
        for line in f:
            blank = not line.rstrip(b"\r\n").strip(b" ")
            if seen_blank and not blank:
                deps += 1
            seen_blank = seen_blank or blank
    return deps


def same_listing(tool_out, floor_out):
    """Both consoles equal up to the verdict line."""
    with open(tool_out, "rb") as f1, open(floor_out, "rb") as f2:
        a, b = f1.read(), f2.read()
    return a[:a.rfind(b"\n", 0, len(a) - 13)] == b[:b.rfind(b"\n", 0, len(b) - 13)]


def same_report(tool_report, floor_report):
    """Both reports equal up to the verdict, which follows the last line end."""
    with open(tool_report, "rb") as f1, open(floor_report, "rb") as f2:
        a, b = f1.read(), f2.read()
    return a[:a.rfind(b"\n")] == b[:b.rfind(b"\n")]


# Inputs that hold every case of the format that the generated families lack; the io-floor must
# list and echo each as the tool does.
FLOOR_CASES = [
    ("empty file", b""),
    ("one name, no line end", b"A"),
    ("blank lines only", b"\n  \n\n"),
    ("CR LF, a CR inside a name, a CR ending the file",
     b"A,B\r\nB ,, C\r\n  \r\nA > B - C\r\nx\ry -> z\r"),
    ("byte order mark", b"\xef\xbb\xbfA, B\n\nA -> B\n"),
    ("'>' before '-', no '-', no '>', empty sides",
     b"A\n\nA > B - C\nA, B\n-> A\nB ->\n->\n a -- > b > c\n"),
    ("repeats in a list", b"B, A, B, A\n\nA, A, B -> C, C, A\n"),
    ("names of 1 to 40 bytes, bytes above 0x7f",
     b", ".join(b"n" * k for k in range(40, 0, -1)) + b"\n\n\xff\x80 -> \xc3\xa9, \x01\n"),
    ("a long list and many names",
     b", ".join(b"a%d" % ((i * 7919) % 3001) for i in range(3000)) + b"\n\n" +
     b"\n".join(b"a%d, b%d -> a%d" % (i, i % 7, (i * 31) % 3001) for i in range(400)) + b"\n"),
]


def check_floor(exes, workdir, timeout):
    """The io-floor's listing and report on FLOOR_CASES, each against the tool's."""
    errors = []
    path = os.path.join(workdir, "case.txt")
    for name, text in FLOOR_CASES:
        with open(path, "wb") as f:
            f.write(text)
        runs = {}
        for exe in ("tool", "io_floor"):
            r = run_once(exes[exe], path, workdir, timeout, exe + ".txt")
            os.replace(os.path.join(workdir, "report.txt"), os.path.join(workdir, exe + ".report"))
            runs[exe] = r
        if runs["tool"].status != "ok" or runs["io_floor"].status != "ok":
            errors.append(f"{name}: tool {runs['tool'].status}, io-floor {runs['io_floor'].status}")
        elif not same_listing(os.path.join(workdir, "tool.txt"),
                              os.path.join(workdir, "io_floor.txt")):
            errors.append(f"{name}: the io-floor's listing differs from the tool's")
        elif not same_report(os.path.join(workdir, "tool.report"),
                             os.path.join(workdir, "io_floor.report")):
            errors.append(f"{name}: the io-floor's report differs from the tool's")
    return errors


def instructions(exe, path, workdir):
    """Instructions executed by one run of exe on path, counted by callgrind."""
    out = os.path.join(workdir, "callgrind.out")
    r = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", exe, path,
                        os.path.join(workdir, "report.txt")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    for line in r.stderr.decode(errors="replace").splitlines():
        if "Collected :" in line:
            return int(line.split(":")[-1])
    return None


class LiteralState:
    """When to run the literal: polynomial growth, extrapolated from the last two sizes."""

    def __init__(self, limit, stop, enabled):
        self.points = []
        self.limit = limit
        self.stop = stop
        self.enabled = enabled

    def estimate(self, nbytes):
        if not self.points:
            return None
        (b1, t1) = self.points[-1]
        e = 3.0
        if len(self.points) >= 2:
            (b0, t0) = self.points[-2]
            if b1 > b0 and t1 > 0 and t0 > 0:
                e = max(1.0, math.log(t1 / t0) / math.log(b1 / b0))
        return t1 * (nbytes / b1) ** e

    def should_run(self, nbytes):
        if not self.enabled:
            return False
        if any(t > self.stop for _, t in self.points):
            return False
        est = self.estimate(nbytes)
        return est is None or est <= self.limit

    def add(self, nbytes, seconds):
        self.points.append((nbytes, seconds))


def fmt_ms(s):
    if s is None:
        return "-"
    ms = s * 1000
    return f"{ms:.0f}" if ms >= 100 else f"{ms:.1f}" if ms >= 10 else f"{ms:.2f}"


def fmt_size(n):
    return f"{n / 1024:.0f}" if n >= 10240 else f"{n / 1024:.1f}"


def machine_line():
    cpu = ""
    try:
        with open("/proc/cpuinfo") as f:
            cpu = next(l.split(":", 1)[1].strip() for l in f if l.startswith("model name"))
    except (OSError, StopIteration):
        pass
    return f"{cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


def report(rows, a, started_load):
    out = []
    out.append(f"Machine: {machine_line()}; load average at start {started_load:.2f}.")
    out.append("")
    out.append("| family | variant | size | input KiB | tool ms | floor ms | io-floor ms | literal ms | "
               "tool/floor | tool/io-floor | tool/io-floor cpu | literal/tool | peak MiB | "
               "peak/input | peak B/dep | runs | verdicts |")
    out.append("|---|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|---|")
    for r in rows:
        lit = fmt_ms(r.literal) + (" (1 run)" if r.literal_runs == 1 else "")
        if r.literal is None:
            est = r.literal_estimate
            lit = "skipped" if not est else (
                f"skipped (~{est:.0f} s)" if est < 86400 else "skipped (> 1 day)")
        lt = f"{r.literal / r.tool:.0f}" if r.literal is not None else "-"
        # Below a quarter MiB the process's own start-up memory is all the column would show.
        multiple = f"{r.rss_kib * 1024 / r.bytes:.1f}" if r.bytes >= 1 << 18 else "-"
        per_dep = f"{r.rss_kib * 1024 / r.deps:.0f}" if r.bytes >= 1 << 18 and r.deps else "-"
        io_cpu = r.cpu["tool"] / max(r.cpu["io_floor"], 1e-6)
        out.append(
            f"| {r.family} | {'broken' if r.broken else 'preserving'} | {r.size} | "
            f"{fmt_size(r.bytes)} | {fmt_ms(r.tool)} | {fmt_ms(r.floor)} | {fmt_ms(r.io_floor)} | "
            f"{lit} | {r.tool / r.floor:.2f} | {r.tool / r.io_floor:.2f} | {io_cpu:.2f} | {lt} | "
            f"{r.rss_kib / 1024:.1f} | {multiple} | {per_dep} | {r.reps} | "
            f"{'ok' if not r.errors else 'WRONG: ' + '; '.join(r.errors)} |")
    if any(r.ir for r in rows):
        out.append("")
        out.append("| family | variant | size | input bytes | tool Ir | io-floor Ir | tool Ir/byte | "
                   "io-floor Ir/byte | tool/io-floor Ir |")
        out.append("|---|---|--:|--:|--:|--:|--:|--:|--:|")
        for r in rows:
            if r.ir.get("tool") and r.ir.get("io_floor"):
                t, f = r.ir["tool"], r.ir["io_floor"]
                out.append(f"| {r.family} | {'broken' if r.broken else 'preserving'} | {r.size} | "
                           f"{r.bytes} | {t:,} | {f:,} | {t / r.bytes:.1f} | {f / r.bytes:.1f} | "
                           f"{t / f:.2f} |")
    out.append("")
    out.append("| family | exponent tool | exponent tool cpu | exponent floor | exponent literal | "
               "fitted over |")
    out.append("|---|--:|--:|--:|--:|---|")
    fits = {}
    for family in dict.fromkeys(r.family for r in rows):
        fr = [r for r in rows if r.family == family]
        biggest = max(r.bytes for r in fr)
        big = [r for r in fr if r.bytes * 100 >= biggest]
        if len({r.size for r in big}) < 2:
            big = []  # one size (its two variants differ by a line) has no slope
        et = fit_exponent([(r.bytes, r.tool) for r in big])
        ec = fit_exponent([(r.bytes, r.cpu["tool"]) for r in big])
        ef = fit_exponent([(r.bytes, r.floor) for r in big])
        lit = [r for r in fr if r.literal is not None and not r.broken]
        el = fit_exponent([(r.bytes, r.literal) for r in lit])
        fits[family] = et
        sizes = sorted({r.size for r in big})
        over = f"sizes {sizes[0]}..{sizes[-1]} ({len(big)} rows)" if sizes else "-"
        f = lambda e: "-" if e is None else f"{e:.2f}"
        out.append(f"| {family} | {f(et)} | {f(ec)} | {f(ef)} | {f(el)} | {over} |")
    out.append("")
    out.extend(targets(rows, fits))
    return "\n".join(out)


def label(r):
    return f"{r.family} {r.size}{' broken' if r.broken else ''}"


def targets(rows, fits):
    out = ["Targets:", ""]
    bad = [r for r in rows if r.errors]
    out.append(f"- verdicts: {'all as intended and agreeing' if not bad else f'{len(bad)} rows WRONG'}")
    worst = max(rows, key=lambda r: r.tool / r.floor)
    miss = [r for r in rows if r.tool / r.floor > 1.5]
    verdict = "met" if not miss else "MISSED on " + ", ".join(
        f"{label(r)} ({r.tool / r.floor:.2f}, processor time {r.cpu_ratio:.2f})" for r in miss)
    out.append(f"- tool/floor <= 1.5: {verdict}; worst {worst.tool / worst.floor:.2f} "
               f"({label(worst)})")
    for family in dict.fromkeys(r.family for r in rows):
        for broken in (False, True):
            lit = [r for r in rows if r.family == family and r.broken == broken and r.literal]
            if lit:
                r = max(lit, key=lambda r: r.size)
                ratio = r.literal / r.tool
                # Judged only where the ladder took the literal near its 20 second limit.
                judged = "met" if ratio >= 1000 else "MISSED"
                if r.literal < 5:
                    judged = "not judged: the literal stopped short of 5 s"
                cpu_ratio = r.cpu["literal"] / max(r.cpu["tool"], 1e-6)
                out.append(f"- literal/tool >= 1000 at the largest literal size, {label(r)} "
                           f"(literal {r.literal:.1f} s): {ratio:.0f}, {judged} "
                           f"(processor time: {cpu_ratio:.0f})")
    mb = [r for r in rows if r.bytes >= 1 << 20]
    if mb:
        worst = max(mb, key=lambda r: r.tool / r.io_floor)
        miss = [r for r in mb if r.tool / r.io_floor > 1.3]
        verdict = "met" if not miss else "MISSED on " + ", ".join(
            f"{label(r)} ({r.tool / r.io_floor:.2f})" for r in miss)
        out.append(f"- tool/io-floor <= 1.3 on inputs of 1 MiB and more: {verdict}; worst "
                   f"{worst.tool / worst.io_floor:.2f} ({label(worst)})")
        cpu = lambda r: r.cpu["tool"] / max(r.cpu["io_floor"], 1e-6)
        worst = max(mb, key=cpu)
        miss = [r for r in mb if cpu(r) > 1.3]
        verdict = "met" if not miss else "MISSED on " + ", ".join(
            f"{label(r)} ({cpu(r):.2f})" for r in miss)
        out.append(f"- the same in processor time: {verdict}; worst {cpu(worst):.2f} "
                   f"({label(worst)})")
    for family, e in fits.items():
        if e is not None:
            out.append(f"- exponent <= 1.2, {family}: {e:.2f} {'met' if e <= 1.2 else 'MISSED'}")
    for r in rows:
        if QUOTED.get(r.family) == r.size:
            out.append(f"- at most a second at the size where the shape once took many: "
                       f"{label(r)} {r.tool * 1000:.0f} ms, {'met' if r.tool <= 1.0 else 'MISSED'}")
    for r in rows:
        limit = MEMORY_LIMIT.get(r.family)
        if limit and r.bytes >= 10 << 20 and r.rss_kib * 1024 > limit * r.bytes:
            out.append(f"- peak memory over {limit} times the input: {label(r)} "
                       f"({r.rss_kib * 1024 / r.bytes:.1f} times)")
    big = [r for r in rows if r.bytes >= 1 << 20]
    if big:
        m = max(big, key=lambda r: r.rss_kib * 1024 / r.bytes)
        out.append(f"- peak memory on inputs of 1 MiB and more: at most {m.rss_kib * 1024 / m.bytes:.1f}"
                   f" times the input ({label(m)}: "
                   f"{m.rss_kib / 1024:.1f} MiB for {m.bytes / 1048576:.1f} MiB)")
    return out


def main():
    p = argparse.ArgumentParser(description="Whole-process benchmark of dekompviz.")
    p.add_argument("--quick", action="store_true", help="small sizes only, literal everywhere")
    p.add_argument("--families", default=",".join(gen.FAMILIES),
                   help="comma-separated subset of " + ", ".join(gen.FAMILIES))
    p.add_argument("--max-size", type=int, help="leave out ladder sizes above this")
    p.add_argument("--sizes", help="comma-separated sizes to run instead of the ladders")
    p.add_argument("--callgrind", action="store_true",
                   help="also count each row's instructions per input byte (valgrind)")
    p.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    p.add_argument("--no-build", action="store_true", help="use the binaries already built")
    p.add_argument("--no-literal", action="store_true", help="never run the literal")
    p.add_argument("--reps", type=int, default=3, help="timed runs per command (at least 3)")
    p.add_argument("--start", type=int, default=1, help="rng start value of the generator")
    p.add_argument("--literal-limit", type=float, default=60.0,
                   help="skip the literal where extrapolation says more seconds than this")
    p.add_argument("--literal-stop", type=float, default=20.0,
                   help="no more literal runs in a ladder after one took more seconds than this")
    p.add_argument("--timeout", type=float, default=600.0, help="seconds before a tool run is killed")
    p.add_argument("--family-stop", type=float, default=60.0,
                   help="no larger sizes of a ladder after a tool run of more seconds than this")
    p.add_argument("--literal-timeout", type=float, default=180.0)
    p.add_argument("--markdown", help="also write the table to this file")
    p.add_argument("--keep", help="generate into this directory and keep it")
    a = p.parse_args()
    a.reps = max(3, a.reps)

    started_load = os.getloadavg()[0]
    if not a.no_build:
        log(f"building {a.build_dir}")
        build(a.build_dir)
    global LAUNCH
    LAUNCH = os.path.join(a.build_dir, "bench", "dekompviz_bench_launch")
    exes = {"tool": os.path.join(a.build_dir, "dekompviz"),
            "io_floor": os.path.join(a.build_dir, "bench", "dekompviz_io_floor"),
            "literal": os.path.join(a.build_dir, "bench", "dekompviz-literal")}
    ladders = QUICK if a.quick else FULL
    if a.sizes:
        sizes = [int(x) for x in a.sizes.split(",")]
        ladders = {family: sizes for family in ladders}
    workdir = a.keep or tempfile.mkdtemp(prefix="dekompviz-bench-")
    os.makedirs(workdir, exist_ok=True)
    rows = []
    try:
        floor_errors = check_floor(exes, workdir, a.timeout)
        for e in floor_errors:
            log(f"io-floor WRONG: {e}")
        for family in a.families.split(","):
            for broken in VARIANTS[family]:
                state = LiteralState(a.literal_limit, a.literal_stop, not a.no_literal)
                slow = False
                for size in ladders[family]:
                    if a.max_size and size > a.max_size:
                        continue
                    if slow:
                        log(f"{family} {size}: skipped, the previous size took over "
                            f"{a.family_stop:.0f} s")
                        continue
                    row = measure_row(a, exes, family, size, broken, workdir, state)
                    slow = row.tool > a.family_stop
                    rows.append(row)
                    log(f"{family:11} {'broken' if broken else 'preserving':10} {size:7} "
                        f"{row.bytes:9} B  tool {fmt_ms(row.tool):>7} ms  floor "
                        f"{fmt_ms(row.floor):>7} ms  io-floor {fmt_ms(row.io_floor):>7} ms  literal {fmt_ms(row.literal):>7} ms  "
                        f"rss {row.rss_kib / 1024:.1f} MiB  {' '.join(row.errors) or 'ok'}")
    finally:
        if not a.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    table = report(rows, a, started_load)
    if floor_errors:
        table += "\n\nThe io-floor differs from the tool:\n" + "\n".join(f"- {e}" for e in floor_errors)
    print(table)
    if a.markdown:
        with open(a.markdown, "w") as f:
            f.write(table + "\n")
    return 1 if floor_errors or any(r.errors for r in rows) else 0


if __name__ == "__main__":
    sys.exit(main())
