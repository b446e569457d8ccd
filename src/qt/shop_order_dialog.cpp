#include "qt/shop_order_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "qt/qt_services.h"
#include "qt/text_codec.h"

namespace pv::qt {

ShopOrderDialog::ShopOrderDialog(const QStringList& categories, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Shop Order"));
    setObjectName(QStringLiteral("ShopOrderDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("The order you walk through the shop. Drag a "
                               "category, or use Move Up and Move Down "
                               "(Alt+Up, Alt+Down)."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ShopOrderList"));
    list_->addItems(categories);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setCurrentRow(categories.isEmpty() ? -1 : 0);
    row->addWidget(list_, 1);

    auto* side = new QVBoxLayout;
    up_ = new QPushButton(tr("Move &Up"), this);
    up_->setObjectName(QStringLiteral("MoveUp"));
    up_->setToolTip(tr("Alt+Up"));
    down_ = new QPushButton(tr("Move &Down"), this);
    down_->setObjectName(QStringLiteral("MoveDown"));
    down_->setToolTip(tr("Alt+Down"));
    side->addWidget(up_);
    side->addWidget(down_);
    side->addStretch();
    row->addLayout(side);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(up_, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { moveCurrent(+1); });
    for (const auto& [key, step] : {std::pair{Qt::Key_Up, -1}, std::pair{Qt::Key_Down, +1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { moveCurrent(s); });
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { updateButtons(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateButtons();
    list_->setFocus();
    resize(420, 460);
}

QStringList ShopOrderDialog::order() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

void ShopOrderDialog::moveCurrent(int step) {
    const int from = list_->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= list_->count())
        return;
    QListWidgetItem* item = list_->takeItem(from);
    list_->insertItem(to, item);
    list_->setCurrentRow(to);
}

void ShopOrderDialog::updateButtons() {
    const int at = list_->currentRow();
    up_->setEnabled(at > 0);
    down_->setEnabled(at >= 0 && at + 1 < list_->count());
}

std::optional<std::vector<std::string>> QtDialogs::shopOrderBox(
    const std::vector<std::string>& categories) {
    QStringList names;
    for (const auto& c : categories) names << toQString(c);
    ShopOrderDialog box(names, parent());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<std::string> out;
    for (const QString& n : box.order()) out.push_back(fromQString(n));
    return out;
}

}  // namespace pv::qt
