#pragma once
// What a screen reader says for a control: its accessible name and its
// description, which the face keeps (TControl::SpokenName). Qt builds a
// control's accessibility object as soon as either is set, whether or not a
// screen reader runs: for two hundred controls, memory spent for nothing
// while none does. So the texts are handed to Qt when a screen reader turns
// accessibility on, and at once from then on.
namespace toolkit {

class ControlPeer;

// Hands the control's texts to Qt, once speaking has started.
void spokenTextsChanged(ControlPeer& peer);
// From now on every control's texts go to Qt, those set so far at once:
// what the application does when a screen reader turns accessibility on.
void startSpeaking();
// Whether startSpeaking has been called.
bool speaking();

}  // namespace toolkit
