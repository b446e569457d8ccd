#pragma once
// The "Shop Order" box: the user's shops, and for the one shown every category in the order the
// user walks through that shop, moved with Move Up / Move Down (Alt+Up / Alt+Down) or by
// dragging. Shops are added, renamed, deleted and given another shop's order here.

#include <QDialog>
#include <QStringList>

#include "platform/dialogs.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace pv::qt {

class ShopOrderDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ShopOrderDialog(const QStringList& categories, QWidget* parent = nullptr);
    explicit ShopOrderDialog(ShopsSetup shops, QWidget* parent = nullptr);

    // The order of the shop shown.
    QStringList order() const;
    // Every shop with its order as left; `current` follows the shop chosen before the box
    // opened (the first, once that one is deleted).
    ShopsSetup shops() const;
    // Moves the current category one place up (-1) or down (+1), keeping it current.
    void moveCurrent(int step);

    // The shop commands, each asking what it needs in a box of its own; false when the user
    // cancelled or the name was refused (and said why).
    bool addShop(const QString& name);
    bool renameShop(const QString& name);
    bool deleteShop();
    bool copyOrderFrom(int shop);
    // Shows shop `shop`, keeping the order of the one shown so far.
    void showShop(int shop);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build(const QStringList& categories);
    void keepShown();
    void fillShops();
    void updateButtons();
    // Why `name` cannot be a shop's, told in a box; true when it can.
    bool nameAccepted(const QString& name, std::optional<std::size_t> renaming);

    ShopsSetup setup_;
    int shown_ = 0;
    QComboBox* shopBox_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* copy_ = nullptr;
    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
};

}  // namespace pv::qt
