#!/bin/sh
# Builds Qt for 64-bit Windows once, statically and with only what a Widgets
# program needs, from Debian's own qt6-base source: the same version as the
# Linux build. Everything lives in a cache folder outside the repository and
# is reused by later runs; an interrupted build resumes where it stopped.
#   sh tools/windows/build-qt.sh        prints the installed prefix on its last line
# Needs: dpkg-dev, cmake, ninja-build, g++-mingw-w64-x86-64-posix, qt6-base-dev,
# qt6-base-dev-tools (the host's moc, rcc and uic are used as they are).
set -eu
here="$(cd "$(dirname "$0")" && pwd)"

# shellcheck source=../qt-source.sh
. "$here/../qt-source.sh"
qt_cache_folders mingw-w64-static work
qt_exit_if_ready "Qt for Windows"
qt_fetch_source

if ! qt_configured; then
  # Debian's source drops src/3rdparty/wintab, so tablet events stay off.
  qt_configure \
    -platform win32-g++ -qt-host-path /usr \
    -static-runtime -no-opengl -qt-libjpeg -no-feature-direct2d \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Without Direct2D the Windows platform plugin still refers to the
  # DirectWrite 3 font database and fails to link; configure's wrapper drops
  # -no-feature-directwrite3, so it is switched off in the configured tree.
  cmake -DFEATURE_directwrite3=OFF "$work/build" > /dev/null
  grep -q '^FEATURE_directwrite3:BOOL=OFF' "$work/build/CMakeCache.txt"
  qt_mark_configured
fi

qt_build_and_install "Qt for Windows"
