/*
 * Checks conversion between twips, 1440 to the inch, and pixels at several densities, for lengths
 * and for rectangles.
 */
#include "qt/twips.h"

#include <gtest/gtest.h>

namespace pv::qt {
namespace {

TEST(Twips, FifteenTwipsAPixelAt96Dpi) {
    EXPECT_EQ(twipsToPixels(1440, 96), 96);
    EXPECT_EQ(twipsToPixels(3735, 96), 249);
    EXPECT_EQ(pixelsToTwips(249, 96), 3735);
    EXPECT_EQ(twipsToPixels(1440, 144), 144);
    EXPECT_EQ(pixelsToTwips(1, 120), 12);
}

TEST(Twips, RectanglesThatTouchInTwipsTouchInPixels) {
    const Resolution r{96, 96};
    // Halves of an odd height, as the layout makes them.
    const QRect upper = r.pixels({0, 600, 3735, 2007});
    // The shared edge at 2607 twips falls on 173.8 pixels, so both rectangles must round it alike.
    const QRect lower = r.pixels({0, 600 + 2007, 3735, 2007});
    EXPECT_EQ(upper.bottom() + 1, lower.top());
    EXPECT_EQ(r.pixels({3720, 0, 1215, 100}).left(), 248);
}

}  // namespace
}  // namespace pv::qt
