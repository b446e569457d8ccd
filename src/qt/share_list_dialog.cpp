/*
 * Takes a task server account, fetches its task lists and lets the user pick one or name a new
 * one. Connect copies the account on the window's thread, calls the server on a worker thread and
 * posts the answer back, where it fills found_ and the combo box; setup() later maps the chosen
 * row back to found_. The counter attempt_ tells whether an answer still counts. Worker threads
 * that are replaced or outlive their box move to a list guarded by leftoversLock, which
 * finishConnects() joins.
 */
#include "qt/share_list_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <mutex>
#include <vector>

namespace pv::qt {

namespace {

// Judged from the text alone: localhost in any case, or a numeric address such as 127.0.0.1. No
// name is looked up, so another name counts as remote even if it leads back to this computer.
bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

bool askYesNo(QWidget* parent, const QString& host) {
    QMessageBox box(parent);
    box.setWindowTitle(ShareListDialog::tr("Share List"));
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setText(
        ShareListDialog::tr("%1 is reached by plain http: the password and the list would "
                            "cross the network unencrypted, readable by anyone on the way.\n\n"
                            "Connect to it all the same?")
            .arg(host));
    box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    // Enter and Escape both mean No, so the password goes out unencrypted only on a deliberate
    // Yes.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.standardButton(box.clickedButton()) == QMessageBox::Yes;
}

// The Connects whose boxes have closed or that a newer Connect has replaced.
std::mutex leftoversLock;
// Waited for at the latest as the process ends, where the program did not do so itself.
struct Leftovers {
    std::vector<std::thread> threads;
    ~Leftovers() {
        for (std::thread& t : threads) t.join();
    }
};
std::vector<std::thread>& leftovers() {
    static Leftovers kept;
    return kept.threads;
}

// Takes the thread over without waiting for it. The caller's t is left empty, to be assigned again
// or destroyed; either would terminate the program while t was joinable, as a finished thread
// still is until joined.
void leaveBehind(std::thread& t) {
    if (!t.joinable())
        return;
    const std::lock_guard<std::mutex> g(leftoversLock);
    leftovers().push_back(std::move(t));
}

}  // namespace

void ShareListDialog::finishConnects() {
    std::vector<std::thread> threads;
    {
        // The lock covers only the swap, so leaveBehind() is not held up while the joins wait. A
        // thread still in an open box's worker_ is not among those joined.
        const std::lock_guard<std::mutex> g(leftoversLock);
        threads.swap(leftovers());
    }
    for (std::thread& t : threads) t.join();
}

QString ShareListDialog::withScheme(const QString& address) {
    QString a = address.trimmed();
    // Blank text stays empty instead of becoming a bare scheme.
    if (a.isEmpty() || a.contains(QLatin1String("://")))
        return a;
    return QStringLiteral("https://") + a;
}

ShareListDialog::ShareListDialog(const ShareSetup& proposed, std::shared_ptr<TaskServer> server,
                                 QWidget* parent)
    : QDialog(parent), server_(std::move(server)) {
    setWindowTitle(tr("Share List"));
    setObjectName(QStringLiteral("ShareListDialog"));
    askPlainHttp = [this](const QString& host) { return askYesNo(this, host); };

    address_ = new QLineEdit(QString::fromStdString(proposed.account.url), this);
    address_->setObjectName(QStringLiteral("ShareAddress"));
    address_->setPlaceholderText(QStringLiteral("https://dav.example.org/"));
    user_ = new QLineEdit(QString::fromStdString(proposed.account.user), this);
    user_->setObjectName(QStringLiteral("ShareUser"));
    password_ = new QLineEdit(QString::fromStdString(proposed.account.password), this);
    password_->setObjectName(QStringLiteral("SharePassword"));
    password_->setEchoMode(QLineEdit::Password);
    keep_ = new QCheckBox(tr("&Keep the password in the desktop's keyring"), this);
    keep_->setObjectName(QStringLiteral("ShareKeepPassword"));
    keep_->setChecked(proposed.keepPassword);
    connect_ = new QPushButton(tr("&Connect"), this);
    connect_->setObjectName(QStringLiteral("ShareConnect"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ShareStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // Room for two lines from the start: a box laid out already does not grow for a longer text.
    status_->setMinimumHeight(2 * status_->fontMetrics().lineSpacing() + 4);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lists_ = new QComboBox(this);
    lists_->setObjectName(QStringLiteral("ShareLists"));
    newName_ =
        new QLineEdit(proposed.newListName.empty() ? tr("Shopping")
                                                   : QString::fromStdString(proposed.newListName),
                      this);
    newName_->setObjectName(QStringLiteral("ShareNewListName"));
    // The earlier permission is tied to the proposed address, so it does not carry over to a
    // different one.
    if (proposed.account.plainHttpAllowed)
        allowedHttp_ = withScheme(address_->text());

    auto* form = new QFormLayout;
    form->addRow(tr("Server &address:"), address_);
    form->addRow(tr("&User name:"), user_);
    form->addRow(tr("&Password:"), password_);
    form->addRow(QString(), keep_);
    auto* connectRow = new QHBoxLayout;
    connectRow->addWidget(connect_);
    connectRow->addWidget(status_, 1);
    form->addRow(QString(), connectRow);
    form->addRow(tr("&Task list:"), lists_);
    form->addRow(tr("&Name of the new list:"), newName_);

    auto* buttons = new QDialogButtonBox(this);
    share_ = buttons->addButton(tr("&Share"), QDialogButtonBox::AcceptRole);
    share_->setObjectName(QStringLiteral("ShareAccept"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("ShareCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    address_->setMinimumWidth(
        address_->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('n'))));

    QObject::connect(connect_, &QPushButton::clicked, this, [this] { connectToServer(); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* e : {address_, user_, password_})
        QObject::connect(e, &QLineEdit::textEdited, this, [this] { forgetLists(); });
    QObject::connect(lists_, &QComboBox::currentIndexChanged, this, [this] { updateButtons(); });
    QObject::connect(newName_, &QLineEdit::textChanged, this, [this] { updateButtons(); });

    forgetLists();
    // Keyboard first: the first field still empty has the focus.
    QLineEdit* first = address_;
    if (!address_->text().isEmpty())
        first = user_->text().isEmpty() ? user_ : password_;
    first->setFocus();
}

ShareListDialog::~ShareListDialog() {
    // A Connect still under way ends by itself: its answer finds the box gone and is dropped.
    leaveBehind(worker_);
}

TaskAccount ShareListDialog::account() const {
    TaskAccount a;
    a.url = withScheme(address_->text()).toStdString();
    a.user = user_->text().toStdString();
    a.password = password_->text().toStdString();
    // Permission holds for this exact address only. The isEmpty() test keeps a blank address from
    // matching when nothing was allowed.
    a.plainHttpAllowed = !allowedHttp_.isEmpty() && allowedHttp_ == withScheme(address_->text());
    return a;
}

ShareSetup ShareListDialog::setup() const {
    ShareSetup s;
    s.account = account();
    s.keepPassword = keep_->isChecked();
    const int i = lists_->currentIndex();
    // Rows follow found_, with the new-list entry after them: with two lists, rows 0 and 1 are
    // theirs and row 2 takes the typed name. An index of -1, with no lists shown, also takes the
    // name.
    if (i >= 0 && i < static_cast<int>(found_.size()))
        s.list = found_[static_cast<std::size_t>(i)];
    else
        s.newListName = newName_->text().trimmed().toStdString();
    return s;
}

void ShareListDialog::connectToServer() {
    const QUrl url(withScheme(address_->text()));
    // QUrl gives the scheme in lower case, so HTTP is caught too. An address already allowed is
    // not asked about again.
    if (url.scheme() == QLatin1String("http") && !url.host().isEmpty() && !isLoopback(url.host()) &&
        allowedHttp_ != withScheme(address_->text())) {
        if (!askPlainHttp(url.host())) {
            status_->setText(tr("Not connected: plain http was not allowed."));
            address_->setFocus();
            return;
        }
        allowedHttp_ = withScheme(address_->text());
    }
    if (!server_) {
        status_->setText(tr("Sharing is not available."));
        return;
    }
    const int attempt = ++attempt_;
    connecting_ = true;
    status_->setText(tr("Connecting to %1…").arg(url.host()));
    updateButtons();
    // The button is off during a Connect, but editing the account turns it on again, so worker_
    // may still be running here.
    leaveBehind(worker_);
    QPointer<ShareListDialog> self(this);
    // The account is read from the fields before the thread starts, since widgets belong to the
    // window's thread. The shared pointer keeps the server alive should the box close first.
    worker_ = std::thread([server = server_, account = account(), self, attempt] {
        std::vector<TaskListInfo> lists;
        const TaskResult result = server->lists(account, lists);
        // Posted to the application object because the box may be gone by then. self is tested
        // there, on the window's thread, so the box cannot vanish between the test and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, attempt, result, lists] {
                // The constructor's forgetLists() leaves attempt_ at 1, so the first Connect is 2;
                // an edit then makes it 3, and the answer for 2 is dropped.
                if (self && self->attempt_ == attempt)
                    self->connected(result, lists);
            },
            Qt::QueuedConnection);
    });
}

void ShareListDialog::connected(const TaskResult& result, const std::vector<TaskListInfo>& lists) {
    connecting_ = false;
    // Lists from an earlier Connect stay on show after a failure: an edit of the account would
    // have cleared them.
    if (!result.ok()) {
        status_->setText(QString::fromStdString(result.error));
        (result.status == TaskStatus::Unauthorized ? password_ : address_)->setFocus();
        updateButtons();
        return;
    }
    found_ = lists;
    lists_->clear();
    for (const TaskListInfo& l : found_)
        lists_->addItem(QString::fromStdString(l.displayName.empty() ? l.url : l.displayName));
    // Must stay last: setup() and updateButtons() know this entry by its place after the rows of
    // found_.
    lists_->addItem(tr("A new task list"));
    status_->setText(lists.empty() ? tr("Connected. The account has no task lists yet.")
                                   : tr("Connected."));
    // Needed although filling the box raises signals: the first addItem() selects row 0 while it
    // is also the last row, and later ones leave the index alone, so the name field would stay
    // enabled.
    updateButtons();
    lists_->setFocus();
}

void ShareListDialog::forgetLists() {
    // Makes a pending answer stale; the server call itself runs on. allowedHttp_ is kept, so going
    // back to the allowed address raises no second question.
    ++attempt_;
    connecting_ = false;
    found_.clear();
    lists_->clear();
    if (!status_->text().isEmpty())
        status_->clear();
    updateButtons();
}

void ShareListDialog::updateButtons() {
    const bool listed = lists_->count() > 0;
    // Without the test of listed an empty box would match, its index of -1 being equal to 0 - 1.
    const bool newList = listed && lists_->currentIndex() == lists_->count() - 1;
    lists_->setEnabled(listed);
    newName_->setEnabled(newList);
    connect_->setEnabled(!connecting_);
    share_->setEnabled(listed && (!newList || !newName_->text().trimmed().isEmpty()));
    // Enter connects until there is something to share.
    connect_->setDefault(!share_->isEnabled());
    share_->setDefault(share_->isEnabled());
}

}  // namespace pv::qt
