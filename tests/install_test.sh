#!/bin/sh
# Installs the built program into a scratch prefix and packs it as a .deb:
# the files land in their standard places (the manual page as it is, for a
# distribution's packaging to compress), the desktop entry is valid, and the
# package carries its documents as Debian's packaging tools leave them,
# names its dependencies and recommends Qt's translations.
#   install_test.sh BUILD CARRIES_FACES (ON or OFF)
set -eu
build="$1"
carries_faces="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
# The program's AppStream id, from its one metainfo file: a name of the
# project's own, not an example's, and the name of that file, of the desktop
# entry it launches and of the icons the entry shows.
set -- "$scratch"/usr/share/metainfo/*.metainfo.xml
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "not one metainfo file installed: $*"; exit 1; }
metainfo="$1"
id="$(sed -n 's:^  <id>\(.*\)</id>$:\1:p' "$metainfo")"
case "$id" in
  ""|org.example.*|com.example.*|net.example.*|*.example.*) echo "the AppStream id is no name of the project's: '$id'"; exit 1 ;;
esac
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || { echo "the metainfo of $id is named $(basename "$metainfo")"; exit 1; }
grep -Fqx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "the metainfo does not launch $id.desktop"; exit 1; }
for file in bin/opravitelnost share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png share/man/man1/opravitelnost.1; do
  [ -f "$scratch/usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -qx "Icon=$id" "$scratch/usr/share/applications/$id.desktop" ||
  { echo "the desktop entry does not show the icons named $id"; exit 1; }
desktop-file-validate "$scratch/usr/share/applications/$id.desktop"
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb="$(ls "$scratch"/package/*.deb)"
contents="$(dpkg-deb --contents "$deb")"
for file in usr/share/man/man1/opravitelnost.1.gz usr/share/doc/opravitelnost/copyright \
    usr/share/doc/opravitelnost/changelog.gz; do
  echo "$contents" | grep -q " \./$file\$" || { echo "the package lacks $file"; exit 1; }
done
if echo "$contents" | grep -q ' \./usr/share/man/man1/opravitelnost\.1$'; then
  echo "the package carries the manual page uncompressed"; exit 1
fi
dpkg-deb --field "$deb" Depends | grep -q "libqt6widgets6" || { echo "the package does not depend on Qt Widgets"; exit 1; }
if [ "$carries_faces" = OFF ]; then
  dpkg-deb --field "$deb" Depends | grep -q "fonts-dejavu-extra" ||
    { echo "the package does not depend on the page face, which the program does not carry"; exit 1; }
fi
dpkg-deb --field "$deb" Recommends | grep -q "qt6-translations-l10n" ||
  { echo "the package does not recommend Qt's translations, from which the program takes Qt's Czech texts"; exit 1; }
dpkg-deb --contents "$deb" | grep -q "usr/bin/opravitelnost" || { echo "the package lacks the program"; exit 1; }
echo "installed and packed: $(basename "$deb")"
