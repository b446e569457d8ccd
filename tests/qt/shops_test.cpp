// The shops on the desktop: the Shop Order box with its shops, and the chooser beside today's
// list in the real window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "catalog/shop_order.h"
#include "qt/qt_services.h"
#include "qt/shop_order_dialog.h"
#include "qt/window_fixture.h"

namespace pv::qt {
namespace {

using Names = std::vector<std::string>;

// Runs `act` on the next modal box once it is open.
void whenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* d = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(d);
        }
    });
    poll->start();
}

QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

TEST(ShopOrderBoxWithShops, AddsRenamesCopiesAndDeletesShopsEachKeepingItsOrder) {
    const Names all{"Bakery", "Dairy", "Produce"};
    ShopOrderDialog box(ShopsSetup{{{"My Shop", {"Produce", "Dairy", "Bakery"}}}, 0, all});
    auto* shops = box.findChild<QComboBox*>(QStringLiteral("ShopList"));
    auto* list = box.findChild<QListWidget*>(QStringLiteral("ShopOrderList"));
    auto* del = box.findChild<QPushButton*>(QStringLiteral("DeleteShop"));
    ASSERT_TRUE(shops && list && del);
    EXPECT_FALSE(del->isEnabled()) << "the one shop cannot go";

    // A new shop is shown at once, its categories as the category list has them.
    ASSERT_TRUE(box.addShop(QStringLiteral(" Market ")));
    EXPECT_EQ(shops->count(), 2);
    EXPECT_EQ(shops->currentText(), QStringLiteral("Market"));
    EXPECT_EQ(rows(list), (QStringList{"Bakery", "Dairy", "Produce"}));
    EXPECT_TRUE(del->isEnabled());
    box.moveCurrent(+1);  // Dairy, Bakery, Produce

    // Each shop keeps its own order while the other is shown.
    box.showShop(0);
    EXPECT_EQ(rows(list), (QStringList{"Produce", "Dairy", "Bakery"}));
    ASSERT_TRUE(box.copyOrderFrom(1));
    EXPECT_EQ(rows(list), (QStringList{"Dairy", "Bakery", "Produce"}));
    ASSERT_TRUE(box.renameShop(QStringLiteral("Corner Shop")));
    EXPECT_EQ(shops->itemText(0), QStringLiteral("Corner Shop"));

    // A taken name is refused with a word why.
    whenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); });
    EXPECT_FALSE(box.addShop(QStringLiteral("MARKET")));
    EXPECT_EQ(shops->count(), 2);

    EXPECT_EQ(box.shops().shops,
              (std::vector<ShopSetup>{{"Corner Shop", {"Dairy", "Bakery", "Produce"}},
                                      {"Market", {"Dairy", "Bakery", "Produce"}}}));
    // The shop chosen before stays chosen; deleting it makes the first one chosen.
    EXPECT_EQ(box.shops().current, 0u);
    ASSERT_TRUE(box.deleteShop());
    EXPECT_EQ(box.shops().shops,
              (std::vector<ShopSetup>{{"Market", {"Dairy", "Bakery", "Produce"}}}));
    EXPECT_EQ(box.shops().current, 0u);
    EXPECT_FALSE(del->isEnabled());
}

TEST(ShopOrderBoxWithShops, OkGivesTheShopsAndEscapeNothing) {
    QtDialogs dialogs;
    const ShopsSetup setup{{{"My Shop", {"Dairy", "Caf\xe9"}}, {"Market", {"Caf\xe9", "Dairy"}}},
                           1,
                           {"Caf\xe9", "Dairy"}};
    whenModal([](QWidget* d) {
        // The box opens on the shop chosen.
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("ShopList"))->currentIndex(), 1);
        d->findChild<QPushButton*>(QStringLiteral("MoveDown"))->click();
        QTest::keyClick(d, Qt::Key_Return);
    });
    ShopsSetup want = setup;
    want.shops[1].categories = {"Dairy", "Caf\xe9"};
    EXPECT_EQ(dialogs.shopOrderBox(setup), want);
    whenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.shopOrderBox(setup), std::nullopt);
}

class ShopChooserWindow : public test::WindowTest {};

TEST_F(ShopChooserWindow, HiddenForOneShopAndPickingAShopByKeyReSortsTodaysList) {
    writeCatalogue();
    const std::string deg(1, kSeparator);
    h.folder.write("My Shopping List.pvl", "Bakery" + deg + " Bread\r\nDairy" + deg +
                                               " Milk\r\nProduce" + deg + " Apples\r\n");
    h.folder.write(kShopOrderFile, "Produce\r\nDairy\r\nBakery\r\n");
    h.folder.write(kShopOrderFlagFile, "SortByShopOrder=Y\r\n");
    start();
    auto* chooser = qobject_cast<QComboBox*>(widget(s.screen.shopChooser));
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isVisible());
    const QRect listWithout = widget(s.screen.todaysList)->geometry();

    // A second shop through the box: the chooser comes, above today's list.
    h.dialogs.shopsAnswer(ShopsSetup{
        {{"My Shop", {"Produce", "Dairy", "Bakery"}}, {"Market", {"Bakery", "Dairy", "Produce"}}},
        0,
        {}});
    window->handle([this] { s.shopCommands.editShopOrder(); });
    settle();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->count(), 2);
    EXPECT_EQ(chooser->currentText(), QStringLiteral("My Shop"));
    const QRect listWith = widget(s.screen.todaysList)->geometry();
    EXPECT_GT(listWith.top(), listWithout.top());
    EXPECT_LE(chooser->geometry().bottom(), listWith.top());
    ListView* today = view(s.screen.todaysList);
    const auto shown = [today] {
        QStringList out;
        for (int r = 0; r < today->model()->rowCount(); ++r)
            out << today->model()->index(r, 0).data().toString().section(QChar(0xB0), 0, 0);
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{"Produce", "Dairy", "Bakery"}));

    // Reached by Tab from the item list, a shop picked with the arrow key.
    window->activateWindow();
    widget(s.screen.itemList)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chooser);
    QTest::keyClick(chooser, Qt::Key_Down);
    settle();
    EXPECT_EQ(s.shopOrder.currentShop(), 1u);
    EXPECT_EQ(shown(), (QStringList{"Bakery", "Dairy", "Produce"}));
    EXPECT_EQ(h.folder.read(kShopOrderFlagFile), "SortByShopOrder=Y\r\nShop=Market\r\n");
}

// The keys as the window system gives them, to the box over the program's window: End, then
// Alt+Up and Alt+Down move the category, whichever control of the box has the focus. Keys sent
// to a widget skip the window's shortcut map and its filters, and so prove little here.
TEST_F(ShopChooserWindow, AltArrowsFromTheWindowSystemMoveTheCategoryInTheShopOrderBox) {
    writeCatalogue();
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QtDialogs dialogs(window.get());
    const ShopsSetup setup{{{"My Shop", {"Produce", "Dairy", "Bakery"}}, {"Market", {"Dairy"}}},
                           0,
                           {"Bakery", "Dairy", "Produce"}};
    QStringList seen;
    whenModal([&seen](QWidget* d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QWindow* w = d->windowHandle();
        auto* list = d->findChild<QListWidget*>(QStringLiteral("ShopOrderList"));
        ASSERT_EQ(QApplication::focusWidget(), list);
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Up, Qt::AltModifier);
        seen << rows(list).join(',');
        QTest::keyClick(w, Qt::Key_Up, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_Down, Qt::AltModifier);
        seen << rows(list).join(',') << QString::number(list->currentRow());
        // From the shop list too, where Alt+Down would open its drop-down.
        d->findChild<QComboBox*>(QStringLiteral("ShopList"))->setFocus();
        QTest::keyClick(w, Qt::Key_Up, Qt::AltModifier);
        seen << rows(list).join(',');
        QTest::keyClick(w, Qt::Key_Return);
    });
    const auto answer = dialogs.shopOrderBox(setup);
    EXPECT_EQ(seen.join('|').toStdString(),
              "Produce,Bakery,Dairy|Produce,Bakery,Dairy|1|Bakery,Produce,Dairy");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->shops[0].categories, (Names{"Bakery", "Produce", "Dairy"}));
}

// The box may hold the keys without being the active window (a question box over it closed and
// no window manager gave the activation back): Alt+Up still moves the category.
TEST_F(ShopChooserWindow, AltUpMovesTheCategoryWhileTheBoxIsNotTheActiveWindow) {
    writeCatalogue();
    start();
    QtDialogs dialogs(window.get());
    const ShopsSetup setup{{{"My Shop", {"Produce", "Dairy", "Bakery"}}}, 0, {}};
    QStringList seen;
    whenModal([&seen](QWidget* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("ShopOrderList"));
        list->setCurrentRow(2);
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
        seen << rows(list).join(',') << QString::number(list->currentRow());
        other.hide();
        QTest::keyClick(list, Qt::Key_Return);
    });
    (void)dialogs.shopOrderBox(setup);
    EXPECT_EQ(seen.join('|').toStdString(), "Produce,Bakery,Dairy|1");
}

}  // namespace
}  // namespace pv::qt
