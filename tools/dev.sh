#!/bin/sh
# Set-up, build and run on Debian: installs whatever is missing, configures,
# builds, then starts the program ("run"), runs every test headless ("test"),
# runs the benchmarks ("bench"), builds the Windows program and runs it
# under Wine ("windows") or builds the web version ("web"; "test" builds it
# too and runs it in chromium and firefox-esr).
#   sh tools/dev.sh run | test | bench | windows | web
set -eu
cd "$(dirname "$0")/.."
what="${1:-run}"

build_packages="g++ cmake make ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins \
qt6-translations-l10n fonts-dejavu-core fonts-dejavu-extra libfontconfig-dev libxcb1-dev libxcb-xkb-dev"
test_packages="libgtest-dev libx11-dev xvfb xauth desktop-file-utils strace openbox metacity python3 python3-xlib dpkg-dev file lintian appstream \
flake8 \
chromium firefox-esr nodejs npm poppler-utils \
xfwm4 kwin-x11 kwin-style-breeze mutter icewm fluxbox weston xwayland qt6-wayland dbus-daemon"
bench_packages="libbenchmark-dev xvfb xauth"
windows_packages="g++-mingw-w64-x86-64-posix dpkg-dev wine64 xvfb openbox python3-xlib locales"
web_packages="emscripten cmake ninja-build python3 python3-fonttools python3-brotli fonts-dejavu-core fonts-dejavu-extra \
googletest"

case "$what" in
  run) wanted="$build_packages" ;;
  test) wanted="$build_packages $test_packages $web_packages" ;;
  bench) wanted="$build_packages $test_packages $bench_packages" ;;
  windows) wanted="$build_packages $windows_packages" ;;
  web) wanted="$web_packages" ;;
  *) echo "usage: sh tools/dev.sh run|test|bench|windows|web" >&2; exit 2 ;;
esac

# Node.js may come from elsewhere than Debian (with its own npm): Debian's
# nodejs and npm only where the commands are missing.
command -v node >/dev/null 2>&1 && wanted="$(echo " $wanted " | sed 's/ nodejs / /')"
command -v npm >/dev/null 2>&1 && wanted="$(echo " $wanted " | sed 's/ npm / /')"

missing=""
for package in $wanted; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  as_root=""
  [ "$(id -u)" -eq 0 ] || as_root="sudo"
  $as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
fi

jobs="$(nproc 2>/dev/null || echo 2)"
configure_and_build() {  # folder, extra cmake options...
  folder="$1"; shift
  cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder" --parallel "$jobs"
}
# The web version into build-web: opravitelnost.html, site/ and the ZIP.
build_web() {
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON >/dev/null
  cmake --build build-web --parallel "$jobs"
}

case "$what" in
  run)
    configure_and_build build -DBUILD_TESTING=OFF
    exec ./build/opravitelnost
    ;;
  test)
    # Every test tier, required: a missing test dependency stops the
    # configure. First the web version (build-web) and its own tests in
    # node, for the browser run. The first pass is built the way most CMake
    # users build, with the default generator (Make, which unlike Ninja makes
    # no output folder by itself), and runs the browser run too; the second
    # with Ninja, AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
    # (any report fails the run), and with the page face carried inside the
    # program, as on Windows and in the browser. The web version is not built
    # with the sanitizers, so the browser run is in the first pass only, and
    # so is the lint of the Python and JavaScript sources.
    build_web
    (cd build-web && ctest --output-on-failure)
    tiers="desktop;stress;package"
    cmake -S . -B build-plain -G "Unix Makefiles" -DBUILD_TESTING=ON "-DOPRAVITELNOST_TEST_TIERS=$tiers;browser;lint" \
      -DOPRAVITELNOST_WEB_BUILD="$PWD/build-web" >/dev/null
    cmake --build build-plain --parallel "$jobs"
    (cd build-plain && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")
    cat build-plain/monkey-*.txt build-plain/outside-in.txt build-plain/startup-stress.txt
    configure_and_build build-sanitize -DBUILD_TESTING=ON "-DOPRAVITELNOST_TEST_TIERS=$tiers" \
      -DOPRAVITELNOST_SANITIZE=ON -DOPRAVITELNOST_CARRY_FACES=ON
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs")
    cat build-sanitize/monkey-*.txt build-sanitize/outside-in.txt build-sanitize/startup-stress.txt
    ;;
  bench)
    configure_and_build build -DBUILD_TESTING=OFF -DOPRAVITELNOST_BENCHMARKS=ON
    sh bench/run.sh build
    ;;
  windows)
    # Qt for Windows is built once into the cache (about an hour), then reused.
    qt="$(sh tools/windows/build-qt.sh | tail -n 1)"
    configure_and_build build-windows -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64-x86_64.cmake"
    ls -l build-windows/opravitelnost.exe
    /usr/bin/python3 tools/windows/wine_run.py build-windows/opravitelnost.exe
    ;;
  web)
    # The browser's back end on its own elements, with Debian's emscripten
    # and no Qt: build-web/opravitelnost.html is the whole program in one
    # file; build-web/site/ the same page for a web server, with its
    # manifest and service worker; the ZIP beside it holds the folder, and
    # the SCORM ZIP the same folder as a package for a course's LMS.
    build_web
    (cd build-web && ctest --output-on-failure)
    ls -l build-web/opravitelnost.html build-web/*.zip build-web/site
    ;;
esac
