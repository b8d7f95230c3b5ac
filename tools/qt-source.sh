# Shared by the scripts that build Qt for another platform from Debian's own
# qt6-base source, the same version as the Linux build. Sourced, not run:
#   . tools/qt-source.sh; qt_cache_folders NAME; qt_fetch_source
# sets version, upstream, cache, prefix, work, jobs, and then source_dir.
# Needs: dpkg-dev, qt6-base-dev.

qt_cache_folders() {  # NAME: the build's own folders in the cache
  version="$(dpkg-query -W -f='${source:Version}' libqt6core6)"
  upstream="${version%%+*}"
  cache="${OPRAVITELNOST_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/opravitelnost}"
  prefix="$cache/qt-$upstream-$1"
  work="$cache/qt-$upstream-$2"
  jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# The source, fetched with a private apt configuration whose deb-src entries
# are the machine's own deb entries: no archive is named here, and the
# system's apt set-up stays untouched.
qt_unpacked_source() { find "$work/source" -mindepth 2 -maxdepth 2 -name configure -printf '%h\n' 2>/dev/null | head -n 1; }
qt_fetch_source() {
  mkdir -p "$work"
  source_dir="$(qt_unpacked_source)"
  if [ -n "$source_dir" ] && [ -f "$work/source/.unpacked" ]; then
    return 0
  fi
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
  source_dir="$(qt_unpacked_source)"
}

# What both builds switch off or take from Qt's own copies: a static release
# Qt with only what a Widgets program uses.
qt_widgets_only="-static -release -nomake tests -nomake examples \
-no-dbus -no-icu -no-fontconfig -no-pkg-config -no-zstd -no-openssl -no-glib -no-gtk \
-qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
-no-feature-network -no-feature-sql -no-feature-testlib -no-feature-xml \
-no-feature-printsupport -no-feature-concurrent -no-feature-vulkan \
-no-feature-tabletevent -no-feature-androiddeployqt"

# Prints the prefix and ends the script when this Qt is built already.
qt_exit_if_ready() {  # WHAT ("Qt for Windows")
  if [ -f "$prefix/.complete" ]; then
    echo "$1 is ready:"
    echo "$prefix"
    exit 0
  fi
}

# Configures a fresh build folder, unless one is configured already:
#   qt_configure [CONFIGURE SWITCHES...] -- [CMAKE OPTIONS...]
# The caller marks it configured (qt_mark_configured) once it is complete.
qt_configured() { [ -f "$work/build/.configured" ]; }
qt_configure() {
  rm -rf "$work/build"
  mkdir -p "$work/build"
  # shellcheck disable=SC2086
  (cd "$work/build" && "$source_dir/configure" -prefix "$prefix" $qt_widgets_only "$@")
}
qt_mark_configured() { touch "$work/build/.configured"; }

# Builds (resuming where an earlier build stopped), installs, and prints the
# prefix on the last line.
qt_build_and_install() {  # WHAT
  started="$(date +%s)"
  cmake --build "$work/build" --parallel "$jobs"
  cmake --install "$work/build" > /dev/null
  echo "built in $(( ($(date +%s) - started) / 60 )) min" > "$prefix/.complete"
  echo "$1 is ready:"
  echo "$prefix"
}
