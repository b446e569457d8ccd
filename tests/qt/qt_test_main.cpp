// The desktop layer's tests need a QApplication; they run without a display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    // Also when run by hand or listed by the build, not only under ctest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Whatever a test keeps for the user (the window's place) goes to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
