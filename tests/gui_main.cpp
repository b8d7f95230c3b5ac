// Runs the page tests in one headless Qt application.
#include <QApplication>
#include <gtest/gtest.h>

#include "../app/page_set.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    app::installCzechTranslation(qt);
    return RUN_ALL_TESTS();
}
