#pragma once
// What a screen reader says for a control: its accessible name and its
// description. Qt builds a control's accessibility object as soon as either
// is set, whether or not a screen reader runs: for two hundred controls,
// memory spent for nothing while none does. So the texts stay with the
// control and are handed to Qt when a screen reader turns accessibility on,
// and at once from then on.
#include <QString>

class QWidget;

namespace toolkit {

class Spoken {
public:
    // `widget` is the control itself, the one whose texts these are.
    explicit Spoken(QWidget* widget) : widget_(widget) {}
    virtual ~Spoken() = default;
    void SetSpokenName(const QString& name);
    void SetSpokenDescription(const QString& description);
    const QString& SpokenName() const { return name_; }
    const QString& SpokenDescription() const { return description_; }
    // Hands both texts to Qt.
    void Speak();

private:
    QWidget* widget_;
    QString name_;
    QString description_;
};

// From now on every control's texts go to Qt, those set so far at once:
// what the application does when a screen reader turns accessibility on.
void startSpeaking();
// Whether startSpeaking has been called.
bool speaking();

}  // namespace toolkit
