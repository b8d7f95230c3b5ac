// The controls on Qt: each is a widget of its kind on its page's client
// area, which is also the control's peer.
#include <QWidget>

#include "../backend.h"
#include "button_widgets.h"
#include "form_window.h"
#include "label_widget.h"
#include "memo_widget.h"
#include "picture_frame.h"
#include "spoken.h"

namespace toolkit {

void ControlPeerDeleter::operator()(ControlPeer* peer) const { delete peer; }

namespace backend {

// Called while the control is still being made: only its row, and not its
// own kind's members, may be read here.
std::unique_ptr<ControlPeer, ControlPeerDeleter> makeControlPeer(TControl& control)
{
    FormWindow& window = windowOf(control.Page());
    QWidget* area = window.client();
    const Ink pageInk = control.Page().Frame().fontInk;
    ControlPeer* peer = nullptr;
    switch (control.Row().kind) {
    case Kind::Label: peer = new LabelWidget(area, control, pageInk); break;
    case Kind::Button: peer = new ButtonWidget(area, control); break;
    case Kind::CheckBox: peer = new CheckBoxWidget(area, control); break;
    case Kind::RadioButton: peer = new RadioButtonWidget(area, control); break;
    case Kind::Memo: peer = new MemoWidget(area, control, pageInk); break;
    case Kind::Image: peer = new PictureWidget(area, control); break;
    }
    return std::unique_ptr<ControlPeer, ControlPeerDeleter>(peer);
}

void spokenChanged(TControl& control) { spokenTextsChanged(control.peer()); }

void captionChanged(TLabel& label) { static_cast<LabelWidget&>(label.peer()).setText(qs(label.Caption())); }

}  // namespace backend

bool TControl::Visible() const { return !widgetOf(*this)->isHidden(); }

void TControl::SetVisible(bool visible) { widgetOf(*this)->setVisible(visible); }

// Qt keeps the focus asked for on a hidden page for when the page is shown.
void TControl::SetFocus() { widgetOf(*this)->setFocus(Qt::OtherFocusReason); }

bool TControl::Focused() const
{
    QWidget* widget = widgetOf(*this);
    return widget->window()->focusWidget() == widget;
}

void TControl::BringToFront() { widgetOf(*this)->raise(); }

void TControl::Click()
{
    if (auto* button = qobject_cast<QAbstractButton*>(widgetOf(*this))) button->click();
}

bool TCheckBox::Checked() const { return static_cast<CheckBoxWidget&>(peer()).isChecked(); }

void TCheckBox::SetChecked(bool checked) { static_cast<CheckBoxWidget&>(peer()).setChecked(checked); }

bool TRadioButton::Checked() const { return static_cast<RadioButtonWidget&>(peer()).isChecked(); }

void TRadioButton::SetChecked(bool checked)
{
    auto& radio = static_cast<RadioButtonWidget&>(peer());
    if (checked) radio.setChecked(true);
    else if (radio.isChecked()) radio.uncheck();
}

std::string TMemo::Text() const { return utf8(static_cast<MemoWidget&>(peer()).toPlainText()); }

}  // namespace toolkit
