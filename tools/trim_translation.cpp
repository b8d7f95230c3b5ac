// trim-translation: copies a Qt translation (.qm) with the messages of the
// named contexts only, so that the program carries just the Qt texts its own
// controls can show, not those of dialogs, databases and networks it never
// uses:
//   trim-translation IN.qm OUT.qm CONTEXT...
//
// A .qm file is a 16-byte magic number and then blocks, each a tag byte, a
// 32-bit big-endian length and the data. The messages block holds one message
// after another, each a run of tagged fields closed by an end tag; the hashes
// block holds (hash of the source text, offset of the message) pairs in hash
// order. Kept messages are copied byte for byte, and each hash entry of a
// kept message is copied with the message's new offset, so the order stays.
// The optional contexts block, a quick index of the contexts present, is left
// out; without it every lookup goes through the hashes. Any other block is
// copied as it is. Anything not understood stops the tool with status 1.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : unsigned char { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69 };
enum Field : unsigned char { End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8 };

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "trim-translation: %s\n", why.c_str());
    std::exit(1);
}

std::uint32_t read32(const Bytes& data, std::size_t at)
{
    if (at + 4 > data.size()) fail("the file ends inside a length");
    return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 | std::uint32_t(data[at + 2]) << 8 |
           std::uint32_t(data[at + 3]);
}

void append32(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The end of the message starting at `at` in the messages block, and its context.
std::size_t messageEnd(const Bytes& messages, std::size_t at, std::string& context)
{
    context.clear();
    for (;;) {
        if (at >= messages.size()) fail("a message runs past its block");
        const unsigned char field = messages[at++];
        switch (field) {
        case End: return at;
        case Obsolete1: at += 4; break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            const std::uint32_t length = read32(messages, at);
            at += 4;
            if (length == 0xffffffffu) break;  // a null text
            if (at + length > messages.size()) fail("a text runs past its block");
            if (field == Context) context.assign(messages.begin() + at, messages.begin() + at + length);
            at += length;
            break;
        }
        default: fail("unknown field " + std::to_string(field) + " in a message");
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: trim-translation IN.qm OUT.qm CONTEXT...\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) fail(std::string("cannot read ") + argv[1]);
    if (file.size() < 16 || !std::equal(std::begin(kMagic), std::end(kMagic), file.begin()))
        fail(std::string(argv[1]) + " is not a Qt translation");
    const std::set<std::string> wanted(argv + 3, argv + argc);

    std::vector<std::pair<unsigned char, Bytes>> blocks;
    for (std::size_t at = 16; at < file.size();) {
        const unsigned char tag = file[at];
        const std::uint32_t length = read32(file, at + 1);
        if (at + 5 + length > file.size()) fail("a block runs past the file");
        blocks.emplace_back(tag, Bytes(file.begin() + at + 5, file.begin() + at + 5 + length));
        at += 5 + length;
    }
    const Bytes* messages = nullptr;
    const Bytes* hashes = nullptr;
    for (const auto& [tag, data] : blocks) {
        if (tag == Messages) messages = &data;
        if (tag == Hashes) hashes = &data;
    }
    if (!messages || !hashes || hashes->size() % 8 != 0) fail("no messages or no hashes");

    Bytes keptMessages;
    std::map<std::uint32_t, std::uint32_t> newOffset;  // of each kept message, by its old offset
    std::set<std::string> found;
    for (std::size_t at = 0; at < messages->size();) {
        std::string context;
        const std::size_t end = messageEnd(*messages, at, context);
        if (wanted.count(context)) {
            found.insert(context);
            newOffset[static_cast<std::uint32_t>(at)] = static_cast<std::uint32_t>(keptMessages.size());
            keptMessages.insert(keptMessages.end(), messages->begin() + at, messages->begin() + end);
        }
        at = end;
    }
    for (const std::string& context : wanted)
        if (!found.count(context)) fail("no message of context " + context + " in " + argv[1]);
    Bytes keptHashes;
    for (std::size_t at = 0; at < hashes->size(); at += 8) {
        const auto kept = newOffset.find(read32(*hashes, at + 4));
        if (kept == newOffset.end()) continue;
        append32(keptHashes, read32(*hashes, at));
        append32(keptHashes, kept->second);
    }

    Bytes out(std::begin(kMagic), std::end(kMagic));
    for (const auto& [tag, data] : blocks) {
        if (tag == Contexts) continue;
        const Bytes& body = tag == Messages ? keptMessages : tag == Hashes ? keptHashes : data;
        out.push_back(tag);
        append32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    std::ofstream write(argv[2], std::ios::binary | std::ios::trunc);
    write.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!write) fail(std::string("cannot write ") + argv[2]);
    return 0;
}
