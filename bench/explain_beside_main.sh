#!/usr/bin/env bash
# Times dekompviz-explain beside dekompviz on one large input, with each one's peak memory.
# Usage: bench/explain_beside_main.sh [BUILD_DIR] [N [NAMES COMPONENTS WIDTH]]
#        bench/explain_beside_main.sh BUILD_DIR FAMILY SIZE [--broken]
# The first form generates N random dependencies (left side 1 to 3 attributes, right side 1 to
# 2) over NAMES attributes, COMPONENTS components of WIDTH (defaults: build, 20000, 50 30 8;
# 10000 2000 500 6 loses about 4 dependencies in 10, each with a Z over most names, which the
# explanation grows to its end where dekompviz stops at the first); the second takes a family
# of bench/gen.py at SIZE, the benchmark ladder's inputs: cycle, synthesized and profiled (the
# last two lossy with --broken), the adversarial collide, chain and wide, and the chase's own
# backchain and chain0 (the worst shape known for the chase of the lossless-join test).
# Prints the best of 3 runs of dekompviz, dekompviz-explain (text) and --format json (every
# explain run includes the lossless-join chase): wall and CPU seconds, and the largest resident
# set of the runs. Run it under nice on a shared machine.
set -euo pipefail
build=${1:-build}
n=${2:-20000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if [[ "$n" =~ ^[0-9]+$ ]]; then
  shape=("${3:-50}" "${4:-30}" "${5:-8}")
  python3 - "$n" "${shape[@]}" >"$tmp/in.txt" <<'PY'
import random, sys
n, names, components, width = map(int, sys.argv[1:5])
rng = random.Random(42)          # fixed generator state: the same input every run
attrs = [f"A{i}" for i in range(names)]
for _ in range(components):
    print(", ".join(rng.sample(attrs, width)))
print()
for _ in range(n):
    x = rng.sample(attrs, rng.randint(1, 3))
    y = rng.sample(attrs, rng.randint(1, 2))
    print(", ".join(x), "->", ", ".join(y))
PY
  echo "input: $n dependencies, ${shape[0]} attributes, ${shape[1]} components of ${shape[2]}" \
    "($(wc -c <"$tmp/in.txt") bytes)"
else
  python3 "$(dirname "$0")/gen.py" "$n" "$3" ${4:+"$4"} -o "$tmp/in.txt"
  echo "input: $n $3 ${4:-} ($(wc -c <"$tmp/in.txt") bytes)"
fi

# The best of 3 runs of each command, wall clock and CPU (user + system) seconds, and peak
# resident memory (each child's own, from wait4); exit statuses 0 and 1 are both results.
python3 - "$build" "$tmp" <<'PY'
import os, subprocess, sys, time
build, tmp = sys.argv[1], sys.argv[2]
explain = f"{build}/src/explain/dekompviz-explain"
runs = [("dekompviz", [f"{build}/dekompviz", f"{tmp}/in.txt", f"{tmp}/out.txt"]),
        ("dekompviz-explain", [explain, f"{tmp}/in.txt"]),
        ("dekompviz-explain --format json", [explain, "--format", "json", f"{tmp}/in.txt"])]
for label, cmd in runs:
    wall = cpu = float("inf")
    rss = 0
    for _ in range(3):
        t0 = time.perf_counter()
        p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL)
        _, status, ru = os.wait4(p.pid, 0)
        t1 = time.perf_counter()
        code = os.waitstatus_to_exitcode(status)
        if code not in (0, 1):
            sys.exit(f"{label}: exit status {code}")
        wall = min(wall, t1 - t0)
        cpu = min(cpu, ru.ru_utime + ru.ru_stime)
        rss = max(rss, ru.ru_maxrss)
    print(f"{label:34s} {wall:7.2f} s wall {cpu:7.2f} s cpu {rss / 1024:8.1f} MiB")
PY
