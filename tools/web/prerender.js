'use strict';
// The main page as the program first draws it, as HTML, for the page to
// show before the program has started: the program itself runs here, in
// node, on a small stand-in for the document that keeps what the
// elements are made of, and the first page it shows is written out.
//
//   node prerender.js ASSETS_JSON LAYOUT_JS PROGRAM_JS BINARY > fragment.html
// BINARY is the program's WebAssembly as the page carries it (base64 of
// its DEFLATE), unpacked here as the page unpacks it.
const fs = require('node:fs');
const vm = require('node:vm');
const zlib = require('node:zlib');

const [assetsFile, layoutFile, programFile, binaryFile] = process.argv.slice(2);

const kebab = (name) => name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');
const VOID = new Set(['img', 'input', 'meta', 'link', 'br']);

class Element {
  constructor(tag, document) {
    this.tagName = tag.toUpperCase();
    this.ownerDocument = document;
    this.attributes = new Map();
    this.children = [];
    this.parent = null;
    this.text = '';
    this.checked = false;
    const styles = new Map();
    this.styles = styles;
    this.style = new Proxy({}, {
      set(_, name, value) {
        if (value === '' || value === null) styles.delete(kebab(name));
        else styles.set(kebab(name), String(value));
        return true;
      },
      get(_, name) {
        return styles.get(kebab(String(name))) || '';
      },
    });
    const element = this;
    this.dataset = new Proxy({}, {
      set(_, name, value) {
        element.setAttribute(`data-${kebab(name)}`, value);
        return true;
      },
      get(_, name) {
        return element.getAttribute(`data-${kebab(String(name))}`) ?? undefined;
      },
    });
  }
  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.has(name) ? this.attributes.get(name) : null; }
  removeAttribute(name) { this.attributes.delete(name); }
  hasAttribute(name) { return this.attributes.has(name); }
  appendChild(child) {
    child.remove();
    child.parent = this;
    this.children.push(child);
    return child;
  }
  append(...children) { for (const child of children) this.appendChild(child); }
  prepend(child) {
    child.remove();
    child.parent = this;
    this.children.unshift(child);
  }
  remove() {
    if (!this.parent) return;
    this.parent.children.splice(this.parent.children.indexOf(this), 1);
    this.parent = null;
  }
  replaceWith(other) {
    const parent = this.parent;
    if (!parent) return;
    other.remove();
    parent.children[parent.children.indexOf(this)] = other;
    other.parent = parent;
    this.parent = null;
  }
  replaceChildren(...children) {
    for (const child of [...this.children]) child.remove();
    this.append(...children);
  }
  addEventListener() {}
  removeEventListener() {}
  focus() { this.ownerDocument.activeElement = this; }
  setSelectionRange() {}
  click() {}
  getBoundingClientRect() { return { left: 0, top: 0, right: 0, bottom: 0, width: 0, height: 0 }; }
  get textContent() { return this.text + this.children.map((c) => c.textContent).join(''); }
  set textContent(text) {
    this.children = [];
    this.text = String(text);
  }
  get value() { return this.text; }
  set value(text) { this.text = String(text); }
  cloneNode() { return new Element(this.tagName, this.ownerDocument); }
  querySelector() { return null; }
  html() {
    const tag = this.tagName.toLowerCase();
    const attributes = [...this.attributes].map(([name, value]) => ` ${name}="${escapeAttribute(value)}"`);
    if (this.styles.size) attributes.push(` style="${escapeAttribute([...this.styles].map(([n, v]) => `${n}: ${v}`).join('; '))}"`);
    if (VOID.has(tag)) return `<${tag}${attributes.join('')}>`;
    return `<${tag}${attributes.join('')}>${escapeText(this.text)}${this.children.map((c) => c.html()).join('')}</${tag}>`;
  }
}

// The properties the program sets, kept as the attributes they stand for.
for (const [property, attribute] of [['id', 'id'], ['className', 'class'], ['type', 'type'], ['name', 'name'],
  ['alt', 'alt'], ['src', 'src'], ['srcset', 'srcset'], ['tabIndex', 'tabindex']]) {
  Object.defineProperty(Element.prototype, property, {
    get() { return this.getAttribute(attribute) ?? ''; },
    set(value) { this.setAttribute(attribute, value); },
  });
}
for (const [property, attribute, shown] of [['hidden', 'hidden', ''], ['draggable', 'draggable', 'true'],
  ['spellcheck', 'spellcheck', 'true']]) {
  Object.defineProperty(Element.prototype, property, {
    get() { return this.hasAttribute(attribute) ? this.getAttribute(attribute) !== 'false' : false; },
    set(value) {
      if (property === 'hidden') {
        if (value) this.setAttribute(attribute, shown);
        else this.removeAttribute(attribute);
      } else {
        this.setAttribute(attribute, value ? 'true' : 'false');
      }
    },
  });
}

const document = { activeElement: null };
const main = new Element('main', document);
const viewport = { content: 'width=device-width' };
Object.assign(document, {
  createElement: (tag) => new Element(tag, document),
  querySelector: (selector) => (selector === 'main' ? main : selector.startsWith('meta') ? viewport : null),
  getElementById: () => null,
  addEventListener() {},
  removeEventListener() {},
  documentElement: { clientWidth: 1280, clientHeight: 800 },
  fonts: { load: () => new Promise(() => {}) },  // nothing is measured here
});

const later = [];
const window = {
  document,
  navigator: { language: 'cs', languages: ['cs'] },
  location: { protocol: 'file:', reload() {} },
  visualViewport: { width: 1280, height: 800 },
  innerWidth: 1280,
  innerHeight: 800,
  scrollX: 0,
  scrollY: 0,
  scrollTo() {},
  addEventListener() {},
  removeEventListener() {},
  matchMedia: () => ({ matches: false, addEventListener() {}, removeEventListener() {} }),
  // The pages after the first are made after its first frame: not here.
  requestAnimationFrame: () => 0,
  cancelAnimationFrame() {},
  setTimeout: (callback, delay) => (later.push(callback), later.length),
  clearTimeout() {},
  HTMLButtonElement: class {},
  performance: { now: () => 0 },
  console,
  WebAssembly,
  TextDecoder,
  Intl,
  atob,
  Promise,
};
window.window = window;
window.self = window;
const context = vm.createContext(window);
// Every picture is at hand here (the page has the later pages' ones later).
vm.runInContext(`var pageAssets = ${fs.readFileSync(assetsFile, 'utf8')};
pageAssets.picture = (name, use) => { if (pageAssets.pictures[name]) use(pageAssets.pictures[name]); };`, context);
vm.runInContext(fs.readFileSync(layoutFile, 'utf8'), context);
context.wasmBinary = new Uint8Array(zlib.inflateRawSync(Buffer.from(fs.readFileSync(binaryFile, 'ascii'), 'base64')));
vm.runInContext('var Module = { wasmBinary };', context);
vm.runInContext(fs.readFileSync(programFile, 'utf8'), context);

// The page as the program made it, which the program takes over as it
// starts (elements.js): names, descriptions, tab order and all, the
// control the program focuses focused from the first paint.
function drawn(page) {
  page.setAttribute('data-drawn', page.getAttribute('data-page'));
  if (document.activeElement) document.activeElement.setAttribute('autofocus', '');
  return page;
}

// The program starts once its WebAssembly is compiled, which node does in
// the background; its first page is then shown.
const deadline = Date.now() + 20000;
(function written() {
  const shown = main.children.find((page) => page.tagName === 'SECTION' && !page.hidden);
  if (shown) {
    process.stdout.write(drawn(shown).html());
    return;
  }
  if (Date.now() > deadline) {
    process.stderr.write('prerender.js: the program showed no page\n');
    process.exit(1);
  }
  setTimeout(written, 10);
})();
