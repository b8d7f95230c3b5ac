// Opravitelnost: exercises on the exponential law of restoration times.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "page_set.h"
#include "../toolkit/platform.h"
#include "program_icon.h"

namespace {

// Until the application object stands, Qt's messages are held back: when the
// windowing system cannot be reached, the user gets one clear line naming
// the cause and exit status 1 instead of Qt's abort, and otherwise the held
// messages are printed as usual.
bool starting = true;
QList<QByteArray> heldMessages;
bool noDisplay = false;  // the windowing plugin loaded but found no display
QString failedPlugin;    // the windowing plugin Qt could not find or load

// The text between `before` and the next double quote, or nothing.
QString quoted(const QString& text, const QString& before)
{
    const qsizetype start = text.indexOf(before);
    if (start < 0) return {};
    const qsizetype from = start + before.size();
    return text.mid(from, text.indexOf(QLatin1Char('"'), from) - from);
}

[[noreturn]] void sayWhyNoWindowCanOpen()
{
    const QByteArray line =
        noDisplay || failedPlugin.isEmpty()
            ? QByteArray("opravitelnost: no display to connect to; the program needs a graphical desktop")
            : "opravitelnost: the windowing plugin \"" + failedPlugin.toLocal8Bit() + "\" could not be loaded";
    std::fprintf(stderr, "%s\n", line.constData());
    std::_Exit(1);
}

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (starting) {
        if (type == QtFatalMsg) sayWhyNoWindowCanOpen();
        if (message.contains(QLatin1String("could not connect to display")) ||
            message.contains(QLatin1String("Failed to create wl_display")))
            noDisplay = true;
        if (const QString plugin = quoted(message, QStringLiteral("platform plugin \"")); !plugin.isEmpty())
            failedPlugin = plugin;
        heldMessages << qFormatLogMessage(type, context, message).toLocal8Bit();
        return;
    }
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt sees the program name only: no argument changes what the program does.
    char fallbackName[] = "opravitelnost";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    const QtMessageHandler standard = qInstallMessageHandler(startupMessages);
    toolkit::provideRuntimeFolder();
    QApplication qt(qtArgc, qtArgv);
    toolkit::releaseRuntimeFolder();
    starting = false;
    qInstallMessageHandler(standard);
    for (const QByteArray& held : heldMessages) std::fprintf(stderr, "%s\n", held.constData());
    heldMessages.clear();
    app::installCzechTranslation(qt);
    QApplication::setWindowIcon(app::programIcon());

    toolkit::TApplication application;
    application.Initialize();
    app::createPages(application);
    return application.Run();
}
