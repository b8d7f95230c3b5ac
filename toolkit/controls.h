#pragma once
// The controls of a page as the pages see them. Each is made from its row of
// the page's control table and stands for the platform's own control, which
// its back end makes (a Qt widget on the desktop, an HTML element in the
// browser); this header knows neither. A control's click handler runs for a
// student's click (mouse, touch, Space, or Enter on a button, a screen
// reader's press) and for Click() from code, never when code sets its state.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "control_table.h"

namespace toolkit {

class TForm;
class ControlPeer;  // the back end's own control
struct ControlPeerDeleter {
    void operator()(ControlPeer* peer) const;  // defined by the back end
};

// What a handler receives as its sender.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TControl : public TObject {
public:
    TControl(TForm& page, const ControlRow& row);
    ~TControl() override;

    const ControlRow& Row() const { return row_; }
    std::string_view Name() const { return row_.name; }
    TForm& Page() const { return page_; }

    // The control's own visibility: a visible control shows while its page does.
    bool Visible() const;
    void SetVisible(bool visible);
    // The keyboard focus within its page: taken at once on a page the
    // student sees, and kept for when a hidden page is shown again.
    void SetFocus();
    bool Focused() const;
    // Drawn above the controls it overlaps.
    void BringToFront();

    // What a screen reader says for the control: its name and description.
    void SetSpokenName(std::string name);
    void SetSpokenDescription(std::string description);
    const std::string& SpokenName() const { return spokenName_; }
    const std::string& SpokenDescription() const { return spokenDescription_; }

    // The handler of a click; the page binds it (TForm::bind).
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // Presses the control as a student's click does: a check box or radio
    // button changes its state, then the handler runs.
    void Click();
    // Back ends call this once a click has happened, whatever its path. The
    // pages still waiting to be created are created first, so that every
    // page exists when a handler runs.
    void Clicked();

    ControlPeer& peer() const { return *peer_; }

private:
    const ControlRow& row_;
    TForm& page_;
    std::string spokenName_;
    std::string spokenDescription_;
    std::function<void()> onClick_;
    std::unique_ptr<ControlPeer, ControlPeerDeleter> peer_;
};

// One line of static text, opaque in the page colour, sized to its text from
// its left and top edges. A tab advances to the next stop, every eight
// average character widths of the label's font. Where the caption runs wider
// in the page face than its designed box and into the next label on its
// line, its letters are set a little closer (at most half a pixel each).
// Screen readers read it as static text.
class TLabel : public TControl {
public:
    TLabel(TForm& page, const ControlRow& row);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

private:
    std::string caption_;
};

// A push button; Enter and Space press it while it has the focus, once per
// key press, however long the key is held. Never a default button.
class TButton : public TControl {
public:
    using TControl::TControl;
};

// A 17 x 17 box whose caption is never seen.
class TCheckBox : public TControl {
public:
    using TControl::TControl;
    bool Checked() const;
    void SetChecked(bool checked);  // runs no handler
};

// A 17 x 17 radio mark, exclusive among the radio buttons of its page. The
// keyboard reaches the group at its checked button (the first while none is);
// the arrow keys move within it and check, as in any radio group.
class TRadioButton : public TControl {
public:
    using TControl::TControl;
    bool Checked() const;
    void SetChecked(bool checked);  // runs no handler
};

// A bordered, editable multi-line box with word wrap and no scroll bars,
// showing whole rows only. Enter starts a new row; Tab and Shift+Tab move
// the focus. Only text is ever pasted or dropped in.
class TMemo : public TControl {
public:
    using TControl::TControl;
    std::string Text() const;
};

// A picture frame: its picture (the row's text names it) at its own size,
// its top-left pixel on the frame's, never scaled or centred; cut where the
// frame is smaller, the page showing where it is larger. Screen readers see
// a graphic, named by the page after what its picture shows.
class TImage : public TControl {
public:
    using TControl::TControl;
    std::string_view PictureId() const { return Row().text; }
};

}  // namespace toolkit
