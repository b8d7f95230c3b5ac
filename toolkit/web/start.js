// The page's start, the first script of the file: it runs before anything
// else has come, so that it can tell a damaged copy from a whole one and
// keeps whatever the student does on the drawn main page until the program
// can act on it.
//
// - The check: once the browser has read the whole file, the parts of the
//   page (every element marked data-part, and the comments in the body)
//   must give the length and digest that assemble.py wrote into this
//   script's element (data-expected). A file cut short or changed anywhere
//   (the drawing, the styles, the program, its pictures) shows the message
//   of a damaged file instead of a page that looks alive and does nothing.
//   This script's own text is checked by the last script of the page.
// - The drawing: the main page as the program drew it when it was built,
//   "Konec" focused. It is the program's own page, which the program takes
//   over as it starts: a click, a tap or a key on it before then is kept
//   and handed to the program as soon as it runs (pageStart.live).
// - Enter and the space bar press a focused button once per key press,
//   however long they are held, and only without modifiers: Enter as it
//   goes down, the space bar as it comes up on the button it went down on.
//   The browsers' own presses differ (Enter repeats with the key and takes
//   modifiers; a held space bar presses once in one browser and not at all
//   in another). This holds from the first paint to the end text's button.
// - The file is checked, and the program started, once all of it has come
//   and the drawing is on the screen (earlier, they would hold back that
//   first paint).
var pageStart = (function() {
  var guard = document.currentScript;
  var queued = [], live = false;

  // FNV-1a over UTF-16 code units, and the number of units: what a cut or
  // a changed character alters.
  function digester() {
    var hash = 2166136261, length = 0;
    return {
      feed: function(text) {
        for (var i = 0; i < text.length; ++i) hash = Math.imul(hash ^ text.charCodeAt(i), 16777619);
        length += text.length;
      },
      value: function() { return length + ':' + ('0000000' + (hash >>> 0).toString(16)).slice(-8); },
    };
  }
  function digest(text) {
    var d = digester();
    d.feed(text);
    return d.value();
  }
  // The parts as the browser has read them: each element with its
  // attributes in their order, its text (runs of white space between
  // elements left out), its children, a template's content.
  function partsDigest() {
    var d = digester();
    function text(run) {
      if (/[^\t\n\f\r ]/.test(run)) d.feed(run);
    }
    function comment(node) {
      d.feed('<!' + '--' + node.data + '--' + '>');
    }
    function children(node) {
      var run = '', list = node.localName === 'template' ? node.content.childNodes : node.childNodes;
      for (var i = 0; i < list.length; ++i) {
        var child = list[i];
        if (child.nodeType === 3) {
          run += child.data;
          continue;
        }
        text(run);
        run = '';
        if (child.nodeType === 8) comment(child);
        else if (child.nodeType === 1) element(child);
      }
      text(run);
    }
    function element(e) {
      var open = '<' + e.localName;
      for (var i = 0; i < e.attributes.length; ++i) open += ' ' + e.attributes[i].name + '=' + e.attributes[i].value;
      d.feed(open + '>');
      children(e);
      d.feed('</>');
    }
    var parts = document.querySelectorAll('[data-part]');
    for (var i = 0; i < parts.length; ++i) element(parts[i]);
    var body = document.body ? document.body.childNodes : [];
    for (var j = 0; j < body.length; ++j) if (body[j].nodeType === 8) comment(body[j]);
    return d.value();
  }

  // A message from the page's templates in place of the pages.
  function say(template) {
    var main = document.querySelector('main') || document.body.appendChild(document.createElement('main'));
    main.replaceChildren(document.getElementById(template).content.cloneNode(true));
  }
  // Damaged, or unable to run the program: nothing is started.
  var isDamaged = false;
  function damaged() {
    isDamaged = true;
    say('damaged');
  }

  // Runs the text of a script held as text/plain.
  function run(held) {
    var script = document.createElement('script');
    script.textContent = held.textContent;
    document.body.appendChild(script);
  }
  function bytes(base64) {
    var text = atob(base64), out = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) out[i] = text.charCodeAt(i);
    return out;
  }
  // The bytes packed (base64 of DEFLATE) in the page, handed to use(): by
  // the browser's DecompressionStream, or where it has none (Safari before
  // 16.4, Firefox before 113) by the page's own decoder at the end of the
  // file, read in only then. Bytes that do not unpack leave the message of
  // a damaged file.
  function unpacked(base64, use) {
    var done;
    if (typeof DecompressionStream !== 'function') {
      done = Promise.resolve().then(function() {
        if (typeof inflateRaw !== 'function') run(document.getElementById('inflate'));
        return inflateRaw(bytes(base64));
      });
    } else {
      done = Promise.resolve().then(function() {
        var stream = new Blob([bytes(base64)]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
        return new Response(stream).arrayBuffer();
      }).then(function(buffer) { return new Uint8Array(buffer); });
    }
    done.then(use, damaged);
  }

  // What the student presses on the drawing, kept for the program.
  document.addEventListener('click', function(event) {
    if (live) return;
    var control = event.target.closest && event.target.closest('[data-control]');
    if (control) queued.push(control);
  }, true);

  var spaceDownOn = null;
  function plain(event) { return !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey; }
  document.addEventListener('keydown', function(event) {
    if (!(event.target instanceof HTMLButtonElement)) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      if (!event.repeat && plain(event)) event.target.click();
    } else if (event.key === ' ') {
      event.preventDefault();
      if (!event.repeat) spaceDownOn = plain(event) ? event.target : null;
    }
  });
  document.addEventListener('keyup', function(event) {
    if (event.key !== ' ') return;
    var pressed = spaceDownOn;
    spaceDownOn = null;
    if (!(event.target instanceof HTMLButtonElement)) return;
    event.preventDefault();
    if (pressed === event.target) event.target.click();
  });

  // The check and the start wait for the whole file and for the drawing's
  // first paint: neither holds that paint back.
  var parsed = false, painted = false, started = false;
  function start() {
    if (started || isDamaged || !parsed || !painted) return;
    started = true;
    if (partsDigest() !== guard.getAttribute('data-expected')) return damaged();
    var held = document.querySelectorAll('script.program');
    run(held[0]);
    unpacked(document.getElementById('program-binary').textContent, function(binary) {
      window.Module = { wasmBinary: binary };
      run(held[1]);
    });
  }
  function read() {
    parsed = true;
    // Without WebAssembly the program cannot run: the page says so in
    // place of the drawing, at once.
    if (typeof WebAssembly !== 'object') {
      isDamaged = true;
      return say('no-webassembly');
    }
    start();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', read);
  else read();

  function paint() {
    painted = true;
    start();
  }
  // A page loaded in the background draws nothing until it is seen. Else:
  // once the browser reports the first paint, or where it does not report
  // paints, after the first frame; and within a second whatever happens.
  if (document.visibilityState === 'hidden') {
    paint();
  } else {
    setTimeout(paint, 1000);
    var kinds = typeof PerformanceObserver === 'function' && PerformanceObserver.supportedEntryTypes;
    if (kinds && kinds.indexOf('paint') >= 0) {
      var paints = new PerformanceObserver(function(list) {
        if (!list.getEntriesByName('first-contentful-paint').length) return;
        paints.disconnect();
        paint();
      });
      paints.observe({ type: 'paint', buffered: true });
    } else {
      requestAnimationFrame(function() { setTimeout(paint, 0); });
    }
  }

  return {
    digest: digest,
    damaged: damaged,
    unpacked: unpacked,
    bytes: bytes,
    // The program has taken the drawing over: from now on its own events
    // are there. Gives the controls clicked on the drawing, in order.
    live: function() {
      live = true;
      var kept = queued;
      queued = [];
      return kept;
    },
  };
})();
