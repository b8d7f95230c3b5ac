#!/usr/bin/python3
"""Start-up of the web version against a bare Qt window built the same way
(the same Qt for the browser, the same start page), each served from a local
web server and opened in a fresh headless chromium:

  - bytes to download, compressed as a web server does (gzip -9), of every
    file the page loads; the goal: at most 6 MB (6 000 000 bytes);
  - time from opening the page to the first drawing of its first window (the
    first WebGL draw call), median of RUNS runs each (7 unless said), taken
    in turn; the goal: the program within 1.10 of the bare window.

  web_startup.py PROGRAM_FOLDER BARE_FOLDER
"""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "web"))
import browser_run  # noqa: E402
import chromium  # noqa: E402

# The first draw call on any WebGL context of the page, timed from the start
# of the navigation.
FIRST_DRAW_HOOK = """
(function () {
  function hook(prototype) {
    if (!prototype) return;
    ['drawArrays', 'drawElements'].forEach(function (name) {
      var original = prototype[name];
      prototype[name] = function () {
        if (window.firstDrawAt === undefined) window.firstDrawAt = performance.now();
        return original.apply(this, arguments);
      };
    });
  }
  hook(window.WebGLRenderingContext && WebGLRenderingContext.prototype);
  hook(window.WebGL2RenderingContext && WebGL2RenderingContext.prototype);
})();
"""
GOAL_BYTES = 6_000_000
GOAL_RATIO = 1.10


def page_files(folder):
    program = open(os.path.join(folder, "index.html"), encoding="utf-8").read().split('data-program="')[1].split('"')[0]
    return [os.path.join(folder, name) for name in
            ("index.html", "start.js", "opravitelnost.svg", f"{program}.js", f"{program}.wasm")]


def compressed_bytes(folder):
    sizes = {}
    for path in page_files(folder):
        with open(path, "rb") as file:
            data = file.read()
        sizes[os.path.basename(path)] = (len(data), len(gzip.compress(data, compresslevel=9, mtime=0)))
    return sizes


def first_draw_ms(url):
    browser = chromium.Browser("cs")
    try:
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_DRAW_HOOK)
        browser.open(url)
        if not browser.wait_for("window.firstDrawAt !== undefined", 300):
            raise RuntimeError(f"{url}: nothing drawn within 300 s")
        return browser.evaluate("window.firstDrawAt")
    finally:
        browser.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    folders = {"program": os.path.abspath(sys.argv[1]), "bare window": os.path.abspath(sys.argv[2])}
    runs = int(os.environ.get("RUNS", "7"))

    print("== Web version: bytes to download (gzip -9) ==")
    totals = {}
    for name, folder in folders.items():
        sizes = compressed_bytes(folder)
        totals[name] = sum(compressed for _, compressed in sizes.values())
        for file, (plain, compressed) in sizes.items():
            print(f"  {name:12} {file:24} {plain:>10} B, compressed {compressed:>9} B")
        print(f"  {name:12} {'total':24} {sum(p for p, _ in sizes.values()):>10} B, compressed {totals[name]:>9} B")
    verdict = "within" if totals["program"] <= GOAL_BYTES else "OVER"
    print(f"  program: {totals['program'] / 1e6:.2f} MB compressed, {verdict} the goal of {GOAL_BYTES / 1e6:.0f} MB")
    print()

    print(f"== Web version: opening the page until the first drawing (local server, headless chromium, {runs} runs each) ==")
    servers = {name: browser_run.serve(folder) for name, folder in folders.items()}
    times = {name: [] for name in folders}
    try:
        # Alternating, and each round the other one goes first.
        for round_ in range(runs):
            order = list(servers.items())
            for name, server in order if round_ % 2 == 0 else reversed(order):
                times[name].append(first_draw_ms(f"http://127.0.0.1:{server.server_address[1]}/index.html"))
    finally:
        for server in servers.values():
            server.shutdown()
    medians = {name: statistics.median(values) for name, values in times.items()}
    for name, values in times.items():
        print(f"  {name:12} median {medians[name]:7.0f} ms   (runs: {', '.join(f'{v:.0f}' for v in values)})")
    ratio = medians["program"] / medians["bare window"]
    verdict = "within" if ratio <= GOAL_RATIO else "OVER"
    print(f"  ratio program / bare window: {ratio:.3f}, {verdict} the goal of {GOAL_RATIO:.2f}")
    print(f"  load average: {open('/proc/loadavg').read().split()[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
