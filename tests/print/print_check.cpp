// Prints today's list through the real print layer, for the check against the system's print
// service (scripts/print-check.sh). Nothing here waits for a user: every question has its answer
// in advance, and an unexpected one fails the check.
//
//   print_check list               one column with headings, on the default printer
//   print_check columns            two columns, large bold print, on the default printer
//   print_check long               one document longer than a sheet, on the default printer
//   print_check recipe             a recipe's notes
//   print_check recipe-list        a recipe's notes, then today's list as a second printout
//   print_check fallback FOLDER    as if there were no printer: one PDF in FOLDER, a cancelled
//                                  save, and a file that cannot be written

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/text.h"
#include "qt/qt_printer.h"
#include "qt/text_codec.h"
#include "ui/program.h"

namespace {

// While it lives, Qt's message `text` is the expected outcome of the step and is not printed; any
// other message is printed as usual.
class ExpectedQtMessage {
  public:
    explicit ExpectedQtMessage(const char* text) {
        expected = text;
        previous = qInstallMessageHandler(&filter);
    }
    ~ExpectedQtMessage() { qInstallMessageHandler(previous); }
    ExpectedQtMessage(const ExpectedQtMessage&) = delete;
    ExpectedQtMessage& operator=(const ExpectedQtMessage&) = delete;

  private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message != QLatin1String(expected))
            previous(type, context, message);
    }
    static inline const char* expected = nullptr;
    static inline QtMessageHandler previous = nullptr;
};

using namespace pv;

int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "print_check: %s\n", what.c_str());
    ++failures;
}

class ScriptedDialogs : public Dialogs {
  public:
    std::deque<Answer> answers;
    std::vector<MessageBoxRequest> shown;

    Answer msgBox(const MessageBoxRequest& box) override {
        shown.push_back(box);
        if (answers.empty()) {
            fail("unexpected message box \"" + box.title + "\": " + box.text);
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string inputBox(const std::string& prompt, const std::string&,
                         const std::string&) override {
        fail("unexpected input box: " + prompt);
        return {};
    }
    std::string openFile(const OpenFileRequest& request) override {
        fail("unexpected file dialog: " + request.title);
        return {};
    }
    std::optional<std::vector<std::string>> shopOrderBox(const std::vector<std::string>&) override {
        fail("unexpected shop order box");
        return std::nullopt;
    }
    PhoneServed phoneBox(const PhoneServing&) override {
        fail("unexpected phone box");
        return {};
    }
};

class NoClipboard : public Clipboard {
  public:
    void clear() override { fail("the clipboard was touched"); }
    void setText(const std::string&) override { fail("the clipboard was touched"); }
};

class Quiet : public HelpEngine, public Shell, public Clock, public EventLoop, public Cursor {
  public:
    void init(const std::string&) override {}
    void contents(const std::string&) override {}
    void topic(const std::string&, int) override {}
    void quit() override {}
    std::string findExecutable(const std::string&) override { return {}; }
    bool execute(const std::string&, const std::string&) override { return false; }
    Date today() override { return {2001, 4, 5}; }
    std::int64_t monotonicMs() override { return 0; }
    void doEvents() override {}
    void endProgram() override {}
    // Time stands still here, so no alarm ever comes due.
    void setAlarm(std::int64_t, std::function<void()>) override {}
    void post(std::function<void()>) override {}
    void setWait(bool) override {}
};

// The real printer; only the dialogs of the no-printer case are answered by the check.
class CheckedPrinter : public qt::QtPrinter {
  public:
    bool forceNoPrinter = false;
    QString pdfAnswer;
    int told = 0;
    int asked = 0;

  protected:
    QPrinterInfo systemPrinter() const override {
        return forceNoPrinter ? QPrinterInfo() : QtPrinter::systemPrinter();
    }
    void tellNoPrinter() override {
        ++told;
        if (!forceNoPrinter)
            fail("told the user there is no printer");
    }
    QString askPdfPath() override {
        ++asked;
        if (!forceNoPrinter)
            fail("asked for a PDF file although there is a printer");
        return pdfAnswer;
    }
};

struct PrintRun {
    ScriptedDialogs dialogs;
    CheckedPrinter printer;
    NoClipboard clipboard;
    Quiet quiet;
    pv::Program program{Services{dialogs, printer, clipboard, quiet, quiet, quiet, quiet, quiet}};
    MainScreen& screen = program.screen;

    PrintRun() {
        program.place.distributorName = "Brimcote";
        program.today.setFile(program.today.file(), "Print Check List");
        program.options.setLargePrint(false);
        program.options.setBoldFonts(false);
    }
    void add(const std::string& category, const std::string& item, bool special = false) {
        const int i = screen.todaysList.addItem(category + kSeparator + " " + fixedField(item, 30));
        screen.todaysList.setChecked(i, special);
    }
    void addMany(int n) {
        for (int i = 1; i <= n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "Item %03d", i);
            add("Pantry", name);
        }
    }
    void shoppingList() {
        add("Dairy", "Milk");
        add("Dairy", "Eggs", true);
        add("Dairy", "Butter");
        add("Produce", "Apples");
        add("Produce", "Carrots");
        add("Bakery", "Rye bread", true);
        add("special", "Birthday candles");
    }
    // Runs "Print Shopping List" with the answer to "Include Category Names?" and then whatever
    // further boxes are expected.
    void print(Answer headings, std::initializer_list<Answer> then = {}) {
        dialogs.answers = {headings};
        dialogs.answers.insert(dialogs.answers.end(), then.begin(), then.end());
        dialogs.shown.clear();
        program.printCommands.printShoppingList();
        if (!dialogs.answers.empty())
            fail("a box that was expected did not come");
    }
    void expectOnlyTheQuestion() {
        if (dialogs.shown.size() != 1) {
            for (const auto& b : dialogs.shown) fail("box \"" + b.title + "\": " + b.text);
        }
    }
};

bool needDefaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        fail("the system has no default printer");
        return false;
    }
    std::printf("default printer: %s\n", info.printerName().toLocal8Bit().constData());
    const QSizeF paper = info.defaultPageSize().size(QPageSize::Point);
    std::printf("paper: %.0f x %.0f pt, %s\n", paper.width(), paper.height(),
                qt::QtPrinter::defaultOrientation(info.printerName()) == QPageLayout::Landscape
                    ? "landscape"
                    : "portrait");
    // The columns line up only when every character is as wide as the next.
    const QFont font = qt::QtPrinter::qtFont(PrintFont{"Courier New", 10, false});
    const QFontMetricsF metrics(font);
    const bool fixed = metrics.horizontalAdvance("iiii") == metrics.horizontalAdvance("WWWW") &&
                       metrics.horizontalAdvance("    ") == metrics.horizontalAdvance("----");
    std::printf("font: %s, %s\n", QFontInfo(font).family().toLocal8Bit().constData(),
                fixed ? "fixed pitch" : "NOT FIXED PITCH");
    if (!fixed)
        fail("the print font is not of fixed pitch");
    return true;
}

void listOnPrinter() {
    if (!needDefaultPrinter())
        return;
    PrintRun p;
    p.shoppingList();
    p.print(Answer::Yes);
    p.expectOnlyTheQuestion();
}

void columnsOnPrinter() {
    if (!needDefaultPrinter())
        return;
    PrintRun p;
    p.shoppingList();
    p.program.options.setTwoColumns(true);
    p.program.options.setLargePrint(true);
    p.program.options.setBoldFonts(true);
    p.print(Answer::Yes);
    p.expectOnlyTheQuestion();
}

void longOnPrinter() {
    if (!needDefaultPrinter())
        return;
    PrintRun p;
    // A page limit of 163 lines is one document far longer than any sheet.
    p.program.options.setPageOffset(100);
    p.addMany(150);
    p.print(Answer::No);
    p.expectOnlyTheQuestion();
}

void recipeOnPrinter(bool withList) {
    if (!needDefaultPrinter())
        return;
    PrintRun p;
    p.shoppingList();
    p.program.recipes.setCurrent("Print Check Soup");
    // Unsaved notes, as typed: the printout is what the editor shows.
    p.screen.notesEditor.setText(
        "Leek and potato soup\r\n\r\n\r\nMelt the butter in a large pan, add the leeks and "
        "potatoes and stir until they shine, then pour in the stock and simmer for twenty "
        "minutes.\r\nSeason to taste.");
    p.dialogs.answers = {Answer::No};
    if (withList)
        p.dialogs.answers = {Answer::Yes, Answer::Yes};
    p.dialogs.shown.clear();
    p.program.printCommands.printRecipe();
    if (!p.dialogs.answers.empty())
        fail("a box that was expected did not come");
    if (p.dialogs.shown.size() != (withList ? 2u : 1u) ||
        p.dialogs.shown[0].title != "Ready to print recipe..." ||
        (withList && p.dialogs.shown[1].title != "Ready to print...")) {
        for (const auto& b : p.dialogs.shown) fail("box \"" + b.title + "\": " + b.text);
    }
}

void fallback(const QString& folder) {
    const QString pdf = QDir(folder).filePath("fallback.pdf");
    QFile::remove(pdf);
    {
        // 80 entries are two documents: both go into the one file, after one message.
        PrintRun p;
        p.printer.forceNoPrinter = true;
        p.printer.pdfAnswer = pdf;
        p.addMany(80);
        p.print(Answer::Yes);
        p.expectOnlyTheQuestion();
        if (p.printer.told != 1 || p.printer.asked != 1)
            fail("the user was told " + std::to_string(p.printer.told) + " times and asked " +
                 std::to_string(p.printer.asked) + " times, not once each");
        if (!QFileInfo::exists(pdf))
            fail("no PDF at " + pdf.toStdString());
    }
    {
        // A command around two printouts (as a recipe printed with its list): still one message
        // and one file, the printouts one after the other.
        const QString both = QDir(folder).filePath("nested.pdf");
        QFile::remove(both);
        PrintRun p;
        p.printer.forceNoPrinter = true;
        p.printer.pdfAnswer = both;
        p.addMany(80);
        p.printer.beginCommand();
        p.print(Answer::No);
        p.print(Answer::Yes);
        p.printer.endCommand();
        if (p.printer.told != 1 || p.printer.asked != 1)
            fail("a nested printout asked again");
        if (!QFileInfo::exists(both))
            fail("no PDF at " + both.toStdString());
    }
    {
        // A cancelled save prints nothing and is no failure.
        PrintRun p;
        p.printer.forceNoPrinter = true;
        p.addMany(80);
        const QString cancelled = QDir(folder).filePath("cancelled.pdf");
        p.print(Answer::No);
        p.expectOnlyTheQuestion();
        if (p.printer.asked != 1)
            fail("the cancelled save was asked more than once");
        if (QFileInfo::exists(cancelled))
            fail("a cancelled save left a file");
    }
    {
        // A file that cannot be written is a refused job: the command says so, once.
        PrintRun p;
        p.printer.forceNoPrinter = true;
        p.printer.pdfAnswer = QDir(folder).filePath("no such folder/list.pdf");
        p.addMany(80);
        {
            // Qt says the painter could not start on the file; that is the failure asked for.
            const ExpectedQtMessage expected("QPainter::begin(): Returned false");
            p.print(Answer::No, {Answer::OK});
        }
        if (p.dialogs.shown.size() != 2 ||
            p.dialogs.shown[1].text.find("could not be written") == std::string::npos)
            fail("an unwritable PDF was not reported");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "list") {
        listOnPrinter();
    } else if (mode == "columns") {
        columnsOnPrinter();
    } else if (mode == "long") {
        longOnPrinter();
    } else if (mode == "recipe" || mode == "recipe-list") {
        recipeOnPrinter(mode == "recipe-list");
    } else if (mode == "fallback" && argc > 2) {
        fallback(QString::fromLocal8Bit(argv[2]));
    } else {
        std::fprintf(
            stderr,
            "usage: print_check list | columns | long | recipe | recipe-list | fallback FOLDER\n");
        return 2;
    }
    if (failures)
        return 1;
    std::printf("print_check %s: done\n", argv[1]);
    return 0;
}
