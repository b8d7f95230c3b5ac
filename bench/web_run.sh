#!/bin/sh
# The start-up benchmark of the web version, of a build made by
# `sh tools/dev.sh web`:  sh bench/web_run.sh [BUILD_DIR]   (build-web unless said)
# Bytes to download and time to the first drawing, the program against the
# bare Qt window built beside it (bench/web_startup.py says how).
set -eu
build="${1:-build-web}"
for file in "$build/index.html" "$build/bench/index.html"; do
  if [ ! -f "$file" ]; then
    echo "web_run.sh: $file is missing; run sh tools/dev.sh web first" >&2
    exit 1
  fi
done
exec /usr/bin/python3 "$(dirname "$0")/web_startup.py" "$build" "$build/bench"
