#pragma once
// Texts as a screen reader is given them.
#include <string>
#include <string_view>

namespace exercise {

// `text` without its leading and trailing white space, every run of white
// space inside it (blanks, tabs, line breaks) one blank.
std::string simplified(std::string_view text);
// `text` without its leading and trailing white space.
std::string trimmed(std::string_view text);

}  // namespace exercise
