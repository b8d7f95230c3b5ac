// The pages as the browser's own elements, made for the C++ side of the
// back end (controls_web.cpp, tform_web.cpp, tapplication_web.cpp), which
// knows every page and control by its number here. The page brings the
// rest (page.html): the faces and their measures and the pictures
// (pageAssets.face, pageAssets.picture), the styles, the rules that need
// no document (layout.js), and the text that takes the pages' place at the
// end.
//
// Every element carries data-page="Form3" and, for a control,
// data-control="CheckBox19", and an id made of the two ("Form3-CheckBox19").
mergeInto(LibraryManager.library, {
  $web: {
    pages: [],
    controls: [],
    front: 0,
    facesReady: false,
    listening: false,
    listeners: [],
    cancelLater: function() {},

    // Kinds and inks in the order of control_table.h.
    LABEL: 0, BUTTON: 1, CHECKBOX: 2, RADIO: 3, MEMO: 4, IMAGE: 5,
    // Each ink stands for its colour in page.css (designed, of more
    // contrast, printed).
    inks: ['page-text', 'white', 'yellow', 'lime', 'red', 'button-text', 'page-text', 'window'],
    ink: function(element, ink) {
      element.style.color = `var(--ink-${web.inks[ink]})`;
      element.dataset.ink = web.inks[ink];
    },
    // A task box's frame and the margin inside it, as on the desktop.
    FRAME: 1,
    MARGIN: 2,

    main: function() {
      return document.querySelector('main');
    },

    string: function(text) {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    },

    face: function() {
      return pageAssets.face;
    },

    pressable: function(c) {
      return c.kind === web.BUTTON || c.kind === web.CHECKBOX || c.kind === web.RADIO;
    },

    focusable: function(c) {
      return c.kind !== web.LABEL && c.kind !== web.IMAGE;
    },

    // The events the program takes, on the document; removed at the end.
    listen: function() {
      if (web.listening) return;
      web.listening = true;
      const on = (target, type, handler, capture) => {
        target.addEventListener(type, handler, capture);
        web.listeners.push([target, type, handler, capture]);
      };
      on(document, 'click', (event) => {
        const c = web.controlOf(event.target);
        if (c && web.pressable(c)) _web_clicked(c.number);
      }, false);
      // A task box shows whole rows: wherever the browser scrolls it (a
      // drag past its edge, a search), it stops at a row's top.
      on(document, 'scroll', (event) => {
        const c = web.controlOf(event.target);
        if (!c || c.kind !== web.MEMO) return;
        const box = c.element, rows = Math.round(box.scrollTop / c.rowHeight) * c.rowHeight;
        if (rows !== box.scrollTop) box.scrollTop = rows;
      }, true);
      on(window, 'languagechange', () => _web_language_changed(), false);
      const portrait = window.matchMedia('(orientation: portrait)');
      on(portrait, 'change', () => {
        const shown = web.pages.filter((p) => p && !p.element.hidden).pop();
        if (shown) web.fitViewport(shown);
      }, false);
      web.loadFaces();
    },

    unlisten: function() {
      for (const l of web.listeners) l[0].removeEventListener(l[1], l[2], l[3]);
      web.listeners = [];
    },

    controlOf: function(element) {
      const number = element && element.opravitelnostControl;
      return number === undefined ? null : web.controls[number];
    },

    // Letters are set closer only once the faces are there to measure.
    loadFaces: function() {
      const family = web.face().family;
      Promise.all([document.fonts.load(`11px "${family}"`), document.fonts.load(`bold 11px "${family}"`)]).then(() => {
        web.facesReady = true;
        for (const p of web.pages) if (p) web.fitPage(p);
      }, () => {});
    },

    measurer: function(c) {
      const context = web.canvas || (web.canvas = document.createElement('canvas').getContext('2d'));
      context.font = `${c.bold ? 'bold ' : ''}${c.pixels}px "${web.face().family}"`;
      return (text) => context.measureText(text).width;
    },

    // Where a caption runs wider than its designed box and into the next
    // label on its line, its letters are set a little closer.
    fitLabel: function(c) {
      const p = web.pages[c.page];
      const measure = web.measurer(c), text = c.element.textContent;
      const width = (spacing) => layout.lineWidth(text, spacing, measure, c.tabStop);
      const labels = p.controls.map((n) => web.controls[n]).filter((o) => o && o.kind === web.LABEL);
      const next = layout.nextOnLine(c, labels);
      const over = width(0) > c.width && next && c.left + width(0) > next.left;
      const spacing = over ? layout.closerToFit(width, c.width) : 0;
      c.element.style.letterSpacing = spacing ? `${spacing}px` : '';
    },

    // The task texts were broken into rows that fit their boxes: where the
    // face runs a little wider, the letters are set closer so that each row
    // stays one line.
    fitMemo: function(c) {
      const measure = web.measurer(c);
      const rows = c.text.split('\n').map((row) => row.trim());
      const widest = (spacing) => Math.max(...rows.map((row) => measure(row) + [...row].length * spacing));
      const inside = c.width - 2 * (web.FRAME + web.MARGIN) - 1;
      const spacing = layout.closerToFit(widest, inside);
      c.element.style.letterSpacing = spacing ? `${spacing}px` : '';
    },

    fitPage: function(p) {
      if (!web.facesReady) return;
      for (const n of p.controls) {
        const c = web.controls[n];
        if (c && c.kind === web.LABEL) web.fitLabel(c);
        else if (c && c.kind === web.MEMO) web.fitMemo(c);
      }
    },

    // A phone or tablet shows the page wholly at its first drawing: the
    // layout viewport as wide as the page, wider where the screen is too
    // low for it. The browser's own pinch zoom stays. Desktop browsers
    // ignore the viewport's width.
    fitViewport: function(p) {
      const meta = document.querySelector('meta[name="viewport"]');
      if (!meta) return;
      const view = window.visualViewport;
      const aspect = view ? view.height / view.width : window.innerHeight / window.innerWidth;
      const content = `width=${layout.viewportWidth(p.width, p.height, aspect)}`;
      if (meta.content !== content) meta.content = content;
    },

    firstInTabOrder: function(p) {
      let first = null;
      for (const n of p.controls) {
        const c = web.controls[n];
        if (!c || !web.focusable(c) || c.tabOrder < 0 || c.element.hidden) continue;
        if (!first || c.tabOrder < first.tabOrder) first = c;
      }
      return first;
    },

    // The focus moves without the browser's own scroll, which would centre
    // the control; the view moves as little as shows it.
    focus: function(c) {
      c.element.focus({ preventScroll: true });
      web.showInView([c.element]);
    },

    showInView: function(elements) {
      let rect = null;
      for (const element of elements) {
        const r = element.getBoundingClientRect();
        if (r.width === 0 && r.height === 0) continue;
        const box = { left: r.left + window.scrollX, top: r.top + window.scrollY, right: r.right + window.scrollX, bottom: r.bottom + window.scrollY };
        rect = rect ? {
          left: Math.min(rect.left, box.left), top: Math.min(rect.top, box.top),
          right: Math.max(rect.right, box.right), bottom: Math.max(rect.bottom, box.bottom),
        } : box;
      }
      if (!rect) return;
      const root = document.documentElement;
      const view = { left: window.scrollX, top: window.scrollY, width: root.clientWidth, height: root.clientHeight };
      const to = layout.scrollToShow(view, rect);
      if (to.x !== view.left || to.y !== view.top) window.scrollTo(to.x, to.y);
    },

    // The file of a picture drawn for the screen's density, as on the
    // desktop: 1x, 2x and 3x for densities up to 1, 2 and 3 (the next larger
    // one in between, scaled down by the browser), 3x above. The one file
    // alone is offered, so that the browser cannot take another (chromium
    // took the densest of a srcset and scaled it down, blurring the
    // two-coloured formulas at densities 1 and 2).
    density: function() {
      return Math.min(3, Math.max(1, Math.ceil((window.devicePixelRatio || 1) - 1e-6)));
    },

    showPicture: function(element, name) {
      const files = web.pictureFiles || (web.pictureFiles = new Map());
      files.set(element, name);
      // The later pages' pictures may come after their frames.
      pageAssets.picture(name, (urls) => {
        const d = web.density();
        const srcset = `${urls[d - 1]} ${d}x`;
        if (element.getAttribute('srcset') !== srcset) element.srcset = srcset;
        element.removeAttribute('src');
      });
      if (web.densityWatched) return;
      // A zoom or a move to another screen changes the density.
      web.densityWatched = true;
      const watch = () => {
        const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        query.addEventListener('change', () => {
          web.pictureFiles.forEach((n, e) => { if (e.isConnected) web.showPicture(e, n); });
          watch();
        }, { once: true });
      };
      watch();
    },

    // A page is a region named by its heading, the page's name: the label
    // that reads it (an exercise page's "Zadání 1"), or else a heading of
    // its own that only a screen reader sees ("Hlavní stránka").
    title: function(p, name) {
      if (p.title === name) return;
      p.title = name;
      const label = p.controls.map((n) => web.controls[n])
        .find((c) => c && c.kind === web.LABEL && c.element.textContent.trim() === name);
      let heading = label ? label.element : document.getElementById(`${p.name}-title`);
      if (!heading) {
        heading = document.createElement('h1');
        heading.id = `${p.name}-title`;
        heading.className = 'title';
        p.element.prepend(heading);
      }
      if (!label) heading.textContent = name;
      else {
        heading.setAttribute('role', 'heading');
        heading.setAttribute('aria-level', '1');
      }
      p.element.removeAttribute('aria-label');
      p.element.setAttribute('aria-labelledby', heading.id);
    },

    // Said once by a screen reader, politely, outside the pages.
    announce: function(text) {
      let announcer = document.getElementById('announcer');
      if (!announcer) {
        announcer = document.createElement('div');
        announcer.id = 'announcer';
        announcer.className = 'title';
        announcer.setAttribute('aria-live', 'polite');
        document.body.appendChild(announcer);
      }
      announcer.replaceChildren(document.createTextNode(text));
    },

    // The description a screen reader reads for a control: the text of a
    // hidden element of its own that the control points to (on the drawn
    // main page, the one drawn with it).
    describe: function(c, text) {
      if (!text) {
        c.element.removeAttribute('aria-describedby');
        return;
      }
      if (!c.description) c.description = document.getElementById(`${c.element.id}-description`);
      if (!c.description) {
        c.description = document.createElement('span');
        c.description.id = `${c.element.id}-description`;
        c.description.hidden = true;
        web.pages[c.page].element.appendChild(c.description);
      }
      c.description.textContent = text;
      c.element.setAttribute('aria-describedby', c.description.id);
    },
  },

  web_page_make__deps: ['$web'],
  web_page_make: function(name, width, height, ink) {
    name = UTF8ToString(name);
    // The main page as the program drew it when it was built is on the
    // screen already, as the student may have used it: the program takes
    // its elements over as they are (the focus among them), rather than
    // making them anew.
    const drawn = document.querySelector(`section[data-drawn="${name}"]`);
    if (drawn) drawn.removeAttribute('data-drawn');
    const element = drawn || document.createElement('section');
    element.className = 'page';
    element.id = name;
    element.dataset.page = name;
    if (!drawn) element.hidden = true;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
    web.ink(element, ink);
    web.listen();
    if (!drawn) web.main().appendChild(element);
    return web.pages.push({ element, name, width, height, controls: [], last: null, shown: false, scroll: [0, 0], drawn: !!drawn }) - 1;
  },

  web_page_built__deps: ['$web'],
  web_page_built: function(page) {
    const p = web.pages[page];
    const labels = p.controls.map((n) => web.controls[n]).filter((c) => c.kind === web.LABEL);
    for (const c of layout.labelsInFront(labels, web.face())) c.element.style.zIndex = ++web.front;
    web.fitPage(p);
  },

  web_page_remove__deps: ['$web'],
  web_page_remove: function(page) {
    web.pages[page].element.remove();
    web.pages[page] = null;
  },

  // In front of any other page shown, scrolled where it was left (the
  // focus does not move the view), the focus on its first control of the
  // tab order the first time and on the one that had it when it was hidden
  // after that.
  web_page_show__deps: ['$web'],
  web_page_show: function(page, spokenName) {
    const p = web.pages[page];
    const wasHidden = p.element.hidden;
    web.title(p, UTF8ToString(spokenName) || p.name);
    // A move to another page is said by the page's name.
    if (wasHidden && web.anyShown) web.announce(p.title);
    web.anyShown = true;
    p.element.hidden = false;
    p.element.style.zIndex = ++web.front;
    web.fitViewport(p);
    if (wasHidden) window.scrollTo(p.scroll[0], p.scroll[1]);
    const back = p.shown && p.last && !p.last.element.hidden ? p.last : null;
    // On the drawn page the focus stays where the student has put it.
    const active = web.controlOf(document.activeElement);
    const kept = !p.shown && p.drawn && active !== null && active.page === page;
    p.shown = true;
    const target = back || web.firstInTabOrder(p);
    if (target && !kept) target.element.focus({ preventScroll: true });
  },

  web_page_hide__deps: ['$web'],
  web_page_hide: function(page) {
    const p = web.pages[page];
    if (p.element.hidden) return;
    // The control that has the focus now, whether or not the browser told
    // (it sends no focus events while the focus is in its own bars).
    const focused = web.controlOf(document.activeElement);
    if (focused && focused.page === page) p.last = focused;
    p.scroll = [window.scrollX, window.scrollY];
    p.element.hidden = true;
  },

  web_page_show_in_view__deps: ['$web'],
  web_page_show_in_view: function(page, controls, count) {
    const elements = [];
    for (let i = 0; i < count; ++i) elements.push(web.controls[HEAP32[(controls >> 2) + i]].element);
    web.showInView(elements);
  },

  web_control_make__deps: ['$web'],
  web_control_make: function(page, kind, name, left, top, width, height, text, pixels, bold, ink, tabOrder) {
    const p = web.pages[page];
    name = UTF8ToString(name);
    text = UTF8ToString(text);
    const face = web.face();
    const c = { number: web.controls.length, page, kind, name, left, top, width, height, text, pixels, bold, tabOrder };
    const make = (tag) => (p.drawn && document.getElementById(`${p.name}-${name}`)) || document.createElement(tag);
    let element;
    switch (kind) {
      case web.LABEL:
        element = make('span');
        element.className = 'label';
        element.textContent = text;
        c.tabStop = layout.tabStop(pixels, face);
        element.style.tabSize = `${c.tabStop}px`;
        break;
      case web.BUTTON:
        element = make('button');
        element.type = 'button';
        element.textContent = text;
        break;
      case web.CHECKBOX:
      case web.RADIO:
        element = make('input');
        element.type = kind === web.CHECKBOX ? 'checkbox' : 'radio';
        if (kind === web.RADIO) element.name = `${p.name}-radio`;
        break;
      case web.MEMO: {
        element = make('textarea');
        element.value = text;
        // The caret at the start, where a screen reader begins to read.
        element.setSelectionRange(0, 0);
        element.spellcheck = false;
        element.setAttribute('autocomplete', 'off');
        // Whole rows only: the box's content is as high as the rows it
        // shows; the frame's lower edge takes what is left below them.
        c.rowHeight = layout.rowHeight(pixels, face);
        const edge = web.FRAME + web.MARGIN;
        const rows = layout.wholeRows(height - 2 * web.FRAME, web.MARGIN, c.rowHeight);
        element.style.lineHeight = `${c.rowHeight}px`;
        element.style.borderWidth = `${edge}px ${edge}px ${height - edge - rows * c.rowHeight}px ${edge}px`;
        break;
      }
      case web.IMAGE: {
        element = make('img');
        element.className = 'picture';
        if (!element.alt) element.alt = '';
        element.draggable = false;
        element.dataset.picture = text;
        web.showPicture(element, text);
        break;
      }
    }
    element.id = `${p.name}-${name}`;
    element.dataset.page = p.name;
    element.dataset.control = name;
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    if (kind !== web.LABEL) {
      element.style.width = `${width}px`;
      element.style.height = `${height}px`;
    }
    if (kind === web.LABEL || kind === web.MEMO) {
      element.style.fontSize = `${pixels}px`;
      if (bold) element.style.fontWeight = 'bold';
      web.ink(element, ink);
    }
    if (web.focusable(c)) element.tabIndex = tabOrder >= 0 ? tabOrder + 1 : -1;
    element.opravitelnostControl = c.number;
    c.element = element;
    if (element.parentNode !== p.element) p.element.appendChild(element);
    p.controls.push(c.number);
    web.controls.push(c);
    return c.number;
  },

  web_control_remove__deps: ['$web'],
  web_control_remove: function(control) {
    const c = web.controls[control];
    c.element.remove();
    if (c.description) c.description.remove();
    if (web.pictureFiles) web.pictureFiles.delete(c.element);
    web.controls[control] = null;
  },

  web_control_set_visible__deps: ['$web'],
  web_control_set_visible: function(control, visible) {
    web.controls[control].element.hidden = !visible;
  },

  // Taken at once on a page the student sees; on a hidden page kept for
  // when it is shown again.
  web_control_focus__deps: ['$web'],
  web_control_focus: function(control) {
    const c = web.controls[control], p = web.pages[c.page];
    if (p.element.hidden) p.last = c;
    else web.focus(c);
  },

  web_control_focused__deps: ['$web'],
  web_control_focused: function(control) {
    const c = web.controls[control], p = web.pages[c.page];
    return (p.element.hidden ? p.last === c : document.activeElement === c.element) ? 1 : 0;
  },

  web_control_bring_to_front__deps: ['$web'],
  web_control_bring_to_front: function(control) {
    web.controls[control].element.style.zIndex = ++web.front;
  },

  web_control_click__deps: ['$web'],
  web_control_click: function(control) {
    web.controls[control].element.click();
  },

  web_control_checked__deps: ['$web'],
  web_control_checked: function(control) {
    return web.controls[control].element.checked ? 1 : 0;
  },

  web_control_set_checked__deps: ['$web'],
  web_control_set_checked: function(control, checked) {
    web.controls[control].element.checked = !!checked;
  },

  web_control_text__deps: ['$web'],
  web_control_text: function(control) {
    return web.string(web.controls[control].element.value);
  },

  // A label is read as its caption; a picture frame is an image named by
  // its alternative text; every other control by its name (or, without
  // one, its caption) and its description.
  web_control_spoken__deps: ['$web'],
  web_control_spoken: function(control, name, description) {
    const c = web.controls[control];
    name = UTF8ToString(name);
    if (c.kind === web.LABEL) return;
    if (c.kind === web.IMAGE) {
      c.element.alt = name;
      return;
    }
    if (name) c.element.setAttribute('aria-label', name);
    else c.element.removeAttribute('aria-label');
    web.describe(c, UTF8ToString(description));
  },

  web_control_caption__deps: ['$web'],
  web_control_caption: function(control, caption) {
    const c = web.controls[control];
    c.element.textContent = UTF8ToString(caption);
    if (web.facesReady) web.fitLabel(c);
  },

  web_decimal_separator__deps: ['$web'],
  web_decimal_separator: function() {
    const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return web.string(layout.decimalSeparator(languages[0]));
  },

  // The main page is the program's: what the student clicked, tapped or
  // pressed on its drawing before is handled now, in order, as if it came
  // now; a click on a page the student no longer sees by then is dropped,
  // as one queued on the desktop is. After the program's start, not
  // within it.
  web_started__deps: ['$web'],
  web_started: function() {
    if (typeof pageStart !== 'object') return;
    const kept = pageStart.live();
    if (!kept.length) return;
    Promise.resolve().then(() => {
      for (const element of kept) {
        const c = web.controlOf(element);
        if (c && web.pressable(c) && !web.pages[c.page].element.hidden && !c.element.hidden) _web_clicked(c.number);
      }
    });
  },

  web_schedule_rest_of_start__deps: ['$web'],
  web_schedule_rest_of_start: function(deadlineMs) {
    web.cancelLater();
    const inputs = ['keydown', 'pointerdown', 'mousedown', 'touchstart'];
    let afterFrame = 0;
    const once = () => {
      web.cancelLater();
      _web_rest_of_start();
    };
    // After the frame that shows the main page: a task queued from the
    // frame's own callback runs once the frame is out.
    const frame = window.requestAnimationFrame(() => {
      afterFrame = setTimeout(once, 0);
    });
    const deadline = setTimeout(once, deadlineMs);
    for (const type of inputs) window.addEventListener(type, once, true);
    web.cancelLater = () => {
      window.cancelAnimationFrame(frame);
      clearTimeout(afterFrame);
      clearTimeout(deadline);
      for (const type of inputs) window.removeEventListener(type, once, true);
      web.cancelLater = () => {};
    };
  },

  web_end__deps: ['$web'],
  web_end: function() {
    web.cancelLater();
    web.unlisten();
    const main = web.main();
    const end = document.getElementById('end');
    main.replaceChildren(end.content.cloneNode(true));
    const meta = document.querySelector('meta[name="viewport"]');
    if (meta) meta.content = 'width=device-width';
    window.scrollTo(0, 0);
    const again = main.querySelector('button');
    if (again) {
      again.addEventListener('click', () => window.location.reload());
      again.focus();
    }
  },
});
