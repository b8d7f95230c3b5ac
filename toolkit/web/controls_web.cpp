// The controls as HTML elements (elements.js makes them): a label is a
// span, a button a <button>, check boxes and radio buttons <input>s, a task
// box a <textarea>, a picture frame an <img>.
#include <cstdlib>
#include <string>
#include <vector>

#include "backend.h"
#include "peers.h"
#include "tform.h"

namespace toolkit {

namespace {

// The control of each element number, for the events elements.js hands back.
std::vector<TControl*>& byElement()
{
    static std::vector<TControl*> controls;
    return controls;
}

Ink resolved(Ink ink, const TForm& page) { return ink == Ink::PageFont ? page.Frame().fontInk : ink; }

std::string owned(char* text)
{
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

}  // namespace

void ControlPeerDeleter::operator()(ControlPeer* peer) const
{
    if (!peer) return;
    web_control_remove(peer->element);
    if (peer->element < static_cast<int>(byElement().size())) byElement()[peer->element] = nullptr;
    delete peer;
}

namespace backend {

std::unique_ptr<ControlPeer, ControlPeerDeleter> makeControlPeer(TControl& control)
{
    const ControlRow& row = control.Row();
    const std::string name(row.name);
    const std::string text(row.text);
    const int element = web_control_make(control.Page().peer().element, static_cast<int>(row.kind), name.c_str(), row.left,
                                         row.top, row.width, row.height, text.c_str(), row.font.pixels, row.font.bold,
                                         static_cast<int>(resolved(row.font.ink, control.Page())), row.tabOrder);
    auto& controls = byElement();
    if (element >= static_cast<int>(controls.size())) controls.resize(element + 1, nullptr);
    controls[element] = &control;
    return std::unique_ptr<ControlPeer, ControlPeerDeleter>(new ControlPeer(element, control));
}

void spokenChanged(TControl& control)
{
    web_control_spoken(control.peer().element, control.SpokenName().c_str(), control.SpokenDescription().c_str());
}

void captionChanged(TLabel& label) { web_control_caption(label.peer().element, label.Caption().c_str()); }

}  // namespace backend

bool TControl::Visible() const { return peer_->visible; }

void TControl::SetVisible(bool visible)
{
    if (peer_->visible == visible) return;
    peer_->visible = visible;
    web_control_set_visible(peer_->element, visible);
}

void TControl::SetFocus() { web_control_focus(peer_->element); }

bool TControl::Focused() const { return web_control_focused(peer_->element) != 0; }

void TControl::BringToFront() { web_control_bring_to_front(peer_->element); }

// Buttons and boxes are pressed as the browser presses them, which toggles
// a box and then reports the click (web_clicked); the other kinds have no
// press of their own.
void TControl::Click()
{
    switch (row_.kind) {
    case Kind::Button:
    case Kind::CheckBox:
    case Kind::RadioButton: web_control_click(peer_->element); break;
    case Kind::Label:
    case Kind::Memo:
    case Kind::Image: Clicked(); break;
    }
}

bool TCheckBox::Checked() const { return web_control_checked(peer().element) != 0; }

void TCheckBox::SetChecked(bool checked) { web_control_set_checked(peer().element, checked); }

bool TRadioButton::Checked() const { return web_control_checked(peer().element) != 0; }

void TRadioButton::SetChecked(bool checked) { web_control_set_checked(peer().element, checked); }

std::string TMemo::Text() const { return owned(web_control_text(peer().element)); }

std::string regionalDecimalSeparator()
{
    const std::string separator = owned(web_decimal_separator());
    return separator.empty() ? "." : separator;
}

}  // namespace toolkit

extern "C" void web_clicked(int element)
{
    const auto& controls = toolkit::byElement();
    if (element >= 0 && element < static_cast<int>(controls.size()) && controls[element]) controls[element]->Clicked();
}
