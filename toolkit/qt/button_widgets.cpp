#include "button_widgets.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <optional>

#include "platform.h"

namespace toolkit {

namespace {

// The keys held down now: pressed, and not released since, while the
// program had the keyboard. A press of a key that is down already is that
// key repeating, whether the platform marks it so (Windows, X11 without
// XKB) or not (X11 with XKB's detectable auto-repeat marks none). Every key
// event passes a page's window once, on its way to the control with the
// focus, and is noted there.
class KeysDown : public QObject {
public:
    static KeysDown& instance()
    {
        static KeysDown* keys = [] {
            auto* made = new KeysDown(qApp);
            qApp->installEventFilter(made);
            // A release the program never saw (the keyboard went to another
            // program meanwhile) would leave its key down for good; so the
            // keys are forgotten once the program has been left. Not at
            // once: between one page hidden and the next one active, Windows
            // has no window of the program active for a moment, and a held
            // key's repeats would press the next page's button.
            made->forget_.setSingleShot(true);
            made->forget_.setInterval(kLeftAfterMs);
            connect(&made->forget_, &QTimer::timeout, made, [made] { made->down_.clear(); });
            connect(qApp, &QGuiApplication::applicationStateChanged, made, [made](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) made->forget_.stop();
                else if (!made->forget_.isActive()) made->forget_.start();
            });
            return made;
        }();
        return *keys;
    }
    // True while `event`, a press, is a held key's repeat. Where the window
    // system tells (X11), its word holds: a release that went elsewhere
    // leaves a key counted down here, and its next press would be lost.
    bool repeats(const QKeyEvent* event) const
    {
        if (event->isAutoRepeat()) return true;
        if (const std::optional<bool> told = pressRepeatsAHeldKey(*event)) return *told;
        return event == repeat_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (!watched->isWindowType() || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) {
            repeat_ = down_.contains(key->key()) ? key : nullptr;
            down_.insert(key->key());
        } else {
            repeat_ = nullptr;
            if (!key->isAutoRepeat()) down_.remove(key->key());
        }
        return false;
    }

private:
    using QObject::QObject;
    static constexpr int kLeftAfterMs = 500;
    QSet<int> down_;
    QTimer forget_;
    const QKeyEvent* repeat_ = nullptr;
};

// A key held down presses a button, or ticks a box, once.
bool heldKeyRepeats(const QKeyEvent* event) { return KeysDown::instance().repeats(event); }

// Screen readers see a check box or radio button as Qt's own, but their
// toggle is a click, as a student's: it runs the control's handler (Qt's own
// toggle changes the state and runs none).
class AccessibleToggle : public QAccessibleWidget {
public:
    AccessibleToggle(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != toggleAction()) QAccessibleWidget::doAction(action);
        else if (widget()->isEnabled()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* accessibleToggle(const QString& className, QObject* object)
{
    if (className == QLatin1String(CheckBoxWidget::staticMetaObject.className()))
        return new AccessibleToggle(static_cast<QAbstractButton*>(object), QAccessible::CheckBox);
    if (className == QLatin1String(RadioButtonWidget::staticMetaObject.className()))
        return new AccessibleToggle(static_cast<QAbstractButton*>(object), QAccessible::RadioButton);
    return nullptr;
}

// Every click reaches the control's handler through the face, which builds
// the pages still waiting first.
void handClicksTo(QAbstractButton* button, TControl& control)
{
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleToggle), true);
    (void)factoryInstalled;
    const ControlRow& row = control.Row();
    button->setObjectName(qs(row.name));
    button->setGeometry(row.left, row.top, row.width, row.height);
    QObject::connect(button, &QAbstractButton::clicked, button, [&control] { control.Clicked(); });
}

// The keyboard focus must be plain to see on teal, also on boxes that have no
// caption for the style to underline: a yellow ring around the control, or a
// dark dotted one inside a button's face.
void paintFocusRing(QWidget* widget, bool insideButtonFace)
{
    if (!widget->hasFocus()) return;
    QPainter painter(widget);
    if (insideButtonFace) {
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter.drawRect(widget->rect().adjusted(4, 4, -5, -5));
    } else {
        painter.setPen(QPen(QColor(255, 255, 0), 1));
        painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace

ButtonWidget::ButtonWidget(QWidget* parent, TControl& button)
    : QPushButton(qs(button.Row().text), parent), ControlPeer(button)
{
    handClicksTo(this, button);
    KeysDown::instance();
    setAutoDefault(false);
    setDefault(false);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter is Return (it comes marked as a keypad key).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!heldKeyRepeats(event)) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    paintFocusRing(this, true);
}

CheckBoxWidget::CheckBoxWidget(QWidget* parent, TControl& box) : QCheckBox(parent), ControlPeer(box)
{
    handClicksTo(this, box);
}

void CheckBoxWidget::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    paintFocusRing(this, false);
}

RadioButtonWidget::RadioButtonWidget(QWidget* parent, TControl& radio) : QRadioButton(parent), ControlPeer(radio)
{
    handClicksTo(this, radio);
    setAutoExclusive(true);
}

void RadioButtonWidget::uncheck()
{
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void RadioButtonWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
    const QList<RadioButtonWidget*> group = parentWidget()->findChildren<RadioButtonWidget*>(Qt::FindDirectChildrenOnly);
    if (step == 0 || group.size() < 2) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (heldKeyRepeats(event)) return;
    const auto count = group.size();
    RadioButtonWidget* next = group[(group.indexOf(this) + step + count) % count];
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

void RadioButtonWidget::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    paintFocusRing(this, false);
}

}  // namespace toolkit
