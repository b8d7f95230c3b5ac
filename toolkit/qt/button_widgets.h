#pragma once
// The widgets of the pressable controls: push button (TButton), check box
// (TCheckBox) and radio button (TRadioButton). Each hands every click, from
// the mouse, the keyboard, a screen reader or code, to its control
// (TControl::Clicked), and draws a focus ring that shows on teal.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "peers.h"

namespace toolkit {

// Enter and Space press it when it has the focus. Never a default button.
class ButtonWidget : public QPushButton, public ControlPeer {
    Q_OBJECT
public:
    ButtonWidget(QWidget* parent, TControl& button);
    QWidget* widget() override { return this; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A 17 x 17 box whose caption is never seen.
class CheckBoxWidget : public QCheckBox, public ControlPeer {
    Q_OBJECT
public:
    CheckBoxWidget(QWidget* parent, TControl& box);
    QWidget* widget() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A 17 x 17 radio mark, exclusive among the radio buttons of its page. The
// arrow keys move to the previous or next one and check it, as in any radio
// group.
class RadioButtonWidget : public QRadioButton, public ControlPeer {
    Q_OBJECT
public:
    RadioButtonWidget(QWidget* parent, TControl& radio);
    QWidget* widget() override { return this; }
    // Unchecks it, which an exclusive radio button does not let a click do.
    void uncheck();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit
