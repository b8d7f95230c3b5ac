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

std::unique_ptr<QApplication> startQt(int& argc, char** argv)
{
    std::unique_ptr<QApplication> qt;
    QString preferred;
    holdStartupMessages(
        [&] {
            provideRuntimeFolder();
            preferred = QString::fromLatin1(preferX11OnWayland());
            qt = std::make_unique<QApplication>(argc, argv);
            releasePlatformChoice();
            releaseRuntimeFolder();
        },
        // The plugin tried first could not connect (an X display named but
        // not there) and the next one took over: the user needs to hear
        // nothing of the first try.
        [&](const char* category) {
            return !preferred.isEmpty() && QGuiApplication::platformName() != preferred &&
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
        // Qt sees the program name only: no argument changes what the program does.
        qtArgv_[0] = argc > 0 && argv[0] ? argv[0] : fallbackName_;
        qt_ = startQt(qtArgc_, qtArgv_);
        installCzechTranslation(*qt_);
        QApplication::setWindowIcon(programIcon());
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
