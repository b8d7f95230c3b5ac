#include "tapplication.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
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
        createLaterForms();
        return;
    }
    mainForm_->Show();
    // The other pages wait for the main window's first frame. Until then
    // only the window system's own events are handled (exposure, geometry,
    // activation); Qt keeps user input queued in its order, and the run loop
    // delivers it once every page exists. The first paint posts the end of
    // the wait rather than ending it at once, so that the painted frame is
    // flushed to the screen before the pages are built. No timer is needed.
    // A main window that is minimised paints nothing until it is restored:
    // then the pages are built at once, so that a close from the task bar
    // is not held back. Where no handler may wait (in the browser), they are
    // built at once too, and the first frame shows when the run loop starts.
    if (!later_.empty() && !mainForm_->isMinimized() && canAwaitEvents()) {
        awaitingFirstFrame_ = true;
        firstFrameShown_ = false;
        while (!firstFrameShown_)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        awaitingFirstFrame_ = false;
    }
    createLaterForms();
}

void TApplication::createLaterForms()
{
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
    if (watched == qApp && event->type() == QEvent::LocaleChange) readRegionalSettings();
    if (awaitingFirstFrame_ && watched->isWidgetType()) {
        const auto type = event->type();
        auto* widget = static_cast<QWidget*>(watched);
        const bool painted = type == QEvent::Paint && widget->window() == mainForm_;
        const bool minimised = type == QEvent::WindowStateChange && widget == mainForm_ && mainForm_->isMinimized();
        if (painted || minimised) {
            awaitingFirstFrame_ = false;
            QMetaObject::invokeMethod(this, [this] { firstFrameShown_ = true; }, Qt::QueuedConnection);
        }
    }
    // Every move between pages starts from the page the student sees: a page
    // no longer visible ignores what was queued for it.
    if (isInput(event->type()) && forHiddenPage(watched)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
