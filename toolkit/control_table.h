#pragma once
// A page's layout as data: one row per control, the way a page designer
// writes it down. Pages keep their table at the top of their source file;
// TForm builds the controls from it, and the page binds its named members
// and handlers to the rows by name.
#include <span>
#include <string_view>

namespace toolkit {

enum class Kind { Label, Button, CheckBox, RadioButton, Memo, Image };

// Text colours of the pages. PageFont is the page's own font colour (the
// system's button-text colour on the main page, window-text elsewhere);
// ButtonText, WindowText and Window are the system's colours of those names.
enum class Ink { PageFont, White, Yellow, Lime, Red, ButtonText, WindowText, Window };

struct Font {
    int pixels = 11;  // character (em) height at 96 pixels per inch
    bool bold = false;
    Ink ink = Ink::PageFont;
};

inline constexpr Font kPageFont{};
inline constexpr int kNoTab = -1;

struct ControlRow {
    std::string_view name;
    Kind kind;
    int left, top, width, height;
    std::string_view text;  // caption, label text, memo rows split by '\n', or a picture identifier
    Font font = kPageFont;
    int tabOrder = kNoTab;
};

// Title, outer position and outer size of a page (frame and title bar included).
struct FormFrame {
    std::string_view title;
    int left, top, width, height;
    Ink fontInk;  // what Ink::PageFont means on this page
};

}  // namespace toolkit
