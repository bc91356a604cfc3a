#!/usr/bin/env bash
# Installs what the page's build and browser tests need: the Debian packages (as root, only
# those missing) and the npm packages pinned in web/package-lock.json (npm ci, no other
# download: chromium is Debian's, never a test tool's own browser).
set -euo pipefail
cd "$(dirname "$0")"
# emscripten: the engine's compiler; node-acorn: its optimizer's parser; nodejs (with npm):
# the bundler and the test driver; chromium: the browser the tests drive; nlohmann-json3-dev,
# libcli11-dev: headers of the explanation library; cmake, ninja-build, g++: the native tool;
# python3: the benchmark's generator and the static server of the tests.
packages=(emscripten node-acorn nodejs chromium nlohmann-json3-dev libcli11-dev cmake
  ninja-build g++ python3)
need=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need+=("$p")
done
# A nodejs from another source brings its own npm; Debian's comes as a package of its own.
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq "${need[@]}"
fi
npm ci --no-audit --no-fund --loglevel=error
