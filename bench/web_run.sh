#!/bin/sh
# The web version's benchmark, of a build made by `sh tools/dev.sh web`:
#   sh bench/web_run.sh [BUILD_WEB [EARLIER_BUILD_WEB]]
# (build-web unless said; RUNS=9 runs each). Bytes to download (gzip -9) and
# time to the first contentful paint, the program against a static page of
# its own main page, served from loopback, also on an emulated 1.6 Mbit/s
# link; with an earlier build, that one too, in the same rounds.
# bench/web_bench.js says how. It uses the browser run's npm packages
# (tests/browser/package-lock.json). On a machine busy with other work,
#   taskset -c 4-7 sh bench/web_run.sh ...
# keeps the browser on four cores, which steadies the figures.
set -eu
build="${1:-build-web}"
here="$(cd "$(dirname "$0")" && pwd)"
packages="$build/bench-packages"
mkdir -p "$packages"
cp "$here/../tests/browser/package.json" "$here/../tests/browser/package-lock.json" "$packages/"
(cd "$packages" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
NODE_PATH="$(cd "$packages" && pwd)/node_modules" exec node "$here/web_bench.js" "$build" ${2:+"$2"}
