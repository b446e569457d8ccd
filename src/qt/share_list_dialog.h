#pragma once
// The "Share List" box: the server's address, user name and password, whether the keyring keeps
// the password, Connect, and then one of the account's task lists or the name of a new one.
//
// Connect asks the server off the window's thread; the box, and the window under it, go on
// answering meanwhile. What went wrong is told in a line of the box. An address of plain http to
// another computer is asked about first, as a question of its own.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <thread>

#include "platform/dialogs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pv::qt {

class ShareListDialog : public QDialog {
    Q_OBJECT
  public:
    ShareListDialog(const ShareSetup& proposed, std::shared_ptr<TaskServer> server,
                    QWidget* parent = nullptr);
    ~ShareListDialog() override;

    // What the user chose; meaningful once the box was accepted.
    ShareSetup setup() const;

    // Asks whether plain http to `host` is allowed; a Yes/No box unless a test sets its own.
    std::function<bool(const QString& host)> askPlainHttp;

    // The address as the client reads it: https where no scheme is given.
    static QString withScheme(const QString& address);

    // A Connect still under way when its box closes ends by itself, its answer dropped; the
    // program waits here for all of them before it ends (with its server's calls cancelled,
    // that is at once).
    static void finishConnects();

  private:
    void connectToServer();
    void connected(const TaskResult& result, const std::vector<TaskListInfo>& lists);
    // The account changed: the lists shown are no longer its.
    void forgetLists();
    void updateButtons();
    TaskAccount account() const;

    std::shared_ptr<TaskServer> server_;
    QLineEdit* address_;
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* keep_;
    QPushButton* connect_;
    QLabel* status_;
    QComboBox* lists_;
    QLineEdit* newName_;
    QPushButton* share_;
    std::vector<TaskListInfo> found_;
    // Plain http was allowed for this address.
    QString allowedHttp_;
    bool connecting_ = false;
    // Bumped at each Connect and each change of the account, so that an answer to an older
    // Connect is passed over.
    int attempt_ = 0;
    std::thread worker_;
};

}  // namespace pv::qt
