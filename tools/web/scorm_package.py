#!/usr/bin/python3
"""The web version as a SCORM 1.2 package for a course's learning management
system (LMS): the web server's folder as the build left it (its page the
same bytes as the single file) and, at the root of the ZIP, imsmanifest.xml,
which tells the LMS to launch that page as the package's one SCO.

    scorm_package.py SITE_DIR VERSION OUT_ZIP

SITE_DIR is the build's site/ (tools/web/assemble.py writes it); every file
in it goes into the package and into the manifest's list. The ZIP has the
same bytes on every run.
"""
import pathlib
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

LAUNCH = "index.html"
TITLE = "Opravitelnost"
ITEM_TITLE = "Opravitelnost: příklady k procvičení"


def manifest(version, files):
    """imsmanifest.xml: ADL SCORM 1.2, one organization whose one item
    launches the page. No mastery score: the program reports "completed"
    and a score of 0 to 100 itself."""
    listed = "\n".join(f"      <file href={quoteattr(name)}/>" for name in files)
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier={quoteattr("opravitelnost-" + version)} version={quoteattr(version)}
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="opravitelnost-organization">
    <organization identifier="opravitelnost-organization">
      <title>{escape(TITLE)}</title>
      <item identifier="opravitelnost-item" identifierref="opravitelnost-sco" isvisible="true">
        <title>{escape(ITEM_TITLE)}</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="opravitelnost-sco" type="webcontent" adlcp:scormtype="sco" href={quoteattr(LAUNCH)}>
{listed}
    </resource>
  </resources>
</manifest>
"""


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, version, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file())
    if LAUNCH not in files:
        sys.exit(f"scorm_package.py: {site} has no {LAUNCH}")
    entries = {"imsmanifest.xml": manifest(version, files).encode("utf-8")}
    entries.update((name, (site / name).read_bytes()) for name in files)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name, data in entries.items():
            entry = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            archive.writestr(entry, data)


if __name__ == "__main__":
    main()
