#!/bin/sh
# On Linux the X11 window handling is required: a configure that finds no
# development files of libxcb or of libxcb-xkb stops and names their Debian
# packages, unless the builder turns the handling off
# (-DOPRAVITELNOST_X11=OFF); then the program is built without it and the
# configure's summary says what it goes without. A library is hidden by its
# cache entry given empty, found nowhere, as a machine without the files
# leaves it.
#   x11_rule_test.sh SOURCE GENERATOR
set -eu
source="$1"
generator="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0

# configure CASE OPTION...: the output in $scratch/CASE.txt, the status in $status
configure() {
  case_name="$1"; shift
  status=0
  cmake -S "$source" -B "$scratch/$case_name" -G "$generator" -DBUILD_TESTING=OFF "$@" \
    >"$scratch/$case_name.txt" 2>&1 || status=$?
}
fault() {
  echo "$case_name: $1"
  sed 's/^/  | /' "$scratch/$case_name.txt"
  failed=1
}
says() { grep -Fq -- "$1" "$scratch/$case_name.txt"; }
# Whether the build files compile SOURCE (a file of toolkit/qt/).
builds() { grep -rqs --include='*.ninja' --include='*.make' "toolkit/qt/$1" "$scratch/$case_name"; }

# Nothing hidden: the handling is built in, and the summary says so.
configure whole
[ "$status" -eq 0 ] || fault "the configure failed with everything at hand"
builds platform_x11.cpp || fault "the X11 window handling is not built"
says "X11 window handling" || fault "the summary does not name the X11 window handling"

# Either library missing: the configure stops, naming both packages and the
# option that does without them.
for hidden in "xcb -DX11_xcb_LIB= -DX11_xcb_INCLUDE_PATH=" "xcb-xkb -DX11_xcb_xkb_LIB= -DX11_xcb_xkb_INCLUDE_PATH="; do
  set -- $hidden
  name="$1"; shift
  configure "no-$name" "$@"
  [ "$status" -ne 0 ] || fault "the configure went on without lib$name"
  for word in libxcb1-dev libxcb-xkb-dev -DOPRAVITELNOST_X11=OFF; do
    says "$word" || fault "the configure's message does not name $word"
  done
done

# Turned off on purpose: the configure passes without the files, builds the
# program without the handling, and its summary lists what is left out.
configure off -DX11_xcb_xkb_LIB= -DX11_xcb_xkb_INCLUDE_PATH= -DOPRAVITELNOST_X11=OFF
[ "$status" -eq 0 ] || fault "the configure failed with the X11 window handling turned off"
builds platform_no_x11.cpp || fault "the program is not built with the stand-ins for the X11 window handling"
! builds platform_x11.cpp || fault "the X11 window handling is built though turned off"
sed -n '/The following features have been disabled/,/^-- /p' "$scratch/off.txt" |
  grep -q "X11 window handling.*held key" ||
  fault "the summary does not list the X11 window handling, and what it does, among what is left out"

[ "$failed" -eq 0 ] && echo "the X11 window handling: required, or left out on purpose and said so"
exit "$failed"
