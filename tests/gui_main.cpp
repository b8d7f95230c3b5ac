// Runs the page tests in one headless Qt application. --env=NAME=VALUE
// arguments set the locale, the platform or the device pixel ratio
// (QT_SCALE_FACTOR) first.
#include <QApplication>
#include <gtest/gtest.h>

#include "../toolkit/qt/qt_access.h"
#include "test_environment.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    takeEnvironmentArguments(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    toolkit::installCzechTranslation(qt);
    return RUN_ALL_TESTS();
}
