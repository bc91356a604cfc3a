#!/usr/bin/env python3
"""Whole-process benchmark of dekompviz-course: each analysis against the size that drives it.

    bench/course.py            # every table (a few minutes on 2 cores)
    bench/course.py --quick    # the smallest rows only, a smoke run (seconds)
    bench/course.py --cover-only   # the table of closure and minimal cover alone

It builds build-release/ (Release) unless --no-build, writes the inputs into a temporary
directory, and times whole-process runs of build-release/src/course/dekompviz-course (the median
of three, or one run past 10 seconds), with the peak resident memory of the child (getrusage).
Tables, in Markdown on standard output:

  closure, cover   beside dekompviz on the same file (reading it with the same reader is the
                   floor of every analysis), the profiled family of bench/gen.py (M dependencies over 40 to 60 columns) up
                   to its largest size, and two adversarial families: a chain A1 -> A2 -> ... ->
                   AN (closure walks it all; the cover runs on counters, N > 1024 names), and
                   "wide": N dependencies whose left sides hold 40 names each, every name tried
                   for removal (the left-reduction's worst case). "random": M dependencies over
                   M/5 names, 1 to 3 random names on the left and one on the right (a third have
                   one name on the left, 5/3 per name: about half of the names form one strongly
                   connected part under them, so most closures are huge); "cycle+pairs": the adversary of
                   the cover's backward search, a cycle of M/4 names and 3M/4 dependencies from
                   two of its names to M/4 other names that no one-name left side gives;
                   "cycle+chords": the adversary of the cover's kept derivations, a cycle of
                   M/2 names with a redundant chord c_i -> c(i+2) beside each link.
  keys             N pairs A_i <-> B_i (2^N keys; --max-keys 2^N so that every key is found):
                   keys per second; and the keys of R on the profiled family.
  keys, cycles     c0 -> ... -> c(N-1) -> c0, N = 2,000 to 20,000: N keys, stopped at the
                   default --max-keys 256 (exit 1).
  normal-forms     the same cycles as one component (bounded by --limit, exit 1), and
                   one component of width W holding a chain of W names, a chain with its
                   reverse (every name a key: W keys), and W names with no dependency (every
                   subset free: decided without a projection, 0 sets visited).
                   With --limit at its default.
  normal-forms,    200 components of 16 unrelated names each (every one BCNF, with one limit
  cheap cases      for the run), and one component of 30 names with no dependency and with
                   c00 -> c01 (projection bounded, 1NF decided by single closures).
  normal-forms,    20 pairs A_i <-> B_i as one component (2^20 keys), --limit 20,000 to
  20 pairs         160,000: the time per visited set must not grow with the limit.

  grade            1,000 answers to one exercise (a textbook one of 8 names, and a profiled
                   one of 200 dependencies), each near a right answer, graded in one run as
                   cover, equivalent and decomposition (--nf 3nf --preserving): time per file.

The exit status is 1 when a run fails (an exit status other than 0 or 1), 0 otherwise.
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import gen  # noqa: E402  (bench/gen.py)


# The peak memory of a child forked by Python starts at Python's own size, so the child is started
# through /usr/bin/time where it exists, which forks a small process; without it, no memory.
TIME = "/usr/bin/time" if os.access("/usr/bin/time", os.X_OK) else None


def run(binary, args):
    """(seconds, peak KiB or None, status, stdout) of one run."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        cmd = [binary] + args
        if TIME:
            cmd = [TIME, "-f", "%M"] + cmd
        t0 = time.perf_counter()
        p = subprocess.run(cmd, stdout=out, stderr=err)
        dt = time.perf_counter() - t0
        kib = None
        if TIME:
            err.seek(0)
            last = err.read().decode(errors="replace").strip().split("\n")[-1]
            kib = int(last) if last.isdigit() else None
        out.seek(0)
        return dt, kib, p.returncode, out.read()


def timed(binary, args):
    dt, kib, status, out = run(binary, args)
    if status not in (0, 1):
        raise RuntimeError(f"{' '.join(args)}: exit status {status}")
    times = [dt]
    if dt < 10:
        times += [run(binary, args)[0] for _ in range(2)]
    return statistics.median(times), kib, status, out


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def chain(n):
    names = [f"A{i}" for i in range(1, n + 1)]
    comps = ", ".join(names) + "\n"
    deps = "".join(f"{names[i]} -> {names[i + 1]}\n" for i in range(n - 1))
    return comps + "\n" + deps


def wide(n, rng):
    cols = [f"c{i}" for i in range(200)]
    lines = []
    for _ in range(n):
        left = sorted(rng.sample(cols, 40))
        right = rng.choice([c for c in cols if c not in left])
        lines.append(", ".join(left) + " -> " + right)
    return "\n" + "\n".join(lines) + "\n"


def random_deps(m, rng):
    """m dependencies over m/5 names: 1 to 3 random names on the left, one on the right."""
    names = [f"a{i}" for i in range(m // 5)]
    lines = []
    for _ in range(m):
        left = rng.sample(names, rng.randint(1, 3))
        lines.append(", ".join(left) + " -> " + rng.choice(names))
    return "\n" + "\n".join(lines) + "\n"


def cycle_pairs(m, rng):
    """A cycle c0 -> ... -> c(k-1) -> c0 of k = m/4 names, and 3m/4 dependencies from two of its
    names to one of k names d_i that no one-name left side gives."""
    k = m // 4
    lines = [f"c{i} -> c{(i + 1) % k}" for i in range(k)]
    for _ in range(m - k):
        x, y = rng.sample(range(k), 2)
        lines.append(f"c{x}, c{y} -> d{rng.randrange(k)}")
    return "\n" + "\n".join(lines) + "\n"


def cycle_chords(m):
    """A cycle c0 -> ... -> c(k-1) -> c0 of k = m/2 names and a chord c_i -> c(i+2) beside each
    link: the adversary of the cover's kept derivations. Every chord is redundant, but the
    derivations from c0 and the paths back to it are about k/2 steps deep, past what a check
    looks at, and a chord that a derivation used cannot be mended within it: every check fails
    and the closures answer, as they did without the derivations."""
    k = m // 2
    lines = [f"c{i} -> c{(i + 1) % k}" for i in range(k)]
    lines += [f"c{i} -> c{(i + 2) % k}" for i in range(k)]
    return "\n" + "\n".join(lines) + "\n"


def pairs(n):
    lines = []
    for i in range(1, n + 1):
        lines += [f"A{i} -> B{i}", f"B{i} -> A{i}"]
    return "\n" + "\n".join(lines) + "\n"


def cycle(n):
    """c0 -> c1 -> ... -> c(n-1) -> c0, one component of every name: n keys, each one name."""
    names = [f"c{i}" for i in range(n)]
    return ", ".join(names) + "\n\n" + "".join(f"{names[i]} -> {names[(i + 1) % n]}\n"
                                               for i in range(n))


def component(w, kind):
    names = [f"N{i:03d}" for i in range(w)]
    text = ", ".join(names) + "\n\n"
    if kind == "chain":
        text += "".join(f"{names[i]} -> {names[i + 1]}\n" for i in range(w - 1))
    elif kind == "cycle":
        text += "".join(f"{names[i]} -> {names[(i + 1) % w]}\n" for i in range(w))
    return text


TEXTBOOK = ("A, B, C, D\nC, D, E, F\nA, G, H\n\nA, B -> C\nC -> D\nD -> B\nD -> E\n"
            "E -> F\nA -> G\nG -> H\nH -> G\n")


def submissions(problem, cover, n, rng):
    """n answers to problem: (a cover file, a decomposition file), each near a right one: the
    cover itself or with a dependency dropped, duplicated, merged or widened, and the problem's
    components with one name dropped or moved."""
    comps, deps = problem.split("\n\n", 1)
    comps = [c for c in comps.split("\n") if c]
    names = sorted({x.strip() for line in cover for side in line.split("->")
                    for x in side.split(",") if x.strip()})
    out = []
    for _ in range(n):
        c = list(cover)
        kind = rng.randrange(5)
        if kind == 1 and c:
            c.pop(rng.randrange(len(c)))
        elif kind == 2 and c:
            c.append(rng.choice(c))
        elif kind == 3 and c:
            i = rng.randrange(len(c))
            c[i] = rng.choice(names) + ", " + c[i]
        elif kind == 4 and len(c) > 1:
            c[-2] = c[-2] + ", " + c[-1].split("->")[1].strip()
            c.pop()
        rng.shuffle(c)
        d = list(comps)
        i = rng.randrange(len(d))
        parts = [x.strip() for x in d[i].split(",")]
        if len(parts) > 1 and rng.randrange(2):
            parts.pop(rng.randrange(len(parts)))
            d[i] = ", ".join(parts)
        out.append(("\n" + "\n".join(c) + "\n", "\n".join(d) + "\n\n" + deps))
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("--quick", action="store_true")
    p.add_argument("--cover-only", action="store_true",
                   help="the table of closure and minimal cover alone")
    p.add_argument("--no-build", action="store_true")
    p.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    a = p.parse_args()
    if not a.no_build:
        subprocess.run(["cmake", "-S", ROOT, "-B", a.build_dir, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DDEKOMPVIZ_BUILD_TESTS=OFF"],
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", a.build_dir, "-j2", "--target", "dekompviz-course",
                        "dekompviz"],
                       check=True, stdout=subprocess.DEVNULL)
    binary = os.path.join(a.build_dir, "src", "course", "dekompviz-course")
    tool = os.path.join(a.build_dir, "dekompviz")
    rng = random.Random(14)
    q = a.quick

    with tempfile.TemporaryDirectory() as tmp:
        def log(msg):
            print(msg, file=sys.stderr, flush=True)

        print("### closure and minimal cover\n")
        print("| family | size | bytes | dekompviz s | closure s | cover s | cover deps | peak MiB |")
        print("|---|---:|---:|---:|---:|---:|---:|---:|")
        rows = []
        for m in ([100, 1000] if q else [100, 1000, 3000, 10000, 30000, 50000]):
            rows.append(("profiled", m, gen.render(*gen.build("profiled", m))))
        for n in ([1000] if q else [1000, 10000, 100000]):
            rows.append(("chain", n, chain(n)))
        for n in ([100] if q else [100, 1000, 3000]):
            rows.append(("wide", n, wide(n, rng)))
        # Their own generator, so that the rows above keep their inputs.
        rng_random = random.Random(24)
        for m in ([10000] if q else [10000, 50000, 100000]):
            rows.append(("random", m, random_deps(m, rng_random)))
        for m in ([4000] if q else [4000, 10000, 20000]):
            rows.append(("cycle+pairs", m, cycle_pairs(m, rng_random)))
        for m in ([4000] if q else [4000, 20000, 100000]):
            rows.append(("cycle+chords", m, cycle_chords(m)))
        for fam, size, content in rows:
            text = content
            path = write(os.path.join(tmp, f"{fam}{size}.txt"), text)
            log(f"{fam} {size}")
            lines = text.split("\n")
            first = lines[lines.index("") + 1]
            x = first.split("->")[0].strip() or first.split("->")[1].split(",")[0].strip()
            tt, _, _, _ = timed(tool, [path, os.devnull])
            tc, _, _, _ = timed(binary, ["closure", "--attrs", x, path])
            tv, kib, _, out = timed(binary, ["cover", path])
            ndeps = out.decode().split("(", 1)[1].split(" ", 1)[0]
            print(f"| {fam} | {size} | {os.path.getsize(path)} | {tt:.3f} | {tc:.3f} | {tv:.3f} "
                  f"| {ndeps} "
                  f"| {'-' if kib is None else f'{kib / 1024:.1f}'} |")

        if a.cover_only:
            return 0

        print("\n### keys\n")
        print("| input | keys | seconds | keys/s | status |")
        print("|---|---:|---:|---:|---:|")
        for n in ([4, 8] if q else [4, 8, 10, 12, 13]):
            path = write(os.path.join(tmp, f"pairs{n}.txt"), pairs(n))
            log(f"pairs {n}")
            t, _, st, out = timed(binary, ["keys", "--max-keys", str(2 ** n), path])
            k = 2 ** n
            print(f"| {n} pairs | {k} | {t:.3f} | {k / t:.0f} | {st} |")
        for m in ([1000] if q else [1000, 10000, 50000]):
            path = os.path.join(tmp, f"profiled{m}.txt")
            log(f"keys profiled {m}")
            t, _, st, out = timed(binary, ["keys", path])
            k = int(out.decode().split("(", 1)[1].split(")", 1)[0])
            print(f"| profiled {m} | {k} | {t:.3f} | {k / t:.0f} | {st} |")

        for n in ([1000] if q else [1000, 100000]):
            path = os.path.join(tmp, f"chain{n}.txt")
            log(f"keys chain {n}")
            t, _, st, out = timed(binary, ["keys", path])
            print(f"| chain {n} (one key, grown not shrunk) | 1 | {t:.3f} | {1 / t:.0f} | {st} |")

        # A long cycle: every name a key, so the search stops at --max-keys; each key found
        # must not cost a pass over every known key and every word of the schema.
        for n in ([2000] if q else [2000, 10000, 20000]):
            path = write(os.path.join(tmp, f"cycle{n}.txt"), cycle(n))
            log(f"keys cycle {n}")
            t, _, st, out = timed(binary, ["keys", path])
            print(f"| cycle {n} (256 of {n} keys) | 256 | {t:.3f} | {256 / t:.0f} | {st} |")

        print("\n### normal forms of one component holding a cycle (--limit 20000)\n")
        print("| names | bytes | seconds | peak MiB | status |")
        print("|---:|---:|---:|---:|---:|")
        for n in ([2000] if q else [2000, 5000, 20000]):
            path = write(os.path.join(tmp, f"cycle{n}.txt"), cycle(n))
            log(f"normal forms cycle {n}")
            t, kib, st, _ = timed(binary, ["normal-forms", path])
            print(f"| {n} | {os.path.getsize(path)} | {t:.3f} "
                  f"| {'-' if kib is None else f'{kib / 1024:.1f}'} | {st} |")

        print("\n### normal forms against component width (--limit 20000)\n")
        print("| width | chain s | cycle s | cycle keys | no deps s | no deps: sets visited |")
        print("|---:|---:|---:|---:|---:|---|")
        for w in ([8, 16] if q else [8, 12, 14, 15, 16, 20, 50, 100, 300]):
            log(f"width {w}")
            cells = []
            for kind in ("chain", "cycle", "none"):
                path = write(os.path.join(tmp, f"{kind}{w}.txt"), component(w, kind))
                t, _, st, out = timed(binary, ["-f", "json", "normal-forms", path])
                c = json.loads(out)["normal_forms"]["components"][0]
                cells.append((t, st, c))
            keys = len(cells[1][2].get("keys", [])) if not cells[1][2]["bounded"] else "bounded"
            none = cells[2][2]
            visited = f"{none['sets_visited']}" + (" (limit hit)" if none["bounded"] else "")
            print(f"| {w} | {cells[0][0]:.3f} | {cells[1][0]:.3f} | {keys} | {cells[2][0]:.3f} "
                  f"| {visited} |")

        print("\n### normal forms decided without the projection (--limit 20000)\n")
        print("| input | bytes | seconds | normal forms | status |")
        print("|---|---:|---:|---|---:|")
        names30 = ", ".join(f"c{i:02d}" for i in range(30))
        for label, content in [
                ("200 x 16 unrelated names", "".join(
                    ", ".join(f"k{c:03d}n{i:02d}" for i in range(16)) + "\n"
                    for c in range(200)) + "\n"),
                ("30 names, no dependency", names30 + "\n\n"),
                ("30 names, c00 -> c01", names30 + "\n\nc00 -> c01\n")]:
            path = write(os.path.join(tmp, label.replace(" ", "_").replace(">", "") + ".txt"),
                         content)
            log(f"normal forms {label}")
            t, _, st, out = timed(binary, ["-f", "json", "normal-forms", path])
            forms = sorted({str(c["normal_form"])
                            for c in json.loads(out)["normal_forms"]["components"]})
            print(f"| {label} | {os.path.getsize(path)} | {t:.3f} | {', '.join(forms)} | {st} |")

        # The work of a visited set must not grow with the limit: time proportional to it.
        print("\n### normal forms of 20 pairs A_i <-> B_i as one component, against --limit\n")
        print("| --limit | seconds | seconds per 10,000 sets | sets visited | status |")
        print("|---:|---:|---:|---:|---:|")
        path = write(os.path.join(tmp, "pairs20.txt"), pairs(20))
        for limit in ([20000] if q else [20000, 80000, 160000]):
            log(f"normal forms 20 pairs, --limit {limit}")
            t, _, st, out = timed(binary, ["-f", "json", "normal-forms", "--limit", str(limit),
                                           path])
            visited = json.loads(out)["normal_forms"]["components"][0]["sets_visited"]
            print(f"| {limit} | {t:.3f} | {t / limit * 10000:.3f} | {visited} | {st} |")

        # A teacher's pile: 1,000 answers to one exercise, graded in one run.
        print("\n### grade: 1,000 generated submissions in one run\n")
        print("| problem | claim | submissions | seconds | ms per file | holds | not | errors |")
        print("|---|---|---:|---:|---:|---:|---:|---:|")
        n_sub = 100 if q else 1000
        for label, problem in [("textbook, 8 names", TEXTBOOK),
                               ("profiled, 200 dependencies",
                                gen.render(*gen.build("profiled", 200)))]:
            ppath = write(os.path.join(tmp, "problem.txt"), problem)
            cover = run(binary, ["cover", ppath])[3].decode().split("\n")[1:]
            cover = [line.strip() for line in cover if "->" in line]
            subs = submissions(problem, cover, n_sub, random.Random(26))
            for claim, extra, files in [("cover", [], [ppath]), ("equivalent", [], [ppath]),
                                        ("decomposition", ["--nf", "3nf", "--preserving"], [])]:
                paths = []
                for i, (text_cover, text_dec) in enumerate(subs):
                    paths.append(write(os.path.join(tmp, f"sub{i:04d}.txt"),
                                       text_dec if claim == "decomposition" else text_cover))
                log(f"grade {claim} {label}")
                t, _, st, out = timed(binary, ["grade", claim] + extra + files + paths)
                rows = [json.loads(line) for line in out.decode().splitlines()]
                holds = sum(1 for r in rows if r["holds"] is True)
                nots = sum(1 for r in rows if r["holds"] is False)
                errs = sum(1 for r in rows if r["error"] is not None)
                print(f"| {label} | {claim} | {len(paths)} | {t:.3f} | {t / len(paths) * 1000:.2f} "
                      f"| {holds} | {nots} | {errs} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
