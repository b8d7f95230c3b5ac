#include "startup_messages.h"

#include <QByteArray>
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

// Our line, from what the program itself knows of where it was started and
// never from Qt's wording, which changes between versions.
QByteArray whyNoWindowCanOpen()
{
    const QString plugin = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0)
                               .section(QLatin1Char(':'), 0, 0);
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    const bool needsDisplay = plugin.isEmpty() || plugin == QLatin1String("xcb") ||
                              plugin.startsWith(QLatin1String("wayland"));
    if (needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "opravitelnost: no display to connect to; the program needs a graphical desktop";
#endif
    if (!plugin.isEmpty())
        return "opravitelnost: the windowing plugin \"" + plugin.toLocal8Bit() + "\" could not be started";
    return "opravitelnost: no window can be opened on this desktop";
}

void holding(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    held << Held{context.category, qFormatLogMessage(type, context, message).toLocal8Bit()};
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", whyNoWindowCanOpen().constData());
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
