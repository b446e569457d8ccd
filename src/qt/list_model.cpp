/*
 * Presents a list that has already changed to Qt's views, which expect to be told before a change
 * happens. The model keeps its own row count, and inserted() and removed() set a temporary shift
 * that sourceRow() applies, so that anything a view reads during the begin call still shows the
 * old rows. The list's owner must therefore report each change once, in order, after making it.
 */
#include "qt/list_model.h"

#include "qt/text_codec.h"

namespace pv::qt {

int ListModel::sourceRow(int row) const {
    if (row < 0 || row >= rows_ || row == gone_)
        return -1;
    // The tests above use the view's numbering, so they must precede the shift.
    if (shiftFrom_ >= 0 && row >= shiftFrom_)
        row += shift_;
    // A list that has shrunk by more than was reported, such as one cleared before reset(), yields
    // -1 and so empty data.
    return row < sourceCount() ? row : -1;
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = sourceRow(index.row());
    if (row < 0)
        return {};
    switch (role) {
        case Qt::DisplayRole:
            return text(row);
        case Qt::AccessibleTextRole: {
            // The catalogue's names fill fixed fields; a screen reader reads the name, not the
            // spaces that pad it out to the field's width, then the amount.
            QString t = text(row);
            qsizetype end = t.size();
            while (end > 0 && t.at(end - 1).isSpace()) --end;
            t.truncate(end);
            // "Milk   " with the amount "2 l" reads "Milk, 2 l".
            const QString a = amount(row);
            return a.isEmpty() ? t : t + QStringLiteral(", ") + a;
        }
        case kAmountRole: {
            const QString a = amount(row);
            return a.isEmpty() ? QVariant() : QVariant(a);
        }
        case Qt::CheckStateRole:
            if (checkable())
                return checked(row) ? Qt::Checked : Qt::Unchecked;
            return {};
        default:
            return {};
    }
}

// With a new entry at 2, old row 2 reads entry 3 until beginInsertRows returns.
void ListModel::inserted(int row) {
    shiftFrom_ = row;
    shift_ = 1;
    beginInsertRows({}, row, row);
    shiftFrom_ = -1;
    shift_ = 0;
    ++rows_;
    endInsertRows();
}

// With entry 2 gone, old row 2 reads as nothing and old row 3 reads entry 2.
void ListModel::removed(int row) {
    shiftFrom_ = row + 1;
    shift_ = -1;
    gone_ = row;
    beginRemoveRows({}, row, row);
    shiftFrom_ = -1;
    shift_ = 0;
    gone_ = -1;
    --rows_;
    endRemoveRows();
}

void ListModel::entryChanged(int row) {
    // On an empty list, -1 falls through to the range check and emits nothing.
    if (row == -1 && rows_ > 0) {
        emit dataChanged(index(0), index(rows_ - 1));
        return;
    }
    if (row < 0 || row >= rows_)
        return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void ListModel::reset() {
    beginResetModel();
    rows_ = sourceCount();
    endResetModel();
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (checkable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = sourceRow(index.row());
    if (role != Qt::CheckStateRole || !checkable() || row < 0)
        return false;
    const bool on = value.toInt() == Qt::Checked;
    // A handler takes over the tick entirely: the box is left untouched here. No dataChanged is
    // emitted either; that comes through entryChanged().
    if (onUserCheck_) {
        onUserCheck_(row, on);
    } else {
        box_.setChecked(row, on);
    }
    return true;
}

QString ListBoxModel::text(int row) const {
    return toQString(box_.textAt(row));
}

QString ListBoxModel::amount(int row) const {
    return amountOf ? toQString(amountOf(row)) : QString();
}

QString FileListModel::text(int row) const {
    return toQString(box_.textAt(row));
}

}  // namespace pv::qt
