// Opravitelnost: exercises on the exponential law of restoration times.
#include "../toolkit/tapplication.h"
#include "page_set.h"

int main(int argc, char** argv)
{
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    app::createPages(application);
    return application.Run();
}
