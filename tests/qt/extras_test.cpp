// The find box, Undo by its keys and the print preview, on the real window.

#include <QFile>
#include <QLineEdit>
#include <QPageRanges>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "output/print_pages.h"
#include "qt/print_preview.h"
#include "support/list_texts.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

using ExtrasTest = WindowTest;

// Keeps the recorded documents apart and in order, since the preview tests compare their number
// with the page count. Of each line it takes the text and the font.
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
    // The focus may arrive through the event loop, so it is waited for rather than read at once.
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    auto* rows = box->findChild<ListView*>("FindRows");
    ASSERT_NE(rows, nullptr);

    // "CHE" adds Cheese with Return alone, in another case than the catalogue's. "e" matches three
    // items, and Down moves to Bread. "bread" picks the same item a second time, to show that it
    // is not listed twice.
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
    // Three Returns leave two entries, because Bread was picked twice. Bakery stands before Dairy
    // although Cheese was added first.
    EXPECT_EQ(pv::test::texts(s.screen.todaysList),
              (std::vector<std::string>{"Bakery\xB0 " + padded("Bread"),
                                        "Dairy\xB0 " + padded("Cheese")}));
    EXPECT_EQ(fromQString(window->statusPanel("sb_today")->text()),
              "2 Items listed for: My Shopping List");
    QTest::keyClick(edit, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(box->isVisible());
    // The repeated Bread must not bring up a message box either.
    EXPECT_TRUE(h.dialogs.shown.empty());
}

TEST_F(ExtrasTest, CtrlZUndoesTheListButTypingInTheNotes) {
    writeCatalogue();
    start();
    clickCategory("Dairy");
    doubleClick(view(s.screen.itemList), rowOf(view(s.screen.itemList), padded("Milk")));
    ASSERT_EQ(s.screen.todaysList.count(), 1);
    // The command names the entry without the padding that the catalogue item carries.
    EXPECT_EQ(window->actionOf(s.screen.menuItem(Command::Undo))->text(),
              QString::fromUtf8("Undo Add Dairy\u00B0 Milk"));
    QWidget* list = widget(s.screen.todaysList);
    // The focus decides whose undo Ctrl+Z reaches: here the list's, further down the notes
    // editor's own.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(s.screen.todaysList.count(), 0);
    // With Shift the same key redoes, so the entry is back and the notes part below starts with a
    // count of 1.
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(s.screen.todaysList.count(), 1);

    // The recipe is written after the start, so the recipe list has to be refreshed before row 0
    // can be chosen.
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
    // The check is just that the text changed, because the editor may join several typed letters
    // into one undo step.
    EXPECT_NE(notes->toPlainText(), QStringLiteral("abc"));
    // Had the key reached the list's Undo instead, the count would be 0.
    EXPECT_EQ(s.screen.todaysList.count(), 1);
}

class PreviewDialogTest : public ExtrasTest {
  protected:
    // The documents "Print Shopping List" sends for a two-column list of `n` entries.
    std::vector<PrintedDocument> printed(int n) {
        // Starting at 1000 gives all names the same length, so their text order is also their
        // number order: 260 entries run from Cheese 1000 to Cheese 1259.
        for (int i = 0; i < n; ++i)
            s.screen.todaysList.addItem("Dairy\xB0 " +
                                        padded("Cheese " + std::to_string(1000 + i)));
        s.options.setTwoColumns(true);
        // The answer must be waiting before the command runs, because printing asks whether to
        // include the category names.
        h.dialogs.answer(Answer::Yes);
        s.printCommands.printShoppingList();
        auto docs = documentsOf(h.printer);
        // Emptied after the copy is taken, so that a document found here later can only come from
        // the preview.
        h.printer.documents.clear();
        h.printer.commandsBegun = 0;
        return docs;
    }
};

// The preview with the print dialog answered by the test: printing to a PDF file, as the
// system's dialog does with "Print to File", on the pages asked for.
class AnsweredPreview : public PrintPreviewDialog {
  public:
    using PrintPreviewDialog::PrintPreviewDialog;
    // The test sets the file, the pages and the cancel flag before it clicks Print; the two
    // counters below are read afterwards.
    QString file;
    QPageRanges pages;
    bool cancel = false;
    int asked = 0;
    int offeredTo = 0;

  protected:
    bool askPrinter(QPrinter& printer) override {
        ++asked;
        // Read before setPageRanges below replaces the range that the preview had put on the
        // printer.
        offeredTo = printer.toPage();
        // Leaves before the output file is set, so a cancelled dialog has no file to write to.
        if (cancel)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageRanges(pages);
        return true;
    }
};

// Counts page objects by their type line. The line break in the pattern keeps the page tree's
// "/Type /Pages" out of the count. A file that cannot be opened gives -1, which matches no
// expected number.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(f.readAll().count("/Type /Page\n"));
}

TEST_F(PreviewDialogTest, PrintAsksThePrintDialogAndPrintsThePagesChosenThere) {
    start();
    const std::vector<PrintedDocument> docs = printed(260);
    ASSERT_EQ(docs.size(), 3u);
    QTemporaryDir dir;
    const struct {
        const char* pages;
        // An empty range means the whole printout, so all 3 pages come out; "1,3" leaves out the
        // middle page and gives 2.
        int printed;
    } cases[] = {{"", 3}, {"2-3", 2}, {"1,3", 2}, {"3", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // A new dialog for each case, as a successful print closes it with Accepted and the asked
        // counter has to start at 0.
        AnsweredPreview dialog(docs, window.get());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Preview"));
        EXPECT_EQ(dialog.pageCount(), 3);
        // The range is part of the name, so a file left by an earlier case cannot pass for this
        // one's.
        dialog.file = dir.filePath(QStringLiteral("pages %1.pdf").arg(c.pages));
        dialog.pages = QPageRanges::fromString(QString::fromLatin1(c.pages));
        dialog.findChild<QPushButton*>("PrintButton")->click();
        EXPECT_EQ(dialog.asked, 1);
        EXPECT_EQ(dialog.offeredTo, 3);
        EXPECT_EQ(pdfPages(dialog.file), c.printed);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The default printer is not the preview's: nothing went to it.
    EXPECT_TRUE(h.printer.documents.empty());

    // Cancelled, the dialog prints nothing and the preview stays.
    AnsweredPreview dialog(docs, window.get());
    dialog.cancel = true;
    dialog.file = dir.filePath(QStringLiteral("cancelled.pdf"));
    // Opened here, unlike in the cases above, because the check is whether it is still visible
    // after the cancel. open() returns at once, where exec() would block the test.
    dialog.open();
    dialog.findChild<QPushButton*>("PrintButton")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(dialog.file));
    dialog.reject();
}

TEST_F(PreviewDialogTest, SavesThePagesShownAsAPdf) {
    start();
    const std::vector<PrintedDocument> docs = printed(260);
    PrintPreviewDialog dialog(docs, window.get());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    // Saving takes the path directly, so neither the print dialog nor the fake printer has a part
    // in it.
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
