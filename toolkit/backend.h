#pragma once
// What a back end provides to the face (controls.h, tform.h, tapplication.h).
// The pages never include this; each back end (toolkit/qt/, toolkit/web/)
// includes it and defines, for its platform:
//
// - the peers and their deleters (ControlPeerDeleter, FormPeerDeleter,
//   ApplicationPeerDeleter) and the three factories below;
// - TControl: Visible, SetVisible, SetFocus, Focused, BringToFront, Click;
//   TCheckBox and TRadioButton: Checked, SetChecked; TMemo: Text;
// - TForm: Show, Visible, SetVisible, Close, ShowInView;
// - TApplication: Initialize, ShowMainForm, Run (where its loop ends, it
//   destroys the pages before it returns), Terminate;
//   regionalDecimalSeparator. Its constructors and destructor are the
//   face's: they make and drop the application peer.
//
// The face itself (toolkit/*.cpp) holds what both share: the table, binding
// by name, the spoken texts, the order of page creation, the click path.
#include <memory>

#include "controls.h"
#include "tapplication.h"
#include "tform.h"

namespace toolkit::backend {

// The window of a page, made before its controls.
std::unique_ptr<FormPeer, FormPeerDeleter> makeFormPeer(TForm& form);
// A control's own platform control, made in table order.
std::unique_ptr<ControlPeer, ControlPeerDeleter> makeControlPeer(TControl& control);
// Every control of the page is made: tab order, sizes, scroll area.
void formBuilt(TForm& form);
// A control's spoken texts or a label's caption have changed.
void spokenChanged(TControl& control);
void captionChanged(TLabel& label);

std::unique_ptr<ApplicationPeer, ApplicationPeerDeleter> makeApplicationPeer(TApplication& application, int argc,
                                                                             char** argv);
// Runs `create` (which creates the pages still waiting) as the platform
// wants pages created after the first frame.
void createLaterForms(TApplication& application, const std::function<void()>& create);

}  // namespace toolkit::backend
