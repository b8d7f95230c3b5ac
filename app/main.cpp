// Opravitelnost: exercises on the exponential law of restoration times.
#include <QApplication>

#include "page_set.h"

int main(int argc, char** argv)
{
    // Qt sees the program name only: no argument changes what the program does.
    char fallbackName[] = "opravitelnost";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    QApplication qt(qtArgc, qtArgv);
    app::installCzechTranslation(qt);

    toolkit::TApplication application;
    application.Initialize();
    app::createPages(application);
    return application.Run();
}
