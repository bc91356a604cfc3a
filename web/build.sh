#!/usr/bin/env bash
# Builds the page into build-web/page/ (or the folder given as $1): the engine with Emscripten,
# then one classic script that carries the engine, Graphviz and the examples (web/build.mjs).
# The folder opens from file:// (build-web/page/index.html) and from any static server
# (python3 -m http.server -d build-web/page). Installs nothing: web/bootstrap.sh does, once.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web/page}
build=${DEKOMPVIZ_WEB_BUILD_DIR:-build-web}

missing=()
command -v emcmake >/dev/null || missing+=("emcmake (Debian: emscripten)")
command -v node >/dev/null || missing+=("node (Debian: nodejs)")
[ -d /usr/share/nodejs/acorn ] || missing+=("acorn (Debian: node-acorn)")
[ -d web/node_modules/esbuild ] && [ -d web/node_modules/@viz-js/viz ] ||
  missing+=("web/node_modules (npm ci --prefix web)")
if [ ${#missing[@]} -gt 0 ]; then
  printf 'web/build.sh: missing %s\n' "${missing[@]}" >&2
  echo "web/build.sh: web/bootstrap.sh installs them" >&2
  exit 1
fi

# Emscripten's optimizer loads acorn, which Debian keeps outside node's default search path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDEKOMPVIZ_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target dekompviz-web -j2
node web/build.mjs "$build/web/engine.js" "$out"
echo "web/build.sh: the page is $out/index.html"
