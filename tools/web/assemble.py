#!/usr/bin/python3
"""The web version as one self-contained HTML file, and the same page as a
folder for web servers (with a web app manifest and a service worker) and
its ZIP.

    NODE=node [FACE_REGULAR=... FACE_BOLD=...] assemble.py SOURCE_DIR PROGRAM_JS VERSION OUT_DIR

SOURCE_DIR is the repository; PROGRAM_JS the program's script as emscripten
writes it, its WebAssembly beside it (the same name, .wasm); node runs the
program once to draw the main page into the file. Writes
OUT_DIR/opravitelnost.html, OUT_DIR/site/ and
OUT_DIR/opravitelnost-VERSION-web.zip. The page face is cut down to the
characters the pages use (Debian's python3-fonttools with python3-brotli).
The WebAssembly and the pictures of the later pages go in compressed
(raw DEFLATE, which the page undoes with the browser's DecompressionStream,
or with toolkit/web/inflate.js where there is none).
"""
import base64
import hashlib
import html.parser
import io
import json
import pathlib
import re
import shutil
import os
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

from fontTools import subset
from fontTools.ttLib import TTFont

NODE = os.environ.get("NODE", "node")
FAMILY = "DejaVu Sans Condensed"
# The page face's files, as the build found them (Debian's where run by hand).
DEBIAN_FACES = pathlib.Path("/usr/share/fonts/truetype/dejavu")
FACES = {"normal": pathlib.Path(os.environ.get("FACE_REGULAR") or DEBIAN_FACES / "DejaVuSansCondensed.ttf"),
         "bold": pathlib.Path(os.environ.get("FACE_BOLD") or DEBIAN_FACES / "DejaVuSansCondensed-Bold.ttf")}
# Letters a student may type into a task box, beyond those the pages show.
CZECH = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"


def data_uri(kind, data):
    return f"data:{kind};base64,{base64.b64encode(data).decode('ascii')}"


def page_characters(source):
    """Every character of the string literals of the pages and of the page
    around them, printable ASCII and the Czech alphabet."""
    characters = {chr(c) for c in range(0x20, 0x7F)} | set(CZECH) | set(CZECH.upper())
    texts = [source / "toolkit/web/page.html"]
    for folder in ("app", "exercises", "exercise"):
        texts += sorted((source / folder).glob("*.cpp")) + sorted((source / folder).glob("*.h"))
    for path in texts:
        text = path.read_text(encoding="utf-8")
        if path.suffix == ".html":
            characters |= set(re.sub(r"<[^>]*>", "", text))
        else:
            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', text):
                characters |= set(literal)
    return "".join(sorted(c for c in characters if c.isprintable()))


def face_rules(characters):
    """@font-face rules with the two faces as WOFF2, and the face's measures
    the pages lay out by (per em)."""
    rules = []
    for weight, file in FACES.items():
        # The face's own time stamp stays: the same build gives the same bytes.
        font = TTFont(file, recalcTimestamp=False)
        options = subset.Options()
        options.flavor = "woff2"
        options.name_IDs = ["*"]  # the copyright and licence stay with the face
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]  # the font editor's time stamps
        cutter = subset.Subsetter(options)
        cutter.populate(text=characters)
        cutter.subset(font)
        out = io.BytesIO()
        font.flavor = "woff2"
        font.save(out)
        rules.append(
            f'@font-face {{ font-family: "{FAMILY}"; font-weight: {weight}; font-style: normal; '
            f'font-display: block; src: url({data_uri("font/woff2", out.getvalue())}) format("woff2"); }}')
    regular = TTFont(FACES["normal"])
    em = regular["head"].unitsPerEm
    measures = {
        "family": FAMILY,
        "ascent": regular["hhea"].ascent / em,
        "descent": -regular["hhea"].descent / em,
        "averageWidth": regular["OS/2"].xAvgCharWidth / em,
    }
    return "\n".join(rules), measures


def pictures(folder):
    """Each picture's files at 1x, 2x and 3x, by identifier."""
    table = {}
    for plain in sorted(folder.glob("*.png")):
        if "@" in plain.stem:
            continue
        table[plain.stem] = [(folder / f"{plain.stem}{suffix}.png").read_bytes() for suffix in ("", "@2x", "@3x")]
    return table


def picture_sources(files):
    """A picture's three files as data: addresses, 1x, 2x and 3x."""
    return [data_uri("image/png", data) for data in files]


def deflated(data):
    """Raw DEFLATE at the highest level, as base64."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    return base64.b64encode(packer.compress(data) + packer.flush()).decode("ascii")


def packed_pictures(table, names):
    """The pictures `names` as one compressed run of their files, with the
    size of each file, for the page to unpack (page.html)."""
    entries = [[name, *(len(data) for data in table[name])] for name in names]
    data = b"".join(b"".join(table[name]) for name in names)
    return json.dumps({"pictures": entries, "data": deflated(data)}, separators=(",", ":"))


class Digest:
    """FNV-1a over UTF-16 code units, and their number: as the page's
    start (toolkit/web/start.js) reckons it."""

    def __init__(self):
        self.hash, self.length = 2166136261, 0

    def feed(self, text):
        units = text.encode("utf-16-le")
        h = self.hash
        for i in range(0, len(units), 2):
            h = ((h ^ (units[i] | units[i + 1] << 8)) * 16777619) & 0xFFFFFFFF
        self.hash = h
        self.length += len(units) // 2

    def value(self):
        return f"{self.length}:{self.hash:08x}"


def digest(text):
    d = Digest()
    d.feed(text)
    return d.value()


VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
SPACE = "\t\n\f\r "


class Parts(html.parser.HTMLParser):
    """The digest of the page's parts as a browser reads them (start.js):
    every element marked data-part with all it holds, then the comments in
    the body. The page is written so that no element is closed or opened
    by the parser's own rules: every end tag stands, and white space
    between elements, which the browser may move, is left out."""
    CDATA_CONTENT_ELEMENTS = ("script", "style", "noscript")

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.digest, self.depth, self.run, self.in_body, self.comments = Digest(), 0, "", False, []

    def text(self):
        if self.run.strip(SPACE):
            self.digest.feed(self.run)
        self.run = ""

    def handle_starttag(self, tag, attrs):
        if tag == "body":
            self.in_body = True
        if not self.depth and not any(name == "data-part" for name, _ in attrs):
            return
        self.text()
        self.digest.feed("<" + tag + "".join(f" {name}={value or ''}" for name, value in attrs) + ">")
        if tag in VOID:
            self.digest.feed("</>")
        else:
            self.depth += 1

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        if tag == "body":
            self.in_body = False
        if not self.depth or tag in VOID:
            return
        self.text()
        self.digest.feed("</>")
        self.depth -= 1

    def handle_data(self, data):
        if self.depth:
            self.run += data

    def handle_comment(self, data):
        if self.depth:
            self.text()
            self.digest.feed("<!--" + data + "-->")
        elif self.in_body:
            self.comments.append("<!--" + data + "-->")


def parts_digest(page):
    parser = Parts()
    parser.feed(page)
    parser.close()
    if parser.depth:
        sys.exit("assemble.py: the page leaves an element open")
    for comment in parser.comments:
        parser.digest.feed(comment)
    return parser.digest.value()


def sealed(page):
    """The page with the digests its start checks: that of the start's own
    script (checked by the page's last script) and that of all the rest."""
    own = re.search(r'<script id="guard" data-expected="@EXPECTED@">(.*?)</script>', page, re.S)
    if not own or page.count("@OWN@") != 1 or page.count("@EXPECTED@") != 1:
        sys.exit("assemble.py: the page's start or its digests are not where they belong")
    page = page.replace("@OWN@", digest(own.group(1)))
    return page.replace("@EXPECTED@", parts_digest(page))


def largest_icon(ico):
    """The largest PNG image of a Windows .ico."""
    count = struct.unpack_from("<H", ico, 4)[0]
    best = None
    for i in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        image = ico[offset:offset + size]
        width = width or 256
        if image.startswith(b"\x89PNG") and (best is None or width > best[0]):
            best = (width, image)
    if best is None:
        sys.exit("assemble.py: the icon holds no PNG image")
    return best


def inline_script(name, text):
    # Inside <script> the parser would end the element early at these.
    for bad in ("</script", "<!--", "<script"):
        if bad in text.lower():
            sys.exit(f"assemble.py: {name} holds {bad!r}, which cannot stand inside a <script> element")
    return text


def first_page(source, assets, binary, program_js):
    """The main page as the program draws it first (tools/web/prerender.js
    runs it in node, its WebAssembly unpacked as the page unpacks it)."""
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        (scratch / "assets.json").write_text(assets, encoding="utf-8")
        (scratch / "binary.txt").write_text(binary, encoding="ascii")
        drawn = subprocess.run([NODE, str(source / "tools/web/prerender.js"), str(scratch / "assets.json"),
                                str(source / "toolkit/web/layout.js"),
                                str(program_js), str(scratch / "binary.txt")],
                               check=True, capture_output=True, text=True, encoding="utf-8")
    return drawn.stdout


def page(source, program_js):
    here = source / "toolkit/web"
    faces, measures = face_rules(page_characters(source))
    notices = (source / "LICENSE").read_text(encoding="utf-8") + "\n\n" + (
        source / "packaging/THIRD-PARTY-NOTICES").read_text(encoding="utf-8")
    for bad in ("-->", "--!>", "<!--"):
        if bad in notices:
            sys.exit(f"assemble.py: the notices hold {bad!r}, which cannot stand inside an HTML comment")
    table = pictures(source / "pictures")
    sources = {name: picture_sources(files) for name, files in table.items()}
    assets = json.dumps({"face": measures, "pictures": sources}, separators=(",", ":"))
    binary = deflated(program_js.with_suffix(".wasm").read_bytes())
    drawn = first_page(source, assets, binary, program_js)
    on_first_page = set(re.findall(r'data-picture="([^"]*)"', drawn))
    if not on_first_page <= set(table):
        sys.exit(f"assemble.py: the main page shows pictures that are not in pictures/: {sorted(on_first_page - set(table))}")
    replacements = {
        "@NOTICES@": "\n" + notices + "\n",
        "@TITLE@": "Opravitelnost",
        "@ICON@": data_uri("image/svg+xml", (source / "app/opravitelnost.svg").read_bytes()),
        "@FACES@": faces,
        "@STYLE@": (here / "page.css").read_text(encoding="utf-8").replace("@FAMILY@", FAMILY),
        "@FACE@": json.dumps(measures, separators=(",", ":")),
        "@LAYOUT@": inline_script("layout.js", (here / "layout.js").read_text(encoding="utf-8")),
        "@PROGRAM@": inline_script("the program", program_js.read_text(encoding="utf-8")),
        "@BINARY@": binary,
        "@PICTURES@": inline_script("the pictures", packed_pictures(table, sorted(table))),
        "@START@": inline_script("start.js", (here / "start.js").read_text(encoding="utf-8")),
        "@INFLATE@": inline_script("inflate.js", (here / "inflate.js").read_text(encoding="utf-8")),
        "@FIRST_PAGE@": drawn,
    }
    html = (here / "page.html").read_text(encoding="utf-8")
    # One pass, so that nothing put in is read again as a place holder.
    return sealed(re.sub("|".join(map(re.escape, replacements)), lambda m: replacements[m.group(0)], html))


def site(source, html, folder):
    """The folder for a web server: the page as index.html, its manifest,
    icons, service worker and the licence notices."""
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    icon_size, icon = largest_icon((source / "app/opravitelnost.ico").read_bytes())
    files = {
        "index.html": html.encode("utf-8"),
        "opravitelnost.svg": (source / "app/opravitelnost.svg").read_bytes(),
        f"opravitelnost-{icon_size}.png": icon,
        "LICENSE.txt": (source / "LICENSE").read_bytes(),
        "THIRD-PARTY-NOTICES.txt": (source / "packaging/THIRD-PARTY-NOTICES").read_bytes(),
    }
    manifest = {
        "name": "Opravitelnost",
        "short_name": "Opravitelnost",
        "description": "Příklady z opravitelnosti: exponenciální zákon doby obnovy",
        "lang": "cs",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": "#008080",
        "theme_color": "#008080",
        "icons": [
            {"src": "opravitelnost.svg", "sizes": "any", "type": "image/svg+xml"},
            {"src": f"opravitelnost-{icon_size}.png", "sizes": f"{icon_size}x{icon_size}", "type": "image/png"},
        ],
    }
    files["manifest.webmanifest"] = (json.dumps(manifest, ensure_ascii=False, indent=2) + "\n").encode("utf-8")
    # The cache is named after what it keeps: a new build is a new cache,
    # and the browser installs it on its next visit. Each file goes with its
    # digest (as a subresource integrity value), so that the worker keeps
    # exactly this build's bytes.
    kept = sorted(name for name in files if not name.endswith(".txt"))
    version = hashlib.sha256(b"".join(files[name] for name in kept)).hexdigest()[:16]
    digests = {name: "sha256-" + base64.b64encode(hashlib.sha256(files[name]).digest()).decode("ascii") for name in kept}
    worker = (source / "tools/web/service-worker.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(digests, indent=2))
    files["service-worker.js"] = worker.encode("utf-8")
    for name, data in files.items():
        (folder / name).write_bytes(data)
    return files


def archive(files, path, top):
    """The site's files in one folder of a ZIP, the same bytes on every run."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for name in sorted(files):
            entry = zipfile.ZipInfo(f"{top}/{name}", date_time=(1980, 1, 1, 0, 0, 0))
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = 0o644 << 16
            out.writestr(entry, files[name])


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, program_js, version, out = (pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3],
                                        pathlib.Path(sys.argv[4]))
    html = page(source, program_js)
    (out / "opravitelnost.html").write_text(html, encoding="utf-8")
    files = site(source, html, out / "site")
    archive(files, out / f"opravitelnost-{version}-web.zip", f"opravitelnost-{version}-web")


if __name__ == "__main__":
    main()
