'use strict';
// The page's own DEFLATE decoder (toolkit/web/inflate.js), which runs the
// program where the browser has no DecompressionStream: everything node's
// zlib packs comes back byte for byte, and broken data is refused, never
// unpacked into something else or looped on.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const zlib = require('node:zlib');

const context = vm.createContext({ Uint8Array, Uint16Array, Math, Error });
vm.runInContext(fs.readFileSync(path.join(__dirname, '../../toolkit/web/inflate.js'), 'utf8'), context);
const inflateRaw = (bytes) => Buffer.from(context.inflateRaw(new Uint8Array(bytes)));

// A fixed pseudo-random sequence: the same bytes on every run.
function noise(length, seed) {
  const out = Buffer.alloc(length);
  let state = seed;
  for (let i = 0; i < length; ++i) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    out[i] = state >>> 24;
  }
  return out;
}
const text = Buffer.from('Střední doba obnovení provozuschopnosti = 19,9340 [hodin]; '.repeat(400));
const pictures = fs.readdirSync(path.join(__dirname, '../../pictures')).filter((f) => f.endsWith('.png')).sort()
  .map((f) => fs.readFileSync(path.join(__dirname, '../../pictures', f)));

describe('what zlib packs comes back whole', () => {
  const inputs = [
    ['nothing', Buffer.alloc(0)],
    ['one byte', Buffer.from([42])],
    ['text that repeats (long matches, far distances)', text],
    ['noise (literals only)', noise(70000, 7)],
    ['a run of one byte (a distance of one)', Buffer.alloc(100000, 0x61)],
    ['the pictures, one after another', Buffer.concat(pictures)],
  ];
  const ways = [
    ['stored blocks', { level: 0 }],
    ['fixed codes', { level: 6, strategy: zlib.constants.Z_FIXED }],
    ['dynamic codes, fast', { level: 1 }],
    ['dynamic codes, best', { level: 9 }],
    ['Huffman only', { level: 9, strategy: zlib.constants.Z_HUFFMAN_ONLY }],
    ['many small blocks', { level: 9, memLevel: 1 }],
  ];
  for (const [what, input] of inputs)
    for (const [way, options] of ways)
      it(`${what}, ${way}`, () => assert.ok(inflateRaw(zlib.deflateRawSync(input, options)).equals(input)));
});

describe('broken data is refused', () => {
  const packed = zlib.deflateRawSync(text, { level: 9 });
  const cases = [
    ['cut short', packed.subarray(0, packed.length >> 1), /ends early/],
    ['nothing at all', Buffer.alloc(0), /ends early/],
    ['a block of the reserved type', Buffer.from([0x07]), /unknown type/],
    ['a stored block whose length check is wrong', Buffer.from([0x01, 0x05, 0x00, 0x00, 0x00]), /does not match/],
    ['a stored block longer than the data', Buffer.from([0x01, 0x05, 0x00, 0xfa, 0xff, 0x61]), /ends early/],
    // A fixed block whose first code is a match: nothing to copy from yet.
    ['a distance before the start', Buffer.from([0x03, 0x02]), /before the start/],
  ];
  for (const [what, bytes, message] of cases)
    it(what, () => assert.throws(() => inflateRaw(bytes), message));
});
