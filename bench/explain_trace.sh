#!/usr/bin/env bash
# Times dekompviz-explain --trace beside the plain explanation and dekompviz on the profiled
# family of bench/gen.py (N dependencies, preserving and broken): the trace is recorded by the
# computation itself, so it should cost a small multiple of the explanation, not minutes.
# Usage: bench/explain_trace.sh [BUILD_DIR] [N]    (defaults: build, 20000)
# Prints the best of 3 runs of each command (wall clock and CPU seconds), its peak memory and
# the size of its output. Run it under nice on a shared machine.
set -euo pipefail
build=${1:-build}
n=${2:-20000}
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 "$here/gen.py" profiled "$n" -o "$tmp/profiled.txt"
python3 "$here/gen.py" profiled "$n" --broken -o "$tmp/broken.txt"

python3 - "$build" "$tmp" <<'PY'
import os, subprocess, sys, time
build, tmp = sys.argv[1], sys.argv[2]
ex = f"{build}/src/explain/dekompviz-explain"
for name in ("profiled", "broken"):
    f = f"{tmp}/{name}.txt"
    print(f"{name}:")
    runs = [("dekompviz", [f"{build}/dekompviz", f, f"{tmp}/out.txt"]),
            ("dekompviz-explain", [ex, f]),
            ("dekompviz-explain --trace", [ex, "--trace", f]),
            ("dekompviz-explain --trace -f json", [ex, "--trace", "-f", "json", f]),
            ("dekompviz-explain -f dot", [ex, "-f", "dot", f])]
    for label, cmd in runs:
        wall = cpu = float("inf")
        peak = 0
        for _ in range(3):
            with open(f"{tmp}/stdout", "wb") as out:
                t0 = time.perf_counter()
                p = subprocess.Popen(cmd, stdout=out)
                _, status, ru = os.wait4(p.pid, 0)
                t1 = time.perf_counter()
            p.returncode = os.waitstatus_to_exitcode(status)
            if p.returncode not in (0, 1):
                sys.exit(f"{label}: exit status {p.returncode}")
            wall = min(wall, t1 - t0)
            cpu = min(cpu, ru.ru_utime + ru.ru_stime)
            peak = max(peak, ru.ru_maxrss / 1024)
        size = os.path.getsize(f"{tmp}/stdout") / 1e6
        print(f"  {label:36s} {wall:6.2f} s wall {cpu:6.2f} s cpu {peak:6.0f} MB peak"
              f" {size:7.1f} MB out")
PY
