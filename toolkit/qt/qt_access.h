#pragma once
// For the tests and benchmarks only: the Qt side of the face's controls,
// pages and application, to drive and inspect them as Qt sees them. The
// program's own pages never include this.
#include <QIcon>
#include <QString>

#include "../controls.h"
#include "../tapplication.h"
#include "../tform.h"
#include "application_peer.h"
#include "button_widgets.h"
#include "form_window.h"
#include "label_widget.h"
#include "memo_widget.h"
#include "palette.h"
#include "picture_frame.h"
#include "program_icon.h"
#include "spoken.h"

namespace toolkit::qt {

// The widget of a control, as its own kind where the control's kind is known.
inline QWidget* widget(const TControl& control) { return widgetOf(control); }
inline LabelWidget* widget(const TLabel& label) { return &static_cast<LabelWidget&>(label.peer()); }
inline ButtonWidget* widget(const TButton& button) { return &static_cast<ButtonWidget&>(button.peer()); }
inline CheckBoxWidget* widget(const TCheckBox& box) { return &static_cast<CheckBoxWidget&>(box.peer()); }
inline RadioButtonWidget* widget(const TRadioButton& radio) { return &static_cast<RadioButtonWidget&>(radio.peer()); }
inline MemoWidget* widget(const TMemo& memo) { return &static_cast<MemoWidget&>(memo.peer()); }
inline PictureWidget* widget(const TImage& image) { return &static_cast<PictureWidget&>(image.peer()); }
template <class Control>
auto* widget(const Control* control)
{
    return widget(*control);
}

// The window of a page.
inline FormWindow* window(const TForm& form) { return &windowOf(form); }
inline FormWindow* window(const TForm* form) { return &windowOf(*form); }

// The control whose widget `widget` is, or null.
inline TControl* controlOf(QWidget* widget)
{
    auto* peer = dynamic_cast<ControlPeer*>(widget);
    return peer ? &peer->control() : nullptr;
}

}  // namespace toolkit::qt
