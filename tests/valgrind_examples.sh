#!/usr/bin/env bash
# Runs dekompviz on every example under valgrind memcheck: any memory error or leak fails, and
# so does a run that does not end with "Normal EXIT". Blocks that libstdc++ keeps for the
# standard streams until exit are "still reachable" and are not counted.
# Exit status 77 (reported by CTest as skipped) when valgrind is not installed.
# Usage: valgrind_examples.sh BINARY EXAMPLES_DIR
set -uo pipefail
bin=$1
examples=$2
command -v valgrind >/dev/null || { echo "valgrind not installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for input in "$examples"/*.txt; do
  echo "--- $(basename "$input")"
  if ! valgrind --quiet --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    "$bin" "$input" "$work/out.txt" >"$work/stdout"; then
    echo "FAILED: valgrind or the tool failed on $input"
    failed=1
  elif [ "$(tail -n 1 "$work/stdout")" != "Normal EXIT" ]; then
    echo "FAILED: the run on $input did not complete"
    failed=1
  fi
done
exit $failed
