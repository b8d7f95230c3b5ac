#!/bin/sh
# Installs the built program into a scratch prefix and packs it as a .deb:
# the files land in their standard places, the desktop entry is valid, and
# the package names its dependencies and recommends Qt's translations.
set -eu
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in bin/opravitelnost share/applications/opravitelnost.desktop \
    share/icons/hicolor/scalable/apps/opravitelnost.svg share/icons/hicolor/48x48/apps/opravitelnost.png \
    share/metainfo/org.example.opravitelnost.metainfo.xml share/man/man1/opravitelnost.1.gz \
    share/doc/opravitelnost/copyright share/doc/opravitelnost/changelog.gz; do
  [ -f "$scratch/usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$scratch/usr/share/applications/opravitelnost.desktop"
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb="$(ls "$scratch"/package/*.deb)"
dpkg-deb --field "$deb" Depends | grep -q "libqt6widgets6" || { echo "the package does not depend on Qt Widgets"; exit 1; }
dpkg-deb --field "$deb" Recommends | grep -q "qt6-translations-l10n" ||
  { echo "the package does not recommend Qt's translations, from which the program takes Qt's Czech texts"; exit 1; }
dpkg-deb --contents "$deb" | grep -q "usr/bin/opravitelnost" || { echo "the package lacks the program"; exit 1; }
echo "installed and packed: $(basename "$deb")"
