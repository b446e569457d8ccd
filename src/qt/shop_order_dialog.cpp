/*
 * Lets the user put categories in walking order, for one plain list or for several named shops,
 * and hands the result back only when the box is accepted. The list widget holds the live order of
 * the shop at shown_, while setup_ holds the stored orders, so the shown shop's entry in setup_
 * can be out of date until keepShown copies the widget back. Switching to or adding a shop
 * therefore stores first, and shops() merges the live order into its copy. The one-list form has
 * no shop controls: shopBox_ and delete_ stay null there, and shared methods test for that.
 */
#include "qt/shop_order_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "catalog/shop_order.h"
#include "platform/text.h"
#include "qt/qt_services.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

// Keeps order and count, so an index into the result is also an index into `names`; choiceBox
// relies on that.
QStringList qtNames(const std::vector<std::string>& names) {
    QStringList out;
    for (const auto& n : names) out << toQString(n);
    return out;
}

}  // namespace

// The one-list form wraps its categories in a single shop, so that shown_ at 0 is a valid index
// here too.
ShopOrderDialog::ShopOrderDialog(const QStringList& categories, QWidget* parent) : QDialog(parent) {
    ShopSetup only{kFirstShopName, {}};
    for (const QString& c : categories) only.categories.push_back(fromQString(c));
    setup_.shops.push_back(std::move(only));
    build(categories);
}

ShopOrderDialog::ShopOrderDialog(ShopsSetup shops, QWidget* parent)
    : QDialog(parent), setup_(std::move(shops)) {
    // At least one shop must exist: the clamp that follows subtracts 1 from an unsigned size, and
    // shown_ needs an entry to point at. With three shops, a `current` of 7 becomes 2.
    if (setup_.shops.empty())
        setup_.shops.push_back({kFirstShopName, setup_.categories});
    setup_.current = std::min(setup_.current, setup_.shops.size() - 1);
    shown_ = static_cast<int>(setup_.current);
    // build makes the list and the outer layout that the shop rows are inserted into, so it has to
    // come first.
    build(qtNames(setup_.shops[setup_.current].categories));

    auto* shopRow = new QHBoxLayout;
    auto* shopLabel = new QLabel(tr("&Shop:"), this);
    shopBox_ = new QComboBox(this);
    shopBox_->setObjectName(QStringLiteral("ShopList"));
    shopLabel->setBuddy(shopBox_);
    add_ = new QPushButton(tr("&Add..."), this);
    add_->setObjectName(QStringLiteral("AddShop"));
    rename_ = new QPushButton(tr("Re&name..."), this);
    rename_->setObjectName(QStringLiteral("RenameShop"));
    delete_ = new QPushButton(tr("De&lete"), this);
    delete_->setObjectName(QStringLiteral("DeleteShop"));
    copy_ = new QPushButton(tr("&Copy Order From..."), this);
    copy_->setObjectName(QStringLiteral("CopyShopOrder"));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let one of
    // these four answer Enter in place of OK.
    for (QPushButton* b : {add_, rename_, delete_, copy_}) b->setAutoDefault(false);
    shopRow->addWidget(shopLabel);
    shopRow->addWidget(shopBox_, 1);
    auto* shopButtons = new QHBoxLayout;
    for (QPushButton* b : {add_, rename_, delete_, copy_}) shopButtons->addWidget(b);
    shopButtons->addStretch();
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    outer->insertLayout(0, shopRow);
    outer->insertLayout(1, shopButtons);
    fillShops();

    // `activated` comes from the user's choice and not from setCurrentIndex, so fillShops and
    // showShop can set the box without starting another switch.
    connect(shopBox_, &QComboBox::activated, this, [this](int i) { showShop(i); });
    connect(add_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(
            this, tr("Add Shop"), tr("Name of the new shop:"), QLineEdit::Normal, QString(), &ok);
        if (ok)
            addShop(name);
    });
    connect(rename_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name =
            QInputDialog::getText(this, tr("Rename Shop"), tr("New name of the shop:"),
                                  QLineEdit::Normal, shopBox_->currentText(), &ok);
        if (ok)
            renameShop(name);
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        const auto yes = QMessageBox::question(
            this, tr("Delete Shop"),
            tr("Delete the shop %1 and its order?").arg(shopBox_->currentText()));
        if (yes == QMessageBox::Yes)
            deleteShop();
    });
    connect(copy_, &QPushButton::clicked, this, [this] {
        QStringList others;
        std::vector<int> index;
        // The shop shown is left out of the choices, so their positions no longer match setup_,
        // and `index` leads back. With shops A, B, C and B shown, the choices are A, C and `index`
        // is 0, 2, so picking C copies from shop 2.
        for (int i = 0; i < static_cast<int>(setup_.shops.size()); ++i) {
            if (i == shown_)
                continue;
            others << toQString(setup_.shops[static_cast<std::size_t>(i)].name);
            index.push_back(i);
        }
        bool ok = false;
        const QString from = QInputDialog::getItem(
            this, tr("Copy Order From"), tr("Give this shop the order of:"), others, 0, false, &ok);
        if (ok && others.contains(from))
            copyOrderFrom(index[static_cast<std::size_t>(others.indexOf(from))]);
    });
    updateButtons();
    resize(520, 500);
}

void ShopOrderDialog::build(const QStringList& categories) {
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
        // A lambda cannot capture a structured binding before C++20, hence the plain copy.
        const int s = step;
        connect(shortcut, &QShortcut::activated, this, [this, s] { moveCurrent(s); });
    }
    // The shortcuts wait for the box to be the active window; a box that is not (as after a
    // question box over it closed, where nothing gives the activation back) still moves the
    // category when the list has the keys.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    // Dropping a dragged category moves rows in the model, and the state of the buttons depends on
    // where the current row lies.
    connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { updateButtons(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first row became current before the signals were connected, so the buttons get their
    // first state here.
    updateButtons();
    list_->setFocus();
    resize(420, 460);
}

QStringList ShopOrderDialog::order() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

// Must run while shown_ still names the shop whose categories are in the list; otherwise they
// would overwrite another shop's order.
void ShopOrderDialog::keepShown() {
    std::vector<std::string>& kept = setup_.shops[static_cast<std::size_t>(shown_)].categories;
    kept.clear();
    for (const QString& n : order()) kept.push_back(fromQString(n));
}

ShopsSetup ShopOrderDialog::shops() const {
    // Merges into a copy, so that asking for the result leaves the dialog's own state as it was.
    ShopsSetup out = setup_;
    std::vector<std::string>& kept = out.shops[static_cast<std::size_t>(shown_)].categories;
    kept.clear();
    for (const QString& n : order()) kept.push_back(fromQString(n));
    return out;
}

// shown_ must already be a valid index into setup_, since the rebuilt box is set to it.
void ShopOrderDialog::fillShops() {
    if (!shopBox_)
        return;
    shopBox_->clear();
    for (const ShopSetup& s : setup_.shops) shopBox_->addItem(toQString(s.name));
    shopBox_->setCurrentIndex(shown_);
}

void ShopOrderDialog::showShop(int shop) {
    if (shop < 0 || shop >= static_cast<int>(setup_.shops.size()))
        return;
    // Stored before shown_ changes and the list is cleared, or the moves made so far would be
    // lost.
    keepShown();
    shown_ = shop;
    list_->clear();
    list_->addItems(qtNames(setup_.shops[static_cast<std::size_t>(shop)].categories));
    list_->setCurrentRow(list_->count() > 0 ? 0 : -1);
    if (shopBox_)
        shopBox_->setCurrentIndex(shop);
    updateButtons();
}

bool ShopOrderDialog::nameAccepted(const QString& name, std::optional<std::size_t> renaming) {
    std::vector<Shop> shops;
    for (const ShopSetup& s : setup_.shops) shops.push_back({s.name, {}});
    const auto refusal = shopNameRefusal(shops, fromQString(name), renaming);
    if (!refusal)
        return true;
    QMessageBox::information(this, tr("Shop Order"), toQString(*refusal));
    return false;
}

bool ShopOrderDialog::addShop(const QString& name) {
    if (!nameAccepted(name, std::nullopt))
        return false;
    keepShown();
    // The new shop starts from setup_.categories, not from the order on show. It goes to the end,
    // so showShop gets the new size less one.
    setup_.shops.push_back(
        {firstChars(trim(fromQString(name)), kShopNameLength), setup_.categories});
    fillShops();
    showShop(static_cast<int>(setup_.shops.size()) - 1);
    return true;
}

bool ShopOrderDialog::renameShop(const QString& name) {
    if (!nameAccepted(name, static_cast<std::size_t>(shown_)))
        return false;
    // Only the name changes; the live order stays in the list and need not be stored.
    setup_.shops[static_cast<std::size_t>(shown_)].name =
        firstChars(trim(fromQString(name)), kShopNameLength);
    fillShops();
    return true;
}

bool ShopOrderDialog::deleteShop() {
    if (setup_.shops.size() < 2)
        return false;
    const auto gone = static_cast<std::size_t>(shown_);
    // The order in the list belongs to the shop being removed, so it is not stored. showShop is
    // not used to show the next one, because its keepShown would write that order over the shop
    // now in this place.
    setup_.shops.erase(setup_.shops.begin() + shown_);
    // Indexes after the gap shift down by one. With `current` at 2, deleting shop 0 makes it 1,
    // deleting shop 3 leaves it alone, and deleting shop 2 itself falls back to 0.
    if (setup_.current == gone)
        setup_.current = 0;
    else if (setup_.current > gone)
        --setup_.current;
    // The shop after the deleted one slides into its index; when the last of three goes, shown_
    // drops from 2 to 1.
    shown_ = std::min(shown_, static_cast<int>(setup_.shops.size()) - 1);
    list_->clear();
    list_->addItems(qtNames(setup_.shops[static_cast<std::size_t>(shown_)].categories));
    list_->setCurrentRow(list_->count() > 0 ? 0 : -1);
    fillShops();
    updateButtons();
    return true;
}

bool ShopOrderDialog::copyOrderFrom(int shop) {
    // The shown shop is refused as a source because its stored order may be older than the list,
    // and reloading it would undo moves.
    if (shop < 0 || shop >= static_cast<int>(setup_.shops.size()) || shop == shown_)
        return false;
    // Only the widget changes here; setup_ takes the order when keepShown next runs.
    list_->clear();
    list_->addItems(qtNames(setup_.shops[static_cast<std::size_t>(shop)].categories));
    list_->setCurrentRow(list_->count() > 0 ? 0 : -1);
    updateButtons();
    return true;
}

bool ShopOrderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Some platforms report arrow keys with the keypad modifier, so it is masked out before
        // the test for Alt alone. Returning true keeps the list from also handling the arrow.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveCurrent(key->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShopOrderDialog::moveCurrent(int step) {
    const int from = list_->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= list_->count())
        return;
    // takeItem hands over the item and insertItem gives it back to the list. `to` suits the
    // shortened list in both directions: moving B down in A, B, C leaves A, C, and inserting at 2
    // gives A, C, B.
    QListWidgetItem* item = list_->takeItem(from);
    list_->insertItem(to, item);
    list_->setCurrentRow(to);
}

void ShopOrderDialog::updateButtons() {
    const int at = list_->currentRow();
    // An empty list has row -1, which disables both. In a list of three, row 0 allows only Down
    // and row 2 only Up.
    up_->setEnabled(at > 0);
    down_->setEnabled(at >= 0 && at + 1 < list_->count());
    // Null in the one-list form, and also while build runs for the shops form, which is why that
    // constructor calls this again at its end.
    if (delete_) {
        const bool several = setup_.shops.size() > 1;
        delete_->setEnabled(several);
        copy_->setEnabled(several);
    }
}

std::optional<std::vector<std::string>> QtDialogs::shopOrderBox(
    const std::vector<std::string>& categories) {
    ShopOrderDialog box(qtNames(categories), parent());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    std::vector<std::string> out;
    for (const QString& n : box.order()) out.push_back(fromQString(n));
    return out;
}

// The box edits its own copy, so Cancel also drops shops added, renamed or deleted in it.
std::optional<ShopsSetup> QtDialogs::shopOrderBox(const ShopsSetup& shops) {
    ShopOrderDialog box(shops, parent());
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.shops();
}

std::optional<std::size_t> QtDialogs::choiceBox(const std::string& prompt, const std::string& title,
                                                const std::vector<std::string>& choices,
                                                std::size_t current) {
    const QStringList names = qtNames(choices);
    bool ok = false;
    const QString picked =
        QInputDialog::getItem(parent(), toQString(title), toQString(prompt), names,
                              static_cast<int>(std::min(current, choices.size())), false, &ok);
    // The dialog returns text, so the index is looked up again; the contains test keeps a -1 from
    // being cast to a huge size.
    if (!ok || !names.contains(picked))
        return std::nullopt;
    return static_cast<std::size_t>(names.indexOf(picked));
}

}  // namespace pv::qt
