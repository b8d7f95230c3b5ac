// Raw DEFLATE (RFC 1951) unpacked, for the browsers that have no
// DecompressionStream to do it (Safari before 16.4, Firefox before 113):
// without it the program could not run there at all. Small and plain
// rather than fast: it unpacks the page's few hundred kilobytes once.
// inflateRaw(bytes) gives a Uint8Array, or throws on broken data.
var inflateRaw = (function() {
  var LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
    131, 163, 195, 227, 258];
  var LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
  var DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025,
    1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  var DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
    13, 13];
  // The order in which a dynamic block gives its code-length code's lengths.
  var ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  // A canonical Huffman code from its code lengths: how many codes of each
  // length, and the symbols in the order of their codes.
  function huffman(lengths) {
    var counts = new Uint16Array(16), offsets = new Uint16Array(16), symbols = new Uint16Array(lengths.length);
    for (var i = 0; i < lengths.length; ++i) counts[lengths[i]]++;
    counts[0] = 0;
    for (var length = 1; length < 15; ++length) offsets[length + 1] = offsets[length] + counts[length];
    for (var symbol = 0; symbol < lengths.length; ++symbol)
      if (lengths[symbol]) symbols[offsets[lengths[symbol]]++] = symbol;
    return { counts: counts, symbols: symbols };
  }

  var fixed = null;
  function fixedCodes() {
    if (!fixed) {
      var lengths = new Uint8Array(288);
      lengths.fill(8, 0, 144);
      lengths.fill(9, 144, 256);
      lengths.fill(7, 256, 280);
      lengths.fill(8, 280, 288);
      fixed = { literals: huffman(lengths), distances: huffman(new Uint8Array(30).fill(5)) };
    }
    return fixed;
  }

  return function inflateRaw(data) {
    var at = 0, bitBuffer = 0, bitCount = 0;
    var out = new Uint8Array(Math.max(1024, data.length * 4)), size = 0;

    function broken(why) { throw new Error('inflateRaw: ' + why); }
    function bits(count) {
      while (bitCount < count) {
        if (at >= data.length) broken('the data ends early');
        bitBuffer |= data[at++] << bitCount;
        bitCount += 8;
      }
      var value = bitBuffer & ((1 << count) - 1);
      bitBuffer >>>= count;
      bitCount -= count;
      return value;
    }
    function room(more) {
      if (size + more <= out.length) return;
      var larger = new Uint8Array(Math.max(out.length * 2, size + more));
      larger.set(out.subarray(0, size));
      out = larger;
    }
    // One symbol, a bit at a time: codes of one length are consecutive.
    function decode(code) {
      var value = 0, first = 0, index = 0;
      for (var length = 1; length < 16; ++length) {
        value |= bits(1);
        var count = code.counts[length];
        if (value - first < count) return code.symbols[index + value - first];
        index += count;
        first = (first + count) << 1;
        value <<= 1;
      }
      broken('a code that stands for nothing');
    }
    function stored() {
      bitBuffer = 0;
      bitCount = 0;
      if (at + 4 > data.length) broken('the data ends early');
      var length = data[at] | (data[at + 1] << 8), check = data[at + 2] | (data[at + 3] << 8);
      if (length !== (~check & 0xffff)) broken('a stored block whose length does not match');
      at += 4;
      if (at + length > data.length) broken('the data ends early');
      room(length);
      out.set(data.subarray(at, at + length), size);
      size += length;
      at += length;
    }
    function dynamicCodes() {
      var literalCount = bits(5) + 257, distanceCount = bits(5) + 1, lengthCount = bits(4) + 4;
      var lengths = new Uint8Array(19);
      for (var i = 0; i < lengthCount; ++i) lengths[ORDER[i]] = bits(3);
      var lengthCode = huffman(lengths);
      var all = new Uint8Array(literalCount + distanceCount);
      for (var n = 0; n < all.length;) {
        var symbol = decode(lengthCode), repeat = 0, value = 0;
        if (symbol < 16) {
          all[n++] = symbol;
          continue;
        }
        if (symbol === 16) {
          if (n === 0) broken('a repeat before any length');
          value = all[n - 1];
          repeat = 3 + bits(2);
        } else if (symbol === 17) {
          repeat = 3 + bits(3);
        } else {
          repeat = 11 + bits(7);
        }
        if (n + repeat > all.length) broken('more code lengths than codes');
        all.fill(value, n, n + repeat);
        n += repeat;
      }
      if (!all[256]) broken('no code for the end of a block');
      return { literals: huffman(all.subarray(0, literalCount)), distances: huffman(all.subarray(literalCount)) };
    }
    function compressed(codes) {
      for (;;) {
        var symbol = decode(codes.literals);
        if (symbol < 256) {
          room(1);
          out[size++] = symbol;
          continue;
        }
        if (symbol === 256) return;
        symbol -= 257;
        if (symbol >= 29) broken('a length that stands for nothing');
        var length = LENGTH_BASE[symbol] + bits(LENGTH_EXTRA[symbol]);
        var where = decode(codes.distances);
        if (where >= 30) broken('a distance that stands for nothing');
        var distance = DISTANCE_BASE[where] + bits(DISTANCE_EXTRA[where]);
        if (distance > size) broken('a distance back before the start');
        room(length);
        for (var k = 0; k < length; ++k, ++size) out[size] = out[size - distance];
      }
    }

    var last;
    do {
      last = bits(1);
      var type = bits(2);
      if (type === 0) stored();
      else if (type === 1) compressed(fixedCodes());
      else if (type === 2) compressed(dynamicCodes());
      else broken('a block of an unknown type');
    } while (!last);
    return out.slice(0, size);
  };
})();
