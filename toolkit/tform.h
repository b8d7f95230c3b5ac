#pragma once
// A page: a top-level window at its designed outer position and size, teal,
// with the page font, holding controls at fixed pixel positions. It is built
// from its control table; the page class then binds its named members and
// click handlers to the rows by name. Scroll bars appear when the window is
// smaller than the area its controls cover, and only where it is.
#include <QScrollArea>
#include <QScrollBar>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "control_table.h"

namespace toolkit {

using TObject = QObject;

class TForm : public QScrollArea {
    Q_OBJECT
public:
    TForm(const FormFrame& frame, std::span<const ControlRow> controls);

    // Shows the page, brings it to the front and activates it. The designed
    // geometry (moved and shrunk into a smaller screen's work area) is
    // applied only before the first show: a page the student moved or
    // resized comes back as it was left.
    void Show();
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    // Closing any page ends the program.
    void Close() { close(); }
    // A move between pages: this page is hidden first, then `target` shown.
    void MoveTo(TForm* target)
    {
        SetVisible(false);
        target->Show();
    }

    QWidget* control(std::string_view name) const;
    const std::vector<std::string>& boundNames() const { return bound_; }
    std::span<const ControlRow> controlTable() const { return table_; }
    QWidget* client() const { return widget(); }

protected:
    // Binds a named member to its row; a name missing from the table or bound
    // twice stops the program at once.
    template <class Control>
    void bind(Control*& member, std::string_view name)
    {
        member = checkedCast<Control>(claim(name), name);
    }
    template <class Control, class Form>
    void bind(Control*& member, std::string_view name, void (Form::*handler)(TObject*))
    {
        bind(member, name);
        Form* form = static_cast<Form*>(this);
        Control* sender = member;
        connect(member, &Control::clicked, this, [form, handler, sender] { (form->*handler)(sender); });
    }

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* claim(std::string_view name);
    template <class Control>
    static Control* checkedCast(QWidget* widget, std::string_view name)
    {
        auto* control = qobject_cast<Control*>(widget);
        if (!control) kindMismatch(name);
        return control;
    }
    [[noreturn]] static void kindMismatch(std::string_view name);
    QRect designedOuter() const;
    void applyDesignedGeometry();
    void followScreenChanges();
    void keepOnScreen();
    void build();
    void fitScrollBars();
    void keepHiddenBarAtItsEnd(QScrollBar* bar);

    FormFrame frame_;
    std::span<const ControlRow> table_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::vector<std::string> bound_;
    QWidget* firstInTabOrder_ = nullptr;
    bool shownBefore_ = false;
    bool frameSettled_ = false;
    QMargins assumedFrame_;
    QRect outer_;  // the outer rectangle the program last gave the page
    QRect seenOuter_;  // the outer rectangle last seen on the screen
    QPoint leadingMargin_;  // the empty page left of and above the controls
};

}  // namespace toolkit
