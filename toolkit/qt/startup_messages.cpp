#include "startup_messages.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace toolkit {

namespace {

struct Held {
    QByteArray category;
    QByteArray line;
};
QList<Held> held;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
#define OPRAVITELNOST_DISPLAYS_BY_NAME 1
// True where Qt's plugin of this windowing system said something while it
// tried to connect: it was there and loaded, and its desktop did not answer
// (Qt's X11 plugin says so in its own category).
bool pluginSpoke(const char* category)
{
    for (const Held& kept : held)
        if (kept.category == category) return true;
    return false;
}

// A Wayland compositor listens on a socket of this name in the user's
// runtime folder (or at this path).
bool waylandSocketThere(const QByteArray& name)
{
    const QString socket = QString::fromLocal8Bit(name);
    return QFileInfo::exists(QDir::isAbsolutePath(socket)
                                 ? socket
                                 : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + socket);
}

#endif

// Our one line, in the student's words: what is missing and what to do.
// Made from what the program itself knows of where it was started (and of
// which plugin spoke, by its category), never from Qt's wording, which
// changes between versions.
QByteArray whyNoWindowCanOpen()
{
    const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0)
                               .section(QLatin1Char(':'), 0, 0);
    const QByteArray start = "opravitelnost: Program nelze spustit, ";
#ifdef OPRAVITELNOST_DISPLAYS_BY_NAME
    const bool x11 = chosen.isEmpty() || chosen == QLatin1String("xcb");
    const bool wayland = chosen.isEmpty() || chosen.startsWith(QLatin1String("wayland"));
    const QByteArray x11Display = qgetenv("DISPLAY");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    if ((x11 || wayland) && x11Display.isEmpty() && waylandDisplay.isEmpty())
        return start + "chybí grafická plocha, na které by se otevřelo okno. Spusťte ho z plochy svého počítače "
                       "(z nabídky aplikací nebo z terminálu na ploše), ne z textové konzole.";
    const bool x11Unreachable = x11 && !x11Display.isEmpty() && pluginSpoke("qt.qpa.xcb");
    const bool waylandUnreachable = wayland && !waylandDisplay.isEmpty() && !waylandSocketThere(waylandDisplay);
    const QByteArray again = ". Spusťte ho z plochy, na které právě pracujete.";
    if (x11Unreachable && waylandUnreachable)
        return start + "plocha „" + x11Display + "“ (DISPLAY) ani „" + waylandDisplay + "“ (WAYLAND_DISPLAY) neodpovídá" +
               again;
    if (x11Unreachable) return start + "plocha „" + x11Display + "“ (DISPLAY) neodpovídá" + again;
    if (waylandUnreachable) return start + "plocha „" + waylandDisplay + "“ (WAYLAND_DISPLAY) neodpovídá" + again;
    if (!chosen.isEmpty()) {
        return start + "zvolené zobrazení oken „" + chosen.toUtf8() +
               "“ (QT_QPA_PLATFORM) se nepodařilo zavést. Zrušte proměnnou QT_QPA_PLATFORM" +
               (wayland ? ", nebo nainstalujte balíček qt6-wayland." : ".");
    }
    if (x11Display.isEmpty())
        return start + "chybí mu součást Qt pro plochu Wayland. Nainstalujte balíček qt6-wayland.";
    return start + "chybí mu součást Qt pro zobrazení oken. Nainstalujte znovu balíček qt6-qpa-plugins.";
#else
    if (!chosen.isEmpty())
        return start + "zvolené zobrazení oken „" + chosen.toUtf8() +
               "“ (QT_QPA_PLATFORM) se nepodařilo zavést. Zrušte proměnnou QT_QPA_PLATFORM.";
    return start + "okno se nepodařilo otevřít. Nainstalujte program znovu.";
#endif
}

// Qt's own lines follow ours only when asked for: they speak of plugins
// and reinstalling "the application", which helps whoever looks into a
// failed start, not the student.
bool qtLinesWanted() { return qEnvironmentVariableIntValue("OPRAVITELNOST_QT_MESSAGES") != 0; }

void holding(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    held << Held{context.category, qFormatLogMessage(type, context, message).toLocal8Bit()};
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", whyNoWindowCanOpen().constData());
    if (qtLinesWanted())
        for (const Held& kept : held) std::fprintf(stderr, "%s\n", kept.line.constData());
    std::fflush(stderr);
    // Instead of Qt's abort: the program did nothing wrong, it has nowhere to show.
    std::_Exit(1);
}

}  // namespace

void holdStartupMessages(const std::function<void()>& start, const std::function<bool(const char*)>& unsaid)
{
    const QtMessageHandler standard = qInstallMessageHandler(holding);
    start();
    qInstallMessageHandler(standard);
    for (const Held& kept : held)
        if (!unsaid || !unsaid(kept.category.constData())) std::fprintf(stderr, "%s\n", kept.line.constData());
    held.clear();
}

}  // namespace toolkit
