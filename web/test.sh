#!/usr/bin/env bash
# Builds the page and the native tools, then runs the browser tests (web/tests/*.test.mjs) in
# headless Debian Chromium. Installs nothing: web/bootstrap.sh does, once. Screenshots of the
# examples land in build-web/test-artifacts/ (never committed): look at them after changing
# the page.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x /usr/bin/chromium ] || { echo "web/test.sh: /usr/bin/chromium is missing (web/bootstrap.sh)" >&2; exit 1; }
[ -d web/node_modules/playwright-core ] || { echo "web/test.sh: run web/bootstrap.sh (npm ci)" >&2; exit 1; }

web/build.sh build-web/page
native=${DEKOMPVIZ_BUILD_DIR:-build}
if [ ! -f "$native/build.ninja" ]; then
  cmake -S . -B "$native" -G Ninja >/dev/null
fi
cmake --build "$native" --target dekompviz dekompviz-explain dekompviz-course -j2

export DEKOMPVIZ="$PWD/$native/dekompviz" DEKOMPVIZ_EXPLAIN="$PWD/$native/src/explain/dekompviz-explain" \
  DEKOMPVIZ_COURSE="$PWD/$native/src/course/dekompviz-course" PAGE="$PWD/build-web/page" ARTIFACTS="$PWD/build-web/test-artifacts"
# One file at a time: each test opens its own browser page, and two cores are shared.
node --test --test-concurrency=1 web/tests/
