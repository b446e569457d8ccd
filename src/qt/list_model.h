#pragma once
// Item models over the list box models, for list views of any length: rows are read from the
// model on demand, and structural changes arrive one by one from the model's notifications.

#include <QAbstractListModel>
#include <functional>

#include "platform/file_list_box.h"
#include "platform/list_box.h"

namespace pv::qt {

// The amount shown beside an entry ("2 l"), as a QString; none for a row without one.
inline constexpr int kAmountRole = Qt::UserRole + 1;

class ListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    ListModel(int count, QObject* parent) : QAbstractListModel(parent), rows_(count) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_;
    }
    QVariant data(const QModelIndex& index, int role) const override;

    // Called after the list has changed, as the list box models report it. The row count follows
    // these calls rather than the list, and while the views are told that rows are about to come
    // or go, the rows read as they were before the change.
    void inserted(int row);
    void removed(int row);
    // -1: every row.
    void entryChanged(int row);
    void reset();

  protected:
    virtual int sourceCount() const = 0;
    virtual QString text(int row) const = 0;
    virtual bool checkable() const { return false; }
    virtual bool checked(int) const { return false; }
    virtual QString amount(int) const { return {}; }
    // The row of the list that a row of this model stands for now; -1 for the entry that has
    // already gone.
    int sourceRow(int row) const;

  private:
    int rows_;
    // While a change is announced: rows from `shiftFrom_` on stand `shift_` rows further on.
    int shiftFrom_ = -1;
    int shift_ = 0;
    int gone_ = -1;
};

class ListBoxModel : public ListModel {
    Q_OBJECT
  public:
    // `onUserCheck` runs when the user ticks or clears an entry's check box.
    ListBoxModel(ListBox& box, std::function<void(int row, bool on)> onUserCheck, QObject* parent)
        : ListModel(box.count(), parent), box_(box), onUserCheck_(std::move(onUserCheck)) {}

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The amount of entry `row`, kept beside the list box ("" for none); unset, no entry has
    // one.
    std::function<std::string_view(int row)> amountOf;

  protected:
    int sourceCount() const override { return box_.count(); }
    QString text(int row) const override;
    bool checkable() const override { return box_.hasCheckBoxes(); }
    bool checked(int row) const override { return box_.checked(row); }
    QString amount(int row) const override;

  private:
    ListBox& box_;
    std::function<void(int, bool)> onUserCheck_;
};

class FileListModel : public ListModel {
    Q_OBJECT
  public:
    FileListModel(FileListBox& box, QObject* parent) : ListModel(box.count(), parent), box_(box) {}

  protected:
    int sourceCount() const override { return box_.count(); }
    QString text(int row) const override;

  private:
    FileListBox& box_;
};

}  // namespace pv::qt
