// Opravitelnost: exercises on the exponential law of restoration times.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>

#include "page_set.h"
#include "program_icon.h"

namespace {

// Until the application object stands, Qt's messages are held back: when no
// display can be opened, the user gets one clear line and exit status 1
// instead of Qt's abort, and otherwise the held messages are printed as usual.
bool starting = true;
QList<QByteArray> heldMessages;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (starting && type == QtFatalMsg) {
        std::fputs("opravitelnost: no display could be opened; the program needs a graphical desktop\n", stderr);
        std::_Exit(1);
    }
    if (starting) {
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
    QApplication qt(qtArgc, qtArgv);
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
