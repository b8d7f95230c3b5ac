#include "tapplication.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <QWidget>

#include "palette.h"
#include "platform.h"
#include "spoken.h"
#include "tform.h"

namespace toolkit {

TApplication* Application = nullptr;

std::string regionalDecimalSeparator()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt reads these once per process; read them again so a change while the
    // program runs takes effect, in the same order of precedence.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            const QString point = QLocale(name).decimalPoint();
            return point.isEmpty() ? std::string(".") : point.toStdString();
        }
    }
    return ".";
#else
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? std::string(".") : point.toStdString();
#endif
}

TApplication::TApplication() { Application = this; }

TApplication::~TApplication()
{
    if (listening_) QAccessible::removeActivationObserver(this);
}

void TApplication::accessibilityActiveChanged(bool active)
{
    if (active) startSpeaking();
}

// Asking whether accessibility is on wakes Qt's link to the screen readers,
// so it is asked only once the main window's first frame is out.
void TApplication::listenForScreenReaders()
{
    if (listening_) return;
    listening_ = true;
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) startSpeaking();
}

void TApplication::Initialize()
{
    qApp->setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    loadFonts();
    watchRegionalSettings();
    keepHiddenWindowsWithdrawn();
    readRegionalSettings();
}

void TApplication::adopt(TForm* form, std::function<void()> forget)
{
    if (!mainForm_) mainForm_ = form;
    forms_.emplace_back(form, std::move(forget));
}

void TApplication::ShowMainForm()
{
    if (!mainForm_) {
        CreateLaterForms();
        return;
    }
    mainForm_->Show();
    if (later_.empty()) {
        listenForScreenReaders();
        return;
    }
    awaitingFirstFrame_ = true;
    QTimer::singleShot(LaterFormsDeadlineMs, this, &TApplication::CreateLaterForms);
}

void TApplication::CreateLaterForms()
{
    awaitingFirstFrame_ = false;
    listenForScreenReaders();
    const auto creators = std::move(later_);
    later_.clear();
    if (creators.empty()) return;
    // A multi-line text box lays out its first, still empty text in the
    // application's font before it takes its page's: with the page font as
    // the default meanwhile, no face but the pages' own is ever loaded.
    const QFont standard = QApplication::font();
    QApplication::setFont(pageFont());
    for (const auto& create : creators) create();
    QApplication::setFont(standard);
}

int TApplication::Run()
{
    terminated_ = false;
    ShowMainForm();
    QApplication::exec();
    // Every page is destroyed once the loop has ended, the last created first.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->first;
        it->second();
    }
    forms_.clear();
    mainForm_ = nullptr;
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
    endProgram();
}

void TApplication::readRegionalSettings() { separator_ = regionalDecimalSeparator(); }

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

// Input for a page that has been hidden since it was queued: a second click
// sent before the first one's navigation was handled, say.
bool forHiddenPage(QObject* receiver)
{
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* page = widget ? qobject_cast<TForm*>(widget->window()) : nullptr;
    return page && !page->isVisible();
}

}  // namespace

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == qApp && type == QEvent::LocaleChange) readRegionalSettings();
    if (!later_.empty() && watched->isWidgetType()) {
        // Every page exists before the first key, click or close is handled.
        if (isInput(type) || type == QEvent::Close) {
            CreateLaterForms();
        } else if (awaitingFirstFrame_ && type == QEvent::Paint &&
                   static_cast<QWidget*>(watched)->window() == mainForm_) {
            // Posted, so that the painted frame is flushed before the pages
            // are built.
            awaitingFirstFrame_ = false;
            QMetaObject::invokeMethod(this, &TApplication::CreateLaterForms, Qt::QueuedConnection);
        }
    }
    // Every move between pages starts from the page the student sees: a page
    // no longer visible ignores what was queued for it.
    if (isInput(type) && forHiddenPage(watched)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
