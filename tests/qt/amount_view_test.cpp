// Today's list shows each entry's amount at the right end of its row, readable in a dark scheme
// too, and told to assistive technology with the entry.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "list/todays_list.h"
#include "qt/list_model.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

QPalette darkScheme() {
    QPalette p;
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    return p;
}

class AmountView : public WindowTest {
  protected:
    QPalette saved = QApplication::palette();
    void SetUp() override { QApplication::setPalette(darkScheme()); }
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved);
    }
    // Pixels in the right third of `row` that stand out from the row's background.
    int inkAtTheRightEnd(int row) {
        ListView* v = view(s.screen.todaysList);
        const QRect r = v->visualRect(v->model()->index(row, 0));
        const QImage img =
            v->viewport()
                ->grab(QRect(r.left() + r.width() * 2 / 3, r.top(), r.width() / 3, r.height()))
                .toImage();
        // The row's own background, selected or not: its colour at the far end.
        const QColor back = img.pixelColor(img.width() - 2, 1);
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                ink += std::abs(c.lightness() - back.lightness()) > 100;
            }
        return ink;
    }
};

TEST_F(AmountView, TheAmountStandsAtTheRightEndOfItsRow) {
    writeCatalogue();
    start();
    window->handle([&] {
        s.today.addCatalogueEntry("Dairy", padded("Milk"), "2 l");
        s.today.addCatalogueEntry("Bakery", padded("Bread"));
        s.screen.todaysList.setCurrentIndex(-1);
    });
    settle();
    ListView* v = view(s.screen.todaysList);
    const int milk = 1, bread = 0;
    ASSERT_EQ(fromQString(v->model()->index(milk, 0).data().toString()),
              "Dairy" + std::string(1, kSeparator) + " " + padded("Milk"));
    EXPECT_EQ(v->model()->index(milk, 0).data(kAmountRole).toString(), QStringLiteral("2 l"));
    EXPECT_TRUE(v->model()
                    ->index(milk, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(QStringLiteral(", 2 l")));
    EXPECT_FALSE(v->model()->index(bread, 0).data(kAmountRole).isValid());
    EXPECT_GT(inkAtTheRightEnd(milk), 10);
    EXPECT_EQ(inkAtTheRightEnd(bread), 0);
    // The current row, whose mark is a light tint while the list has not the focus, shows it in
    // the tint's own text colour.
    window->handle([&] { s.screen.todaysList.setCurrentIndex(milk); });
    settle();
    EXPECT_GT(inkAtTheRightEnd(milk), 10);
    window->handle([&] { s.screen.todaysList.setCurrentIndex(-1); });
    settle();

    // Set and taken off again: the row is painted anew each time.
    window->handle([&] { s.today.setAmount(bread, "500 g"); });
    settle();
    EXPECT_GT(inkAtTheRightEnd(bread), 10);
    window->handle([&] { s.today.setAmount(bread, ""); });
    settle();
    EXPECT_EQ(inkAtTheRightEnd(bread), 0);
}

}  // namespace
}  // namespace pv::qt::test
