// Opravitelnost: exercises on the exponential law of restoration times.
#include <QApplication>
#include <optional>

#include "page_set.h"
#include "../toolkit/platform.h"
#include "../toolkit/startup_messages.h"
#include "program_icon.h"

int main(int argc, char** argv)
{
    // Qt sees the program name only: no argument changes what the program does.
    char fallbackName[] = "opravitelnost";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    std::optional<QApplication> qt;
    toolkit::holdStartupMessages([&] {
        toolkit::provideRuntimeFolder();
        qt.emplace(qtArgc, qtArgv);
        toolkit::releaseRuntimeFolder();
    });
    app::installCzechTranslation(*qt);
    QApplication::setWindowIcon(app::programIcon());

    toolkit::TApplication application;
    application.Initialize();
    app::createPages(application);
    return application.Run();
}
