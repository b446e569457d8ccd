// The find box, Undo by its keys and the print preview, on the real window.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "output/print_pages.h"
#include "qt/print_preview.h"
#include "support/list_texts.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using ExtrasTest = WindowTest;

std::vector<PrintedDocument> documentsOf(const pv::test::FakePrinter& p) {
    std::vector<PrintedDocument> out;
    for (const auto& d : p.documents) {
        PrintedDocument doc;
        for (const auto& l : d.lines) doc.push_back({l.text, l.font});
        out.push_back(doc);
    }
    return out;
}

TEST_F(ExtrasTest, ItemsAreFoundAndAddedByKeyboardAlone) {
    writeCatalogue();
    start();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    settle();
    QWidget* box = widget(s.screen.findBox);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    // It stands over the item list.
    EXPECT_EQ(box->geometry(), widget(s.screen.itemList)->geometry());
    auto* edit = box->findChild<QLineEdit*>("FindText");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    auto* rows = box->findChild<ListView*>("FindRows");
    ASSERT_NE(rows, nullptr);

    for (const char* name : {"CHE", "e", "bread"}) {
        QTest::keyClicks(edit, QString::fromLatin1(name));
        settle();
        if (std::string(name) == "e") {
            // Apples, Bread, Cheese: down to the second.
            EXPECT_EQ(rows->model()->rowCount(), 4);  // and the one-time offer
            QTest::keyClick(edit, Qt::Key_Down);
            settle();
            EXPECT_EQ(rows->currentIndex().row(), 1);
        }
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
        // The next name replaces this one.
        EXPECT_EQ(edit->selectedText(), edit->text());
    }
    EXPECT_EQ(pv::test::texts(s.screen.todaysList),
              (std::vector<std::string>{"Bakery\xB0 " + padded("Bread"),
                                        "Dairy\xB0 " + padded("Cheese")}));
    EXPECT_EQ(fromQString(window->statusPanel("sb_today")->text()),
              "2 Items listed for: My Shopping List");
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(ExtrasTest, CtrlZUndoesTheListButTypingInTheNotes) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), rowOf(view(s.screen.itemList), padded("Milk")));
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    EXPECT_EQ(window->actionOf(s.screen.menuUndo)->text(),
              QString::fromUtf8("Undo Add Dairy\u00B0 Milk"));
    QWidget* list = widget(s.screen.todaysList);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(s.screen.todaysList.count(), 1);

    h.folder.write("Soup.rcp", "");
    s.screen.recipeList.refresh();
    window->handle([this] {
        s.viewCommands.showRecipeCollection();
        s.screen.recipeList.setCurrentIndex(0);
        s.recipeCommands.onRecipeClick();
    });
    settle();
    auto* notes = qobject_cast<QPlainTextEdit*>(widget(s.screen.notesEditor));
    ASSERT_NE(notes, nullptr);
    notes->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([notes] { return notes->hasFocus(); }));
    QTest::keyClicks(notes, "abc");
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_NE(notes->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

class PreviewDialogTest : public ExtrasTest {
  protected:
    // The documents "Print Shopping List" sends for a two-column list of `n` entries.
    std::vector<PrintedDocument> printed(int n) {
        for (int i = 0; i < n; ++i)
            s.screen.todaysList.addItem("Dairy\xB0 " +
                                        padded("Cheese " + std::to_string(1000 + i)));
        s.options.setTwoColumns(true);
        h.dialogs.answer(Answer::Yes);
        s.printCommands.printShoppingList();
        auto docs = documentsOf(h.printer);
        h.printer.documents.clear();
        h.printer.commandsBegun = 0;
        return docs;
    }
};

TEST_F(PreviewDialogTest, ShowsEveryDocumentAsItsOwnPageAndPrintsThemAsTheyWere) {
    start();
    const std::vector<PrintedDocument> docs = printed(260);
    ASSERT_EQ(docs.size(), 3u);
    PrintPreviewDialog dialog(docs, h.printer, window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Preview"));
    EXPECT_EQ(dialog.pageCount(), 3);

    dialog.findChild<QPushButton*>("PrintButton")->click();
    EXPECT_EQ(documentsOf(h.printer), docs);
    EXPECT_EQ(h.printer.commandsBegun, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PreviewDialogTest, SavesThePagesShownAsAPdf) {
    start();
    const std::vector<PrintedDocument> docs = printed(260);
    PrintPreviewDialog dialog(docs, h.printer, window.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(dialog.savePdf(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // One page object for each page of the preview.
    EXPECT_EQ(pdf.count("/Type /Page\n"), dialog.pageCount());
    EXPECT_TRUE(h.printer.documents.empty());
}

}  // namespace
}  // namespace pv::qt::test
