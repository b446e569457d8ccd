// Bought entries on the real window: struck through, readable on a light list and a dark one,
// and marked by a Ctrl+click that leaves the entry chosen.

#include <QImage>
#include <QPalette>

#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using BoughtView = WindowTest;

int lightness(QRgb c) {
    return qGray(c);
}

// Of the rows' pixels that differ from the background: the longest horizontal run, and the
// largest lightness difference from the background.
struct Ink {
    int longestRun = 0;
    int contrast = 0;
};

Ink inkOf(const QImage& image, const QRect& row, QRgb base) {
    Ink ink;
    for (int y = row.top(); y <= row.bottom(); ++y) {
        int run = 0;
        for (int x = row.left(); x <= row.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int d = std::abs(lightness(c) - lightness(base));
            if (d > 40) {
                ink.contrast = std::max(ink.contrast, d);
                ink.longestRun = std::max(ink.longestRun, ++run);
            } else {
                run = 0;
            }
        }
    }
    return ink;
}

TEST_F(BoughtView, ABoughtEntryIsStruckThroughAndReadableInEitherScheme) {
    h.folder.write("My Shopping List.pvl", "Bakery\xb0 Bread\r\nDairy\xb0 Milk\r\n");
    start();
    ListView* list = view(s.screen.todaysList);
    const int milk = rowOf(list, "Dairy\xb0 Milk");
    ASSERT_GE(milk, 0);
    s.today.setBought(milk, true);
    settle();
    struct Scheme {
        const char* name;
        QColor text, base;
    };
    for (const Scheme& scheme : {Scheme{"light", Qt::black, Qt::white},
                                 Scheme{"dark", QColor(230, 230, 230), QColor(30, 30, 30)}}) {
        SCOPED_TRACE(scheme.name);
        QPalette p = list->palette();
        p.setColor(QPalette::Text, scheme.text);
        p.setColor(QPalette::Base, scheme.base);
        list->setPalette(p);
        list->selectionModel()->clear();
        const QImage shot = list->viewport()->grab().toImage();
        // From the text's start on: the check box is no text.
        auto rowRect = [&](int row) {
            QRect r = list->visualRect(list->model()->index(row, 0));
            r.setLeft(r.left() + r.height() + 4);
            return r.intersected(shot.rect());
        };
        const Ink struck = inkOf(shot, rowRect(milk), scheme.base.rgb());
        const Ink plain = inkOf(shot, rowRect(1 - milk), scheme.base.rgb());
        const int word = list->fontMetrics().horizontalAdvance(QStringLiteral("Dairy"));
        // The strike runs through the whole text; no letter of a plain entry is that wide.
        EXPECT_GT(struck.longestRun, word);
        EXPECT_LT(plain.longestRun, word);
        // Dimmed, yet far from the background.
        EXPECT_GT(struck.contrast, 80);
        EXPECT_LT(struck.contrast, plain.contrast);
    }
}

TEST_F(BoughtView, TheStrikeEndsWithTheNameNotWithThePaddingAfterIt) {
    start();
    ListView* list = view(s.screen.todaysList);
    // An entry made from the catalogue carries the item list's padding.
    s.screen.todaysList.addItem("Dairy\xb0 Milk" + std::string(20, ' '));
    s.today.setBought(0, true);
    settle();
    list->selectionModel()->clear();
    const QImage shot = list->viewport()->grab().toImage();
    QRect row = list->visualRect(list->model()->index(0, 0)).intersected(shot.rect());
    const QRgb base = list->palette().color(QPalette::Base).rgb();
    const int name = list->fontMetrics().horizontalAdvance(QString::fromUtf8("Dairy\u00b0 Milk"));
    const int padded = list->fontMetrics().horizontalAdvance(
        QString::fromUtf8("Dairy\u00b0 Milk" + std::string(20, ' ')));
    const Ink struck = inkOf(shot, row, base);
    EXPECT_GT(struck.longestRun, name / 2);
    EXPECT_LT(struck.longestRun, (name + padded) / 2);
}

TEST_F(BoughtView, CtrlClickMarksTheEntryBoughtAndAgainNotBought) {
    h.folder.write("My Shopping List.pvl", "Bakery\xb0 Bread\r\nDairy\xb0 Milk\r\n");
    start();
    ListView* list = view(s.screen.todaysList);
    const int milk = rowOf(list, "Dairy\xb0 Milk");
    for (bool expected : {true, false}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          rowCenter(list, milk));
        settle();
        EXPECT_EQ(s.screen.todaysList.bought(milk), expected);
        // The entry stays chosen, as after a plain click.
        EXPECT_EQ(s.screen.todaysList.currentIndex(), milk);
        EXPECT_TRUE(list->selectionModel()->isSelected(list->model()->index(milk, 0)));
    }
    // A plain click marks nothing.
    click(list, 1 - milk);
    EXPECT_FALSE(s.screen.todaysList.bought(1 - milk));
}

}  // namespace
}  // namespace pv::qt::test
