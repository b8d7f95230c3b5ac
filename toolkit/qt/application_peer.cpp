#include "application_peer.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "form_window.h"
#include "platform.h"
#include "program_icon.h"
#include "spoken.h"
#include "startup_messages.h"

namespace toolkit {

namespace {

ApplicationObject* current = nullptr;

// With x11First, Qt was told to try X11 before Wayland (-platform).
std::unique_ptr<QApplication> startQt(int& argc, char** argv, bool x11First)
{
    std::unique_ptr<QApplication> qt;
    holdStartupMessages(
        [&] {
            provideRuntimeFolder();
            qt = std::make_unique<QApplication>(argc, argv);
            releaseRuntimeFolder();
        },
        // X11, tried first, could not connect (an X display named but not
        // there) and Wayland took over: the user needs to hear nothing of
        // the first try.
        [&](const char* category) {
            return x11First && QGuiApplication::platformName() != QLatin1String("xcb") &&
                   QByteArray(category).startsWith("qt.qpa.");
        });
    return qt;
}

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
    auto* page = widget ? qobject_cast<FormWindow*>(widget->window()) : nullptr;
    return page && !page->isVisible();
}

}  // namespace

QObject* applicationObject() { return current ? static_cast<QObject*>(current) : QCoreApplication::instance(); }

bool installCzechTranslation(QApplication& qt, const QString& folder)
{
    auto czech = std::make_unique<QTranslator>(&qt);
    if (!czech->load(QStringLiteral(":/i18n/qtbase_cs.qm")) && !czech->load(QStringLiteral("qtbase_cs"), folder))
        return false;
    qt.installTranslator(czech.release());
    return true;
}

void installCzechTranslation(QApplication& qt)
{
    installCzechTranslation(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

ApplicationPeer::ApplicationPeer(TApplication& application, int argc, char** argv)
{
    if (argv) {
        // Qt sees the program name only: no argument changes what the program
        // does. On a Wayland session with X11 beside it the program adds the
        // order of Qt's plugins, as Qt's own argument rather than in
        // QT_QPA_PLATFORM: should no plugin start, the line the user reads
        // then names only what the user chose (startup_messages.cpp).
        qtArgv_[0] = argc > 0 && argv[0] ? argv[0] : fallbackName_;
        char* order = platformOrderOnWayland();
        if (order) {
            qtArgv_[qtArgc_++] = platformOption_;
            qtArgv_[qtArgc_++] = order;
        }
        qt_ = startQt(qtArgc_, qtArgv_, order != nullptr);
        installCzechTranslation(*qt_);
        QApplication::setWindowIcon(programIcon());
        // The desktop entry the windows belong to, named by the program's id:
        // a Wayland compositor takes it as their app_id, for the entry's name
        // and icon (on X11 the entry names the windows' class instead).
        QGuiApplication::setDesktopFileName(QStringLiteral(OPRAVITELNOST_APP_ID));
    } else if (!qApp) {
        std::fprintf(stderr, "opravitelnost: the toolkit was started without Qt's application\n");
        std::abort();
    }
    object_ = std::make_unique<ApplicationObject>(application);
}

ApplicationPeer::~ApplicationPeer() = default;

ApplicationObject::ApplicationObject(TApplication& application) : application_(application) { current = this; }

ApplicationObject::~ApplicationObject()
{
    if (listening_) QAccessible::removeActivationObserver(this);
    if (current == this) current = nullptr;
}

void ApplicationObject::watchEvents() { qApp->installEventFilter(this); }

void ApplicationObject::accessibilityActiveChanged(bool active)
{
    if (active) startSpeaking();
}

void ApplicationObject::listenForScreenReaders()
{
    if (listening_) return;
    listening_ = true;
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive()) startSpeaking();
}

void ApplicationObject::mainFormShown(bool pagesWaiting)
{
    if (!pagesWaiting) {
        listenForScreenReaders();
        return;
    }
    awaitingFirstFrame_ = true;
    QTimer::singleShot(TApplication::LaterFormsDeadlineMs, this, [this] { application_.CreateLaterForms(); });
}

void ApplicationObject::laterFormsCreating()
{
    awaitingFirstFrame_ = false;
    listenForScreenReaders();
}

bool ApplicationObject::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == qApp && type == QEvent::LocaleChange) application_.SetDecimalSeparator(regionalDecimalSeparator());
    if (application_.LaterFormsWaiting() && watched->isWidgetType()) {
        // Every page exists before the first key, click or close is handled.
        if (isInput(type) || type == QEvent::Close) {
            application_.CreateLaterForms();
        } else if (awaitingFirstFrame_ && type == QEvent::Paint && application_.MainForm() &&
                   static_cast<QWidget*>(watched)->window() == &windowOf(*application_.MainForm())) {
            // Posted, so that the painted frame is flushed before the pages
            // are built.
            awaitingFirstFrame_ = false;
            QMetaObject::invokeMethod(this, [this] { application_.CreateLaterForms(); }, Qt::QueuedConnection);
        }
    }
    // Every move between pages starts from the page the student sees: a page
    // no longer visible ignores what was queued for it.
    if (isInput(type) && forHiddenPage(watched)) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace toolkit
