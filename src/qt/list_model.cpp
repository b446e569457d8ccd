#include "qt/list_model.h"

#include "qt/text_codec.h"

namespace pv::qt {

QVariant ListModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    if (!index.isValid() || !valid(row)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return text(row);
        case Qt::CheckStateRole:
            if (checkable()) return checked(row) ? Qt::Checked : Qt::Unchecked;
            return {};
        default:
            return {};
    }
}

void ListModel::inserted(int row) {
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void ListModel::removed(int row) {
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void ListModel::entryChanged(int row) {
    if (row < 0 || row >= rows_) return;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void ListModel::reset() {
    beginResetModel();
    rows_ = sourceCount();
    endResetModel();
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (checkable()) f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int row = index.row();
    if (role != Qt::CheckStateRole || !checkable() || !valid(row)) return false;
    const bool on = value.toInt() == Qt::Checked;
    if (onUserCheck_) {
        onUserCheck_(row, on);
    } else {
        box_.setChecked(row, on);
    }
    return true;
}

QString ListBoxModel::text(int row) const { return toQString(box_.List(row)); }

QString FileListModel::text(int row) const { return toQString(box_.List(row)); }

}  // namespace pv::qt
