#pragma once
// A page: a top-level window at its designed outer position and size, teal,
// with the page font, holding controls at fixed pixel positions. It is built
// from its control table; the page class then binds its named members and
// click handlers to the rows by name. Scroll bars appear when the window is
// smaller than the area its controls cover, and only where it is.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "control_table.h"
#include "controls.h"

namespace toolkit {

class FormPeer;  // the back end's own window
struct FormPeerDeleter {
    void operator()(FormPeer* peer) const;  // defined by the back end
};

class TForm : public TObject {
public:
    TForm(const FormFrame& frame, std::span<const ControlRow> controls);
    ~TForm() override;

    // Shows the page, brings it to the front and activates it. The designed
    // geometry (moved and shrunk into a smaller screen's work area) is
    // applied only before the first show: a page the student moved, resized
    // or maximised comes back as it was left, with the control that had the
    // focus.
    void Show();
    bool Visible() const;
    void SetVisible(bool visible);
    // Closing the main page ends the program.
    void Close();
    // A move between pages: this page is hidden first, then `target` shown.
    void MoveTo(TForm* target);

    const FormFrame& Frame() const { return frame_; }
    std::span<const ControlRow> controlTable() const { return table_; }
    // The control of a row by its name, or null.
    TControl* control(std::string_view name) const;
    // The controls in the order of the table.
    const std::vector<std::unique_ptr<TControl>>& controls() const { return controls_; }
    const std::vector<std::string>& boundNames() const { return bound_; }

    // Scrolls the page's view as little as brings the controls into it,
    // their left and top edges first; a view that shows them stays.
    void ShowInView(std::span<const TControl* const> controls);

    // The task a page sets the student (an exercise page: its exercise) and
    // whether it is done (solved). A page that sets one says so from its
    // construction on, whenever its state may have changed; a page that
    // never calls SetTaskDone sets none. Nothing on the page changes, in
    // any back end: a change (and the first call) is only passed to the
    // application's task observer (TApplication::SetTaskObserver). The
    // browser's back end sets one, which reports the student's progress to
    // a course's learning management system the page runs in
    // (toolkit/web/lms.js); the Qt back end and the state-only one set
    // none, and there nothing at all happens.
    void SetTaskDone(bool done);
    bool HasTask() const { return hasTask_; }
    bool TaskDone() const { return taskDone_; }

    FormPeer& peer() const { return *peer_; }

protected:
    // Binds a named member to its row; a name missing from the table, bound
    // twice or of another kind stops the program at once.
    template <class Control>
    void bind(Control*& member, std::string_view name)
    {
        member = dynamic_cast<Control*>(&claim(name));
        if (!member) kindMismatch(name);
    }
    template <class Control, class Form>
    void bind(Control*& member, std::string_view name, void (Form::*handler)(TObject*))
    {
        bind(member, name);
        Form* form = static_cast<Form*>(this);
        Control* sender = member;
        member->SetOnClick([form, handler, sender] { (form->*handler)(sender); });
    }

private:
    TControl& claim(std::string_view name);
    [[noreturn]] void kindMismatch(std::string_view name) const;

    FormFrame frame_;
    std::span<const ControlRow> table_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::map<std::string, TControl*, std::less<>> byName_;
    std::vector<std::string> bound_;
    std::unique_ptr<FormPeer, FormPeerDeleter> peer_;
    bool hasTask_ = false;
    bool taskDone_ = false;
};

}  // namespace toolkit
