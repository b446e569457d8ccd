// The Qt services: boxes with exactly the asked buttons, the file dialog that takes a new name,
// the clipboard, the clock, the event pump and the cursor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "qt/qt_services.h"
#include "support/fake_services.h"

namespace pv::qt {
namespace {

// Runs `act` on the modal dialog once it is up; `act` closes it.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> act) {
    // The dialogs under test block in their own event loop, so the test can act on them only from
    // a timer that this loop runs. Start it before the blocking call. If no modal widget of type
    // Dialog ever comes up, the timer goes on polling and can catch a dialog opened later.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The cast gives null while nothing is modal or the modal widget is of another type; the
        // next tick then tries again.
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped before `act` runs, because `act` may itself process events, and a further
            // tick would then call it a second time on the same dialog.
            poll->stop();
            // Deletion is put off because this lambda, and the copy of `act` it holds, belong to
            // the timer's connection and are still running.
            poll->deleteLater();
            act(d);
        }
    });
    poll->start();
}

TEST(QtDialogsTest, MessageBoxesHaveTheAskedButtonsIconDefaultAndTitle) {
    struct Case {
        Buttons buttons;
        Icon icon;
        // Counted from 1 in the order the buttons are named: 2 of YesNo is No, 3 of YesNoCancel is
        // Cancel.
        int defaultButton;
        std::vector<QMessageBox::StandardButton> expected;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButton defaultExpected;
        QMessageBox::StandardButton press;  // NoButton: Escape
        // Escape must still give an answer the caller knows: No where there is only Yes and No, OK
        // where OK stands alone, and Cancel where there is one.
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::YesNo,
         Icon::Question,
         2,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Question,
         QMessageBox::No,
         QMessageBox::Yes,
         Answer::Yes},
        {Buttons::YesNo,
         Icon::Question,
         2,
         {QMessageBox::Yes, QMessageBox::No},
         QMessageBox::Question,
         QMessageBox::No,
         QMessageBox::NoButton,
         Answer::No},
        {Buttons::OK,
         Icon::Information,
         1,
         {QMessageBox::Ok},
         QMessageBox::Information,
         QMessageBox::Ok,
         QMessageBox::NoButton,
         Answer::OK},
        {Buttons::YesNoCancel,
         Icon::Exclamation,
         1,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Warning,
         QMessageBox::Yes,
         QMessageBox::No,
         Answer::No},
        {Buttons::YesNoCancel,
         Icon::Critical,
         3,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         QMessageBox::Critical,
         QMessageBox::Cancel,
         QMessageBox::NoButton,
         Answer::Cancel},
        {Buttons::OK,
         Icon::None,
         1,
         {QMessageBox::Ok},
         QMessageBox::NoIcon,
         QMessageBox::Ok,
         QMessageBox::Ok,
         Answer::OK},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        // The address difference gives the index of the case for failure messages. It needs `c` to
        // be a reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // The checks sit in the callback, so a box that never came up would skip them all without
        // failing; this flag catches that.
        bool seen = false;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
            // The CR LF pairs passed in arrive as single line feeds, and the `<b>` stays as typed
            // characters because the format is plain text.
            EXPECT_EQ(box->text(), QStringLiteral("Clear <b>Weekend</b>\n\nand Start Over ?"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), c.qtIcon);
            std::vector<QMessageBox::StandardButton> shown;
            for (QAbstractButton* b : box->buttons()) shown.push_back(box->standardButton(b));
            // Both lists are sorted so that only the set of buttons counts, not the order in which
            // the box returns them.
            std::sort(shown.begin(), shown.end());
            auto expected = c.expected;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultExpected);
            if (c.press == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(c.press)->click();
            }
        });
        // Returns only once the callback has closed the box, so the callback may hold references
        // to `seen` and `c`.
        const Answer a = dialogs.msgBox({"Clear <b>Weekend</b>\r\n\r\nand Start Over ?", "Confirm",
                                         c.buttons, c.icon, c.defaultButton});
        EXPECT_TRUE(seen);
        EXPECT_EQ(a, c.answer);
    }
}

TEST(QtDialogsTest, InputBoxGivesTheTypedTextOrNothingOnCancel) {
    QtDialogs dialogs;
    whenShown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Make changes"));
        EXPECT_EQ(d->labelText(), QStringLiteral("Modify item...\n\n(maximum 30)"));
        // The program's strings hold one byte for each character, the box Unicode: byte B0 must
        // show as the degree sign, which is C2 B0 in UTF-8.
        EXPECT_EQ(d->textValue(), QString::fromUtf8("Dairy\xC2\xB0 Milk"));
        // The euro sign tests the way back. It is byte 80 in Windows-1252 but has no place in
        // Latin-1, so a plain Latin-1 conversion would lose it.
        d->setTextValue(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
        d->accept();
    });
    EXPECT_EQ(
        dialogs.inputBox("Modify item...\r\n\r\n(maximum 30)", "Make changes", "Dairy\xB0 Milk"),
        "Caf\xE9 \x80");

    whenShown<QInputDialog>([](QInputDialog* d) {
        // Text is entered before the cancel, so that an answer of "typed" would show that the
        // cancel was ignored.
        d->setTextValue(QStringLiteral("typed"));
        d->reject();
    });
    EXPECT_EQ(dialogs.inputBox("Special item...", "One-time item", ""), "");
}

// Keyboard first: the number has the focus with its text chosen, Tab goes to the unit, Enter
// is OK and Escape Cancel.
TEST(QtDialogsTest, TheAmountBoxIsTypedIntoFromTheKeyboard) {
    QtDialogs dialogs;
    const AmountRequest asked{"Dairy\xB0 Milk", "1\xBD", "l", {"", "g", "l", "cup"}};
    whenShown<QDialog>([](QDialog* d) {
        // A box the test could not close would stop the run.
        QTimer::singleShot(5000, d, [d] { d->reject(); });
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Set Amount"));
        auto* number = qobject_cast<QLineEdit*>(d->focusWidget());
        // A failed ASSERT leaves only this lambda, with the box still open; the timer set above
        // then ends it, and the missing answer fails the test.
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QString::fromUtf8("1\xC2\xBD"));
        EXPECT_EQ(number->selectedText(), number->text());
        // Replaces the chosen text, so the answer is "3"; had the text not been selected, the
        // result would hold the old "1½" as well.
        QTest::keyClicks(number, QStringLiteral("3"));
        QTest::keyClick(number, Qt::Key_Tab);
        auto* unit = qobject_cast<QComboBox*>(d->focusWidget());
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(unit->isEditable()) << "a unit of its own can be typed";
        EXPECT_EQ(unit->currentText(), QStringLiteral("l"));
        // The old "l" has to be selected first, or the typed letters would be added to it.
        unit->lineEdit()->selectAll();
        // "cups" is not among the offered units, only "cup" is, so the answer must be the typed
        // text and not the nearest entry.
        QTest::keyClicks(unit, QStringLiteral("cups"));
        QTest::keyClick(unit, Qt::Key_Return);
    });
    const auto typed = dialogs.amountBox(asked);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->number, "3");
    EXPECT_EQ(typed->unit, "cups");

    whenShown<QDialog>([](QDialog* d) {
        // The fallback accepts here, unlike the one above: if Escape did nothing, the box would
        // end with a value and the check below would fail, where a reject would hide it.
        QTimer::singleShot(5000, d, [d] { d->accept(); });
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_FALSE(dialogs.amountBox(asked));
}

TEST(QtDialogsTest, ANameBoxTakesNoMoreThanItsLimitAsTyped) {
    QtDialogs dialogs;
    // Stays at -1 if the callback ends early, which the later comparison with 30 reports.
    int shownLength = -1;
    whenShown<QInputDialog>([&](QInputDialog* d) {
        auto* edit = d->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), 30);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("A category name that is far too long to keep"));
        // Read before the box closes, to show that the field itself stopped at 30 while typing,
        // rather than the answer being cut afterwards.
        shownLength = static_cast<int>(edit->text().size());
        d->accept();
    });
    const std::string answer = dialogs.inputBox(
        "New category name...\r\n\r\n(maximum length of category limited to 30 "
        "characters)",
        "New Category", "", 30);
    EXPECT_EQ(shownLength, 30);
    // Exactly the first 30 characters: "A category name that is far " is 28, and "to" fills the
    // rest.
    EXPECT_EQ(answer, "A category name that is far to");
}

TEST(QtDialogsTest, TheModifyBoxShowsTheLongestEntryWhole) {
    // 30 + separator + space + 30: the longest entry the catalogue makes.
    const std::string entry = "Household cleaning and laundry\xB0 Concentrated washing-up liquid";
    // Guards the sample itself: the separator is one byte here, so 30 + 1 + 1 + 30 makes 62. A
    // shorter sample would let a box that is too narrow pass.
    ASSERT_EQ(entry.size(), 62u);
    QtDialogs dialogs;
    // Bold text usually runs wider, so a width that is enough for the normal font need not be
    // enough for the bold one.
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "normal");
        QFont f = QApplication::font();
        f.setBold(bold);
        // Set before the box is built, so that the box takes its font and works out its size from
        // it.
        QApplication::setFont(f);
        bool seen = false;
        whenShown<QInputDialog>([&](QInputDialog* d) {
            seen = true;
            auto* edit = d->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // Qt's own default for a line edit: with no limit passed, the box must not set one.
            EXPECT_EQ(edit->maxLength(), 32767);
            const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
            // Only the room left inside the frame and the text margins shows text, so it is this
            // width and not the whole widget's that must hold the entry.
            EXPECT_GE(edit->contentsRect().width() - edit->textMargins().left() -
                          edit->textMargins().right(),
                      needed);
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text()));
                }
            }
            d->reject();
        });
        dialogs.inputBox("Modify item...", "Make changes", entry);
        EXPECT_TRUE(seen);
        // The application font is shared by the whole test program, so the weight is put back for
        // the tests that follow.
        f.setBold(false);
        QApplication::setFont(f);
    }
}

TEST(QtDialogsTest, FileDialogAcceptsATypedNewName) {
    pv::test::TempFolder folder;
    folder.write("My Shopping List.pvl", "");
    QtDialogs dialogs;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Select / Create New List"));
        // Qt's own dialog is needed here: the name field is looked up below as a child widget,
        // which a native dialog would not offer.
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile lets the dialog accept a name that does not exist yet; ExistingFile would refuse
        // "Weekend.pvl".
        EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(d->nameFilters(), QStringList{QStringLiteral("Provendle! lists (*.pvl)")});
        // Compared in canonical form, since the temporary folder may be reached through a symbolic
        // link and so have two spellings.
        EXPECT_EQ(QDir(d->directory()).canonicalPath(),
                  QDir(QString::fromStdString(folder.path().string())).canonicalPath());
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("My Shopping List.pvl"));
        // Typed, as the user does, into the name field that has the focus.
        d->activateWindow();
        name->setFocus();
        // Activating a window takes effect only as events are processed, so the focus is waited
        // for before typing.
        EXPECT_TRUE(QTest::qWaitFor([name] { return name->hasFocus(); }));
        name->selectAll();
        QTest::keyClicks(name, "Weekend.pvl");
        // QFileDialog::accept is protected, but as a slot it can be called by name through the
        // meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    const std::string chosen =
        dialogs.openFile({"Select / Create New List", "My Shopping List.pvl", "Provendle! lists",
                          "*.pvl", folder.path().string()});
    EXPECT_EQ(std::filesystem::path(chosen), folder.path() / "Weekend.pvl");
    // Choosing a new name only returns its path; creating the file is left to the caller.
    EXPECT_FALSE(folder.exists("Weekend.pvl"));

    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(dialogs.openFile({"Select / Create New List", "", "Provendle! lists", "*.pvl",
                                folder.path().string()}),
              "");
}

TEST(QtServicesTest, ClipboardTakesPlainTextWithThePlatformsLineBreaks) {
    QtClipboard clipboard;
    clipboard.setText("Dairy\xB0 Milk\r\n* special\xB0 Cake\r\n");
    // Qt's clipboard text is checked with single line feeds and a Unicode degree sign, though the
    // program hands over CR LF and byte B0.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("Dairy\xC2\xB0 Milk\n* special\xC2\xB0 Cake\n"));
    clipboard.clear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST(QtServicesTest, ClockEventPumpAndCursor) {
    QtClock clock;
    const Date d = clock.today();
    EXPECT_EQ(QDate(d.year, d.month, d.day), QDate::currentDate());
    const auto t0 = clock.monotonicMs();

    QtEventLoop events;
    bool ran = false;
    // A zero timer fires only when events are processed, so `ran` turns true only if doEvents
    // really runs the queue.
    QTimer::singleShot(0, [&] { ran = true; });
    events.doEvents();
    EXPECT_TRUE(ran);
    EXPECT_GE(clock.monotonicMs(), t0);
    bool ended = false;
    events.setEndHandler([&] { ended = true; });
    // The handler must be called before endProgram returns, since no events are processed before
    // the check.
    events.endProgram();
    EXPECT_TRUE(ended);

    QtCursor cursor;
    // Qt keeps override cursors on a stack, so one pushed twice and taken off once would still
    // show. The null at the end proves that nothing was left behind.
    cursor.setWait(true);
    cursor.setWait(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    cursor.setWait(false);
    cursor.setWait(false);
    cursor.setWait(false);  // one too many does not take another program's cursor away
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtServicesTest, AnAlarmWaitsForTheUserToBeBackAtTheWindow) {
    QtEventLoop events;
    int rung = 0;
    bool rungInBox = false;
    bool rungInPump = false;
    const auto ring = [&] {
        ++rung;
        // Once true it stays true, so a single ring inside a box is still seen after later rings
        // outside one.
        rungInBox = rungInBox || QApplication::activeModalWidget() != nullptr;
    };

    // Set while a box is open, it rings only once the box has gone.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        // With no delay the alarm is due at once, and the box stays up for another 400 ms, so only
        // the open box can be holding it back.
        events.setAlarm(0, ring);
        QTimer::singleShot(400, box, [box] { box->accept(); });
    });
    QMessageBox box(QMessageBox::Information, "Provendle!", "Wait", QMessageBox::Ok);
    box.exec();
    EXPECT_EQ(rung, 0);
    // Leaves time for the held alarm to notice that the box has gone; it need not ring at the
    // moment of closing.
    QTest::qWait(600);
    EXPECT_EQ(rung, 1);
    EXPECT_FALSE(rungInBox);

    // Nor inside a command's own pumping of events.
    events.setAlarm(0, [&] {
        ++rung;
        rungInPump = true;
    });
    // The alarm is already due, so ten rounds give it every chance to ring in the wrong place.
    for (int i = 0; i < 10; ++i) events.doEvents();
    EXPECT_FALSE(rungInPump);
    QTest::qWait(400);
    EXPECT_TRUE(rungInPump);

    // A later alarm takes the place of one pending, and an empty one calls nothing.
    rung = 0;
    // The 50 ms alarm gives way to the 100 ms one, and that to the empty one, so nothing rings in
    // the 300 ms wait.
    events.setAlarm(50, ring);
    events.setAlarm(100, ring);
    events.setAlarm(100, nullptr);
    QTest::qWait(300);
    EXPECT_EQ(rung, 0);
    events.setAlarm(20, ring);
    // Takes the place of the 20 ms alarm; if both were kept, the count below would be 2.
    events.setAlarm(40, ring);
    QTest::qWait(300);
    EXPECT_EQ(rung, 1);
}

TEST(QtServicesTest, WhatAnotherThreadPostsRunsOnTheWindowsThreadOnceTheUserIsBack) {
    QtEventLoop events;
    std::vector<std::thread::id> ranOn;
    bool ranInBox = false;
    // Joins the thread before returning, so all n calls are already posted by then, and this
    // thread has processed no events meanwhile.
    const auto post = [&](int n) {
        std::thread other([&] {
            for (int i = 0; i < n; ++i)
                events.post([&] {
                    // The vector has no lock because the posted calls are meant to run on the
                    // test's own thread; the recorded ids check just that.
                    ranOn.push_back(std::this_thread::get_id());
                    ranInBox = ranInBox || QApplication::activeModalWidget() != nullptr;
                });
        });
        other.join();
    };
    // Each one posted runs, none taking another's place.
    post(3);
    // Posting alone must run nothing, neither on the other thread nor here, until this thread
    // processes events.
    EXPECT_TRUE(ranOn.empty());
    QTest::qWait(50);
    // Three copies of this thread's id: the count shows that no call was dropped, the value that
    // none ran on the posting thread.
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));

    // Not while a box is open.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        post(1);
        QTimer::singleShot(400, box, [box] { box->accept(); });
    });
    QMessageBox box(QMessageBox::Information, "Provendle!", "Wait", QMessageBox::Ok);
    box.exec();
    // Still the three from before: the fourth was posted while the box was open and had 400 ms in
    // which to run wrongly.
    EXPECT_EQ(ranOn.size(), 3u);
    QTest::qWait(600);
    EXPECT_EQ(ranOn.size(), 4u);
    EXPECT_FALSE(ranInBox);
}

}  // namespace
}  // namespace pv::qt
