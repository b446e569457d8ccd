/*
 * Checks that a Splash model and the SplashWindow built on it stay in step both ways: showing or
 * closing the model shows or hides the window, and closing the window closes the model and runs
 * its onUnload callback. Each test builds the model first, then the window that refers to it.
 */
#include "qt/splash_window.h"

#include "app/build_values.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "qt/twips.h"

namespace pv::qt {
namespace {

TEST(SplashWindowTest, IsAFramelessSplashThatFollowsTheModelAndClosingItShowsTheMainWindow) {
    Splash splash{makerName()};
    int unloads = 0;
    splash.onUnload = [&] { ++unloads; };
    SplashWindow window(splash);
    EXPECT_FALSE(window.isVisible());

    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Provendle!"));
    const Resolution r = Resolution::of(window);
    // Both sizes go through the window's own resolution, so the test holds at other screen
    // densities; at 96 dpi this is 416 by 256 pixels.
    EXPECT_EQ(window.size(), QSize(r.xPixels(6240), r.yPixels(3840)));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags f = window.windowFlags();
    // Window types share bits, so the masked value is compared whole instead of testing a single
    // flag.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::SplashScreen);
    EXPECT_TRUE(f & Qt::FramelessWindowHint);
    EXPECT_FALSE(f & (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                      Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("Image1"))->geometry(),
              r.pixels({0, 0, 6240, 3240}));
    EXPECT_EQ(window.notice()->geometry(), r.pixels({120, 3480, 4815, 255}));
    EXPECT_TRUE(window.notice()->font().bold());
    EXPECT_EQ(window.notice()->text(),
              QString::fromUtf8("Provendle! 2.0 \xC2\xA9 Brimcote. All rights reserved."));

    window.close();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(splash.isOpen());
    EXPECT_FALSE(window.isVisible());

    // Start-up closing it afterwards finds nothing left to do.
    splash.close();
    EXPECT_EQ(unloads, 1);
}

TEST(SplashWindowTest, ClosedByStartUpItGoesAway) {
    Splash splash{makerName()};
    SplashWindow window(splash);
    splash.show();
    EXPECT_TRUE(window.isVisible());
    splash.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace pv::qt
