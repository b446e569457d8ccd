// The Share List box and the password box: driven from the keyboard, the server asked off the
// window's thread, its errors in the box's line, and plain http asked about first.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <future>
#include <mutex>

#include "qt/qt_services.h"
#include "qt/share_list_dialog.h"

namespace pv::qt {
namespace {

// Answers lists() as set, after `gate` opens when one is set, and keeps the accounts it was asked
// with.
class ScriptedServer : public TaskServer {
  public:
    // Runs on the thread that asks. The account is recorded before the wait, so a test can see
    // that the request has arrived while its answer is still held back.
    TaskResult lists(const TaskAccount& account, std::vector<TaskListInfo>& out) override {
        {
            // Held only while recording: if it were kept during the wait on the gate, calls()
            // would block the test's thread.
            const std::lock_guard lock(mutex_);
            calls_.push_back(account);
        }
        // A default-made shared_future is not valid, so without holdUntil() the answer comes at
        // once.
        if (gate_.valid())
            gate_.wait();
        out = answerLists;
        return answer;
    }
    // Like the other calls below it, not part of these tests; each gives a fixed answer without
    // recording anything.
    TaskResult createList(const TaskAccount&, const std::string&, TaskListInfo&) override {
        return {TaskStatus::BadAnswer, "not here"};
    }
    TaskResult state(const TaskAccount&, const std::string&, std::string&) override {
        return {TaskStatus::BadAnswer, "not here"};
    }
    TaskFetch fetch(const TaskAccount&, const std::string&, const std::string&) override {
        return {};
    }
    TaskResult put(const TaskAccount&, const std::string&, const std::string&, const std::string&,
                   std::string&) override {
        return {TaskStatus::BadAnswer, "not here"};
    }
    TaskResult remove(const TaskAccount&, const std::string&, const std::string&) override {
        return {TaskStatus::BadAnswer, "not here"};
    }

    // Returns a copy made under the lock, so the caller can read it while another thread adds a
    // call.
    std::vector<TaskAccount> calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    // Call this before the box connects: `gate_` is read without the lock, as are `answer` and
    // `answerLists`.
    void holdUntil(std::shared_future<void> gate) { gate_ = std::move(gate); }

    TaskResult answer;
    std::vector<TaskListInfo> answerLists;

  private:
    // Guards `calls_` alone; the other members are set before a request starts.
    std::mutex mutex_;
    std::vector<TaskAccount> calls_;
    std::shared_future<void> gate_;
};

// Finds a widget by its object name. EXPECT is used since ASSERT can't be used in a function that
// returns a value; the name in the message tells which widget is missing.
template <typename W>
W* child(QWidget& box, const char* name) {
    auto* w = box.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The second list has no name on purpose, to test what the box shows in its place.
std::vector<TaskListInfo> twoLists() {
    return {{"https://dav.example.org/u/a/", "Groceries"}, {"https://dav.example.org/u/b/", ""}};
}

TEST(ShareListDialog, IsFilledConnectedAndAnsweredFromTheKeyboard) {
    auto server = std::make_shared<ScriptedServer>();
    server->answerLists = twoLists();
    ShareListDialog box(ShareSetup{}, server);
    box.show();
    // Key events go to the focus widget, and there is one only in an active window, so this comes
    // before any typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* password = child<QLineEdit>(box, "SharePassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(child<QLineEdit>(box, "ShareAddress")->hasFocus());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dav.example.org"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("anna"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("p4ss w"));
    // QTest types ASCII only; the rest as a key event with its text.
    QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ö"));
    QApplication::sendEvent(QApplication::focusWidget(), &umlaut);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rd"));
    // In the password field Return connects and does not accept the box, which has no list to
    // share yet.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    auto* lists = child<QComboBox>(box, "ShareLists");
    // Two lists from the server plus the entry for a new one. The answer comes from another
    // thread, so the count is waited for.
    QTRY_COMPARE(lists->count(), 3);
    const auto calls = server->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].url, "https://dav.example.org");
    EXPECT_EQ(calls[0].user, "anna");
    EXPECT_EQ(calls[0].password, "p4ss wörd");
    EXPECT_FALSE(calls[0].plainHttpAllowed);
    // A list without a name is shown by its address.
    EXPECT_EQ(lists->itemText(1), QStringLiteral("https://dav.example.org/u/b/"));
    EXPECT_EQ(lists->itemText(2), QStringLiteral("A new task list"));
    EXPECT_TRUE(lists->hasFocus());

    // Goes from the first entry to the second, the nameless list; Return in the list box then
    // accepts.
    QTest::keyClick(lists, Qt::Key_Down);
    QTest::keyClick(lists, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    const ShareSetup chosen = box.setup();
    EXPECT_EQ(chosen.list.url, "https://dav.example.org/u/b/");
    // An existing list has its address set and the new name empty; a new list is the other way
    // round.
    EXPECT_TRUE(chosen.newListName.empty());
    EXPECT_TRUE(chosen.keepPassword);
    EXPECT_EQ(chosen.account.password, "p4ss wörd");
}

TEST(ShareListDialog, TheBoxAnswersWhileTheServerIsAskedAndTellsItsErrorInALine) {
    auto server = std::make_shared<ScriptedServer>();
    // Holds the server's answer back until set_value(), so the state in between can be checked
    // without relying on timing.
    std::promise<void> open;
    server->holdUntil(open.get_future().share());
    server->answer = {TaskStatus::Unauthorized,
                      "dav.example.org refused the user name or password."};
    ShareSetup proposed;
    proposed.account = {"https://dav.example.org/", "anna", "secret", false};
    ShareListDialog box(proposed, server);
    box.show();
    auto* connect = child<QPushButton>(box, "ShareConnect");
    auto* share = child<QPushButton>(box, "ShareAccept");
    auto* status = child<QLabel>(box, "ShareStatus");
    QTest::mouseClick(connect, Qt::LeftButton);
    // The request has been recorded, but the server's thread is now waiting at the gate.
    QTRY_COMPARE(server->calls().size(), 1u);

    // The server has not answered, and the window's thread goes on with its own work.
    bool ticked = false;
    // This timer needs the window's thread to process events; it could not fire if that thread
    // were itself waiting for the server.
    QTimer::singleShot(20, [&] { ticked = true; });
    QTRY_VERIFY(ticked);
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Connecting to dav.example.org")));
    // Both buttons are off while a request runs: no second one can be started, and there is no
    // list to accept.
    EXPECT_FALSE(connect->isEnabled());
    EXPECT_FALSE(share->isEnabled());

    open.set_value();
    QTRY_COMPARE(status->text(),
                 QStringLiteral("dav.example.org refused the user name or password."));
    EXPECT_TRUE(connect->isEnabled());
    // Connecting can be tried again, but sharing stays off because the refused request brought no
    // lists.
    EXPECT_FALSE(share->isEnabled());
    // After a refusal the password is the likely thing to correct, so typing can go straight on
    // there.
    EXPECT_TRUE(child<QLineEdit>(box, "SharePassword")->hasFocus());

    // A new password: the line is cleared for the next try.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_TRUE(status->text().isEmpty());
}

TEST(ShareListDialog, PlainHttpToAnotherComputerIsAskedAboutFirst) {
    struct Case {
        const char* address;
        bool answer;
        bool asked;
        bool called;
        bool allowed;
    };
    const Case cases[] = {
        {"http://192.0.2.7/dav/", false, true, false, false},
        {"http://192.0.2.7/dav/", true, true, true, true},
        {"http://127.0.0.1:5232/", false, false, true, false},
        {"https://192.0.2.7/", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + (c.answer ? " yes" : " no"));
        auto server = std::make_shared<ScriptedServer>();
        ShareSetup proposed;
        proposed.account = {c.address, "anna", "secret", false};
        ShareListDialog box(proposed, server);
        bool asked = false;
        // Takes the place of the question to the user, which would otherwise need a modal box to
        // be answered. It gets the host alone, without scheme or path.
        box.askPlainHttp = [&](const QString& host) {
            asked = true;
            EXPECT_EQ(host, QStringLiteral("192.0.2.7"));
            return c.answer;
        };
        box.show();
        QTest::mouseClick(child<QPushButton>(box, "ShareConnect"), Qt::LeftButton);
        if (c.called) {
            QTRY_COMPARE(server->calls().size(), 1u);
            EXPECT_EQ(server->calls()[0].plainHttpAllowed, c.allowed);
            // The scripted server returns no lists, so only the entry for a new list is there.
            QTRY_COMPARE(child<QComboBox>(box, "ShareLists")->count(), 1);
            // The permission must also be in the result, so that whoever uses the account later
            // has it too.
            EXPECT_EQ(box.setup().account.plainHttpAllowed, c.allowed);
        } else {
            // Nothing signals that a request was not made, so one sent by mistake gets 50 ms to
            // show up.
            QTest::qWait(50);
            EXPECT_TRUE(server->calls().empty());
            EXPECT_EQ(child<QLabel>(box, "ShareStatus")->text(),
                      QStringLiteral("Not connected: plain http was not allowed."));
        }
        EXPECT_EQ(asked, c.asked);
    }
}

TEST(ShareListDialog, ANewListNeedsAName) {
    auto server = std::make_shared<ScriptedServer>();
    ShareSetup proposed;
    proposed.account = {"https://dav.example.org/", "anna", "secret", false};
    // Set against the true that an untouched setup gives in the keyboard test, so the last check
    // proves the box keeps what was proposed.
    proposed.keepPassword = false;
    ShareListDialog box(proposed, server);
    box.show();
    QTest::mouseClick(child<QPushButton>(box, "ShareConnect"), Qt::LeftButton);
    auto* lists = child<QComboBox>(box, "ShareLists");
    QTRY_COMPARE(lists->count(), 1);
    auto* name = child<QLineEdit>(box, "ShareNewListName");
    auto* share = child<QPushButton>(box, "ShareAccept");
    EXPECT_TRUE(name->isEnabled());
    // The box proposes a name of its own, so sharing is possible at once; emptying the field takes
    // that away.
    EXPECT_TRUE(share->isEnabled());
    name->clear();
    EXPECT_FALSE(share->isEnabled());
    // Blanks around the name are dropped: "  Weekly " comes back as "Weekly".
    QTest::keyClicks(name, QStringLiteral("  Weekly "));
    ASSERT_TRUE(share->isEnabled());
    QTest::mouseClick(share, Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    const ShareSetup s = box.setup();
    // No address means that the list does not exist yet and is to be made under `newListName`.
    EXPECT_TRUE(s.list.url.empty());
    EXPECT_EQ(s.newListName, "Weekly");
    EXPECT_FALSE(s.keepPassword);
}

TEST(QtDialogsTest, ThePasswordBoxHidesTheTypingAndAnswersEmptyWhenCancelled) {
    QtDialogs dialogs;
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        bool hidden = false;
        QTimer poll;
        poll.setInterval(5);
        // passwordBox() blocks in its own event loop, so the typing is done from this timer while
        // the box is up.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // Stopped before any key is sent, so that no later tick types the password again.
            poll.stop();
            auto* edit = d->findChild<QLineEdit*>();
            hidden = edit && edit->echoMode() == QLineEdit::Password;
            QTest::keyClicks(edit, QStringLiteral("s3cret"));
            // Escape comes after the password has been typed in full, so an empty answer shows
            // that a cancel drops the text.
            QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        poll.start();
        const std::string typed = dialogs.passwordBox("Password for anna:", "Share List");
        EXPECT_TRUE(hidden);
        EXPECT_EQ(typed, accept ? "s3cret" : "");
    }
}

}  // namespace
}  // namespace pv::qt
