#pragma once
// The "Shop Order" box: every category in the order the user walks through the shop, moved
// with Move Up / Move Down (Alt+Up / Alt+Down) or by dragging.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace pv::qt {

class ShopOrderDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ShopOrderDialog(const QStringList& categories, QWidget* parent = nullptr);

    QStringList order() const;
    // Moves the current category one place up (-1) or down (+1), keeping it current.
    void moveCurrent(int step);

  private:
    void updateButtons();

    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
};

}  // namespace pv::qt
