// The start page of the program in the browser: checks that the browser can
// run it, loads its two files with a progress bar counted from the bytes
// received, starts it in a canvas and, when the program ends, puts a short
// text with a way to start again in the canvas's place.
(function () {
  'use strict';

  var program = document.body.dataset.program;
  // The bytes of the program's files as built, uncompressed: what the reader
  // of a response counts whether or not the server compressed it.
  var expectedBytes = Number(document.body.dataset.bytes) || 0;
  var sections = ['loading', 'failure', 'ended', 'program'];

  function element(id) { return document.getElementById(id); }

  function show(id) {
    sections.forEach(function (section) { element(section).hidden = section !== id; });
  }

  function fail(text) {
    element('failure-text').textContent = text;
    show('failure');
  }

  function webAssemblyPresent() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.compile === 'function' &&
      typeof WebAssembly.instantiate === 'function';
  }

  // The program draws every page through WebGL.
  function webGLPresent() {
    try {
      var canvas = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (canvas.getContext('webgl2') || canvas.getContext('webgl')));
    } catch (error) {
      return false;
    }
  }

  var received = 0;
  var shownPercent = -1;
  function countReceived(bytes) {
    received += bytes;
    var percent = expectedBytes > 0 ? Math.min(100, Math.floor(100 * received / expectedBytes)) : 0;
    if (percent === shownPercent) return;
    shownPercent = percent;
    element('progress').value = percent;
    element('progress-text').textContent = 'Načteno ' + percent + ' %';
  }

  // The whole file, counted as its chunks arrive.
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          countReceived(buffer.byteLength);
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var chunks = [];
      var length = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(length);
            var at = 0;
            chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
            return whole;
          }
          chunks.push(step.value);
          length += step.value.length;
          countReceived(step.value.length);
          return next();
        });
      }
      return next();
    });
  }

  function runScript(bytes) {
    return new Promise(function (resolve, reject) {
      var url = URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }));
      var script = document.createElement('script');
      script.onload = function () { URL.revokeObjectURL(url); resolve(); };
      script.onerror = function () { reject(new Error(program + '.js did not run')); };
      script.src = url;
      document.body.appendChild(script);
    });
  }

  var canvas = null;
  var ended = false;

  function programEnded() {
    ended = true;
    if (canvas) canvas.remove();
    canvas = null;
    show('ended');
    element('start-again').focus();
  }

  function start(compiled) {
    canvas = document.createElement('canvas');
    // Qt finds the canvas again by its id, as a CSS selector.
    canvas.id = 'program-canvas';
    // Editable, so that the browser hands it the keyboard and the clipboard.
    canvas.contentEditable = 'true';
    canvas.setAttribute('tabindex', '0');
    element('program').appendChild(canvas);
    // Visible before the program starts: it takes its screen size from the canvas.
    show('program');
    return window.createQtAppInstance({
      qtContainerElements: [canvas],
      instantiateWasm: function (imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) {
          receive(instance, compiled);
        }, function (error) {
          fail('Program se nepodařilo spustit (' + error + '). Načtěte stránku znovu.');
        });
        return {};
      },
      onExit: programEnded,
      onAbort: function (reason) {
        // After the end nothing of the program is shown any more.
        if (ended) { console.warn('after the end: ' + reason); return; }
        fail('Program v prohlížeči narazil na chybu a skončil (' + reason + '). Načtěte stránku znovu.');
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); }
    }).then(function () {
      if (canvas) canvas.focus();
    });
  }

  element('start-again').addEventListener('click', function () { window.location.reload(); });

  if (!webAssemblyPresent()) {
    fail('Tento prohlížeč neumí spouštět WebAssembly, a proto v něm příklady neběží. ' +
      'Otevřete stránku v novějším prohlížeči (Firefox, Chrome, Edge nebo Safari), ' +
      'nebo použijte program Opravitelnost pro počítač.');
    return;
  }
  if (!webGLPresent()) {
    fail('Tento prohlížeč nemá zapnuté WebGL (kreslení grafickou kartou), a proto v něm příklady neběží. ' +
      'Zapněte v nastavení prohlížeče hardwarovou akceleraci, nebo otevřete stránku v jiném prohlížeči.');
    return;
  }
  Promise.all([download(program + '.js'), download(program + '.wasm')]).then(function (files) {
    element('progress-text').textContent = 'Spouštím příklady…';
    return Promise.all([runScript(files[0]), WebAssembly.compile(files[1])]);
  }).then(function (ready) {
    return start(ready[1]);
  }).catch(function (error) {
    fail('Příklady se nepodařilo načíst (' + error.message + '). Zkontrolujte připojení a načtěte stránku znovu.');
  });
})();
