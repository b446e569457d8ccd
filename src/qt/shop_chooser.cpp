/*
 * Shows a ShopChooser as a combo box. The function given to placeWidget() copies the shops, the
 * current one and the font from the model to the widget; the user's pick goes back through
 * host.handle() to gesture::choose().
 */
#include "qt/shop_chooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include "qt/binding.h"
#include "qt/text_codec.h"
#include "ui/shop_chooser.h"

namespace pv::qt {

QWidget* bindWidget(BindingHost& host, ShopChooser& box, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setAccessibleName(QCoreApplication::translate("Shop", "Shop"));
    placeWidget(host, box, combo, [&host, combo, &box] {
        QStringList names;
        for (const auto& n : box.shops()) names << toQString(n);
        // Filling the box is the program's doing, not a choice of the user's.
        const QSignalBlocker quiet(combo);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != names) {
            combo->clear();
            combo->addItems(names);
        }
        // Set after the refill, since clear() and addItems() move the index themselves.
        combo->setCurrentIndex(static_cast<int>(box.current()));
        const QFont f = host.controlFont(box.bold());
        if (combo->font() != f)
            combo->setFont(f);
    });
    // Qt raises activated for the user's choices only, not for setCurrentIndex().
    QObject::connect(combo, &QComboBox::activated, combo, [&host, &box](int i) {
        if (i < 0)
            return;
        host.handle([&box, i] { gesture::choose(box, static_cast<std::size_t>(i)); });
    });
    return combo;
}

}  // namespace pv::qt
