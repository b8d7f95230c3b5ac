#!/bin/sh
# Packs the built program as a .deb and holds it to Debian's rules: lintian
# reports no error or warning and no missing hardening, the AppStream
# metainfo validates in its installed place, and the Qt libraries are asked
# for at the version the binary needs.
set -eu
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null)
deb="$(ls "$scratch"/package/*.deb)"
failed=0

# Lintian warns on stderr when run as root; keep only its findings.
lintian --display-info "$deb" 2>/dev/null > "$scratch/lintian.txt" || true
if grep -E '^(E|W):|hardening-' "$scratch/lintian.txt"; then
  echo "lintian finds faults in $(basename "$deb")"
  failed=1
fi

dpkg-deb -x "$deb" "$scratch/root"
if ! appstreamcli validate-tree --pedantic --no-net "$scratch/root"; then
  echo "the installed AppStream metainfo does not validate"
  failed=1
fi
metainfo="$(ls "$scratch"/root/usr/share/metainfo/*.metainfo.xml 2>/dev/null || true)"
if [ -z "$metainfo" ] || ! appstreamcli validate --pedantic --no-net "$metainfo"; then
  echo "no valid metainfo in usr/share/metainfo"
  failed=1
fi

depends="$(dpkg-deb --field "$deb" Depends)"
echo "$depends" | grep -Eq 'libqt6core6 \(>= 6\.([4-9]|[1-9][0-9])' || {
  echo "Depends does not ask for the Qt 6.4 the binary needs: $depends"
  failed=1
}
[ "$failed" -eq 0 ] && echo "lintian and AppStream pass: $(basename "$deb")"
exit "$failed"
