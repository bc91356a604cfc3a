#!/usr/bin/env bash
# Times dekompviz-explain beside dekompviz on one large generated input: N random dependencies
# (left side 1 to 3 attributes, right side 1 to 2) over 50 attributes, 30 components of 8.
# Usage: bench/explain_beside_main.sh [BUILD_DIR] [N]    (defaults: build, 20000)
# Prints the best of 5 runs of dekompviz, dekompviz-explain (text) and --format json
# (every explain run includes the lossless-join chase). Run it under nice on a shared machine.
set -euo pipefail
build=${1:-build}
n=${2:-20000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$n" >"$tmp/in.txt" <<'PY'
import random, sys
n = int(sys.argv[1])
rng = random.Random(42)          # fixed generator state: the same input every run
attrs = [f"A{i}" for i in range(50)]
for _ in range(30):
    print(", ".join(rng.sample(attrs, 8)))
print()
for _ in range(n):
    x = rng.sample(attrs, rng.randint(1, 3))
    y = rng.sample(attrs, rng.randint(1, 2))
    print(", ".join(x), "->", ", ".join(y))
PY

echo "input: $n dependencies, 50 attributes, 30 components"
# The best of 5 runs of each command, wall clock and CPU (user + system) seconds; exit
# statuses 0 and 1 are both results.
python3 - "$build" "$tmp" <<'PY'
import resource, subprocess, sys, time
build, tmp = sys.argv[1], sys.argv[2]
explain = f"{build}/src/explain/dekompviz-explain"
runs = [("dekompviz", [f"{build}/dekompviz", f"{tmp}/in.txt", f"{tmp}/out.txt"]),
        ("dekompviz-explain", [explain, f"{tmp}/in.txt"]),
        ("dekompviz-explain --format json", [explain, "--format", "json", f"{tmp}/in.txt"])]
for label, cmd in runs:
    wall = cpu = float("inf")
    for _ in range(5):
        r0, t0 = resource.getrusage(resource.RUSAGE_CHILDREN), time.perf_counter()
        status = subprocess.run(cmd, stdout=subprocess.DEVNULL).returncode
        t1, r1 = time.perf_counter(), resource.getrusage(resource.RUSAGE_CHILDREN)
        if status not in (0, 1):
            sys.exit(f"{label}: exit status {status}")
        wall = min(wall, t1 - t0)
        cpu = min(cpu, r1.ru_utime - r0.ru_utime + r1.ru_stime - r0.ru_stime)
    print(f"{label:34s} {wall:6.2f} s wall {cpu:6.2f} s cpu")
PY
