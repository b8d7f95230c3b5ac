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

version="$(dpkg-query -W -f='${source:Version}' libqt6core6)"
upstream="${version%%+*}"
cache="${OPRAVITELNOST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/opravitelnost}"
prefix="$cache/qt-$upstream-mingw-w64-static"
work="$cache/qt-$upstream-work"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ -f "$prefix/.complete" ]; then
  echo "Qt for Windows is ready:"
  echo "$prefix"
  exit 0
fi
mkdir -p "$work"

# The source, fetched with a private apt configuration whose deb-src entries
# are the machine's own deb entries: no archive is named here, and the
# system's apt set-up stays untouched.
unpacked_source() { find "$work/source" -mindepth 2 -maxdepth 2 -name configure -printf '%h\n' 2>/dev/null | head -n 1; }
source_dir="$(unpacked_source)"
if [ -z "$source_dir" ] || [ ! -f "$work/source/.unpacked" ]; then
  apt_dir="$work/apt"
  rm -rf "$apt_dir" "$work/source"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/source"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n -e 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  apt_options="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$apt_dir/sources.list.d \
-o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache"
  # shellcheck disable=SC2086
  apt-get $apt_options update -qq
  # shellcheck disable=SC2086
  (cd "$work/source" && apt-get $apt_options source -qq "qt6-base=$version")
  touch "$work/source/.unpacked"
  source_dir="$(unpacked_source)"
fi

build="$work/build"
if [ ! -f "$build/.configured" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  # Debian's source drops src/3rdparty/wintab, so tablet events stay off.
  # Everything a Widgets program does not use stays off too.
  (cd "$build" && "$source_dir/configure" \
    -prefix "$prefix" \
    -platform win32-g++ -qt-host-path /usr \
    -static -static-runtime -release -nomake tests -nomake examples \
    -no-opengl -no-dbus -no-icu -no-fontconfig -no-pkg-config -no-zstd -no-openssl -no-glib -no-gtk \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -no-feature-network -no-feature-sql -no-feature-testlib -no-feature-xml \
    -no-feature-printsupport -no-feature-concurrent -no-feature-vulkan \
    -no-feature-direct2d -no-feature-tabletevent -no-feature-androiddeployqt \
    -- -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
  # Without Direct2D the Windows platform plugin still refers to the
  # DirectWrite 3 font database and fails to link; configure's wrapper drops
  # -no-feature-directwrite3, so it is switched off in the configured tree.
  cmake -DFEATURE_directwrite3=OFF "$build" > /dev/null
  grep -q '^FEATURE_directwrite3:BOOL=OFF' "$build/CMakeCache.txt"
  touch "$build/.configured"
fi

started="$(date +%s)"
cmake --build "$build" --parallel "$jobs"
cmake --install "$build" > /dev/null
echo "built in $(( ($(date +%s) - started) / 60 )) min" > "$prefix/.complete"
echo "Qt for Windows is ready:"
echo "$prefix"
