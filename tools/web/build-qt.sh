#!/bin/sh
# Builds Qt for the browser (WebAssembly) once, statically and with only what
# a Widgets program needs, from Debian's own qt6-base source and with Debian's
# own emscripten: the same Qt version as the Linux build. Everything lives in
# a cache folder outside the repository and is reused by later runs; an
# interrupted build resumes where it stopped.
#   sh tools/web/build-qt.sh        prints the installed prefix on its last line
# The prefix holds an "emsdk" folder: every later CMake run against this Qt
# needs the environment of emscripten-env.sh (EMSDK naming that folder).
# Needs: dpkg-dev, cmake, ninja-build, emscripten, qt6-base-dev,
# qt6-base-dev-tools (the host's moc, rcc and uic are used as they are).
set -eu
here="$(cd "$(dirname "$0")" && pwd)"

# shellcheck source=../qt-source.sh
. "$here/../qt-source.sh"
qt_cache_folders wasm-static wasm-work
qt_exit_if_ready "Qt for the web"
# shellcheck source=emscripten-env.sh
. "$here/emscripten-env.sh"
emscripten_env "$prefix"
qt_fetch_source

if ! qt_configured; then
  # Qt's web platform draws every window through WebGL, so OpenGL stays on.
  # Without threads the page needs no cross-origin isolation from the web
  # server. Code size counts more than speed: it is all downloaded.
  qt_configure \
    -platform wasm-emscripten -qt-host-path /usr \
    -optimize-size -no-feature-thread -no-feature-jpeg -no-feature-gif \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$EMSCRIPTEN_TOOLCHAIN" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  qt_mark_configured
fi

qt_build_and_install "Qt for the web"
