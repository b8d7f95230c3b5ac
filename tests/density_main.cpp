// Runs the density tests in one headless Qt application at the device pixel
// ratio given as --scale-factor=N (Qt's QT_SCALE_FACTOR).
#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

#include "../app/page_set.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale-factor=", 15) == 0) qputenv("QT_SCALE_FACTOR", argv[i] + 15);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    app::installCzechTranslation(qt);
    return RUN_ALL_TESTS();
}
