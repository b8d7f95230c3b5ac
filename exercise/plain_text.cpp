/*
 * Trims and collapses ASCII white space byte by byte. UTF-8 characters pass through unchanged, and
 * non-ASCII spaces are not treated as blanks.
 */
#include "plain_text.h"

namespace exercise {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string trimmed(std::string_view text)
{
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string simplified(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Pending is set only after output exists, so leading blanks vanish, and trailing ones never
    // get written: "  a \n b " gives "a b".
    bool pending = false;
    for (const char c : text) {
        if (blank(c)) {
            pending = !out.empty();
            continue;
        }
        if (pending) out += ' ';
        pending = false;
        out += c;
    }
    return out;
}

}  // namespace exercise
