#!/usr/bin/env bash
# Times dekompviz-explain beside dekompviz on one large generated input: N random dependencies
# (left side 1 to 3 attributes, right side 1 to 2) over 50 attributes, 30 components of 8.
# Usage: bench/explain_beside_main.sh [BUILD_DIR] [N]    (defaults: build, 20000)
# Prints the wall-clock seconds of dekompviz, dekompviz-explain (text) and --format json
# (every explain run includes the lossless-join chase).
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

measure() {  # label, command...: seconds of one run (exit statuses 0 and 1 are both results)
  local label=$1; shift
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null || [ $? -eq 1 ]
  end=$(date +%s.%N)
  printf '%-34s %8.2f s\n' "$label" "$(echo "$end - $start" | bc)"
}

echo "input: $n dependencies, 50 attributes, 30 components"
measure "dekompviz" nice -n 10 "$build/dekompviz" "$tmp/in.txt" "$tmp/out.txt"
measure "dekompviz-explain" nice -n 10 "$build/src/explain/dekompviz-explain" "$tmp/in.txt"
measure "dekompviz-explain --format json" nice -n 10 "$build/src/explain/dekompviz-explain" \
  --format json "$tmp/in.txt"
