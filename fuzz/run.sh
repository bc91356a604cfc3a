#!/usr/bin/env bash
# Builds the five fuzz targets (the "fuzz" preset: clang, libFuzzer, ASan, UBSan) and runs each
# for SECONDS seconds (default 20) on its corpus under fuzz/corpus_*, with fuzz/dekompviz.dict.
# The checked-in corpora are starting sets of a few hundred units (300 a target, explain 400: it has more
# than twice the others' features; check starts from course's), cut from long campaigns to
# keep every edge and nearly every feature, so that the replay that opens each run stays short
# under the sanitizers. To grow one:
#   1. a long campaign with the "fuzz-fast" preset (no sanitizers, 3 to 6 times the executions
#      per second), one target at a time under nice -n 19, at most 2 workers on one OUT, into a
#      fresh directory OUT with the checked-in corpus as a further input:
#        build-fuzz-fast/fuzz/T_fuzzer OUT fuzz/corpus_T -dict=fuzz/dekompviz.dict \
#          -len_control=0 -max_len=4096 -timeout=60 -rss_limit_mb=2048 -runs=10000000 \
#          -artifact_prefix=ART/
#   2. the merge: the checked-in corpus and OUT cut together into a fresh directory NEW (fuzz/cut_corpus.py
#      says why not libFuzzer's -merge=1, which keeps nearly every unit), which replaces
#      fuzz/corpus_T; units that a finding makes abort are left out on the way:
#        fuzz/cut_corpus.py build-fuzz-fast/fuzz/T_fuzzer 300 NEW fuzz/corpus_T OUT
#   3. edges and features before and after, from the same fuzz-fast build:
#        build-fuzz-fast/fuzz/T_fuzzer -runs=0 -max_len=4096 DIR     (cov: and ft: of INITED)
#      and NEW replayed here, under the sanitizers.
# New units of these runs go to build-fuzz/corpus/<target>, crashes to build-fuzz/artifacts/; the
# checked-in corpora are only read. Exit status 0 when every run ended without a finding.
#   fuzz/run.sh 20                    # the CI smoke run
#   nice -n 10 fuzz/run.sh 1800       # a long local run
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j2 || exit 1

mkdir -p build-fuzz/artifacts
failed=0
for target in pipeline differential explain course check; do
  mkdir -p "build-fuzz/corpus/$target"
  log="build-fuzz/${target}.log"
  echo "--- ${target}_fuzzer for ${seconds}s (log: $log)"
  # -max_len as in the campaigns, so that no corpus unit is cut short; -timeout turns a hang
  # into a finding.
  if build-fuzz/fuzz/${target}_fuzzer "build-fuzz/corpus/$target" "fuzz/corpus_$target" \
    -dict=fuzz/dekompviz.dict -max_total_time="$seconds" -max_len=4096 -timeout=60 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/${target}-" \
    >"$log" 2>&1; then
    grep '^stat::' "$log"
  else
    cat "$log"
    failed=1
  fi
done
exit $failed
