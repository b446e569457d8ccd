// Measures, in the real main window on the xcb platform, the recipe collection's two slow
// gestures until their frame is on the X server: reading a folder of 5,000 recipes again into the
// recipe list (the list presented), and a click on a recipe whose notes are 100 KB or 1 MB (the
// notes editor presented). The notes are lines of 40 to 100 characters broken by CR LF, some with
// Windows-1252 letters, as a user's long notes are; the recipes' names are of mixed case and were
// written in random order. Beside each figure its floor: reading the folder's names once, and
// reading the notes file once; after each click also the time until every line of the notes is in
// the editor; and one key typed into the 1 MB notes until it is on screen. The catalogue is the
// grown one (grown_catalogue.h) of 200,000 items.
// Not a test: it prints the median and the 90th percentile of each, with the load average.
//
// Run it under Xvfb: xvfb-run -a build-release/provendle_qt_recipe_bench [runs]
//
// The clock stops once the frame is on the X server (frame_clock.h).

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "catalog/records.h"
#include "frame_clock.h"
#include "grown_catalogue.h"
#include "qt/list_view.h"
#include "qt/main_window.h"
#include "quiet_services.h"
#include "window_start.h"

namespace {

using namespace pv;
using namespace pv::bench;

std::size_t readOnce(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    struct stat st {};
    ::fstat(fd, &st);
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got;
}

// The folder's names, read once: the floor of a listing.
std::size_t readNames(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return 0;
    std::size_t n = 0;
    while (::readdir(d) != nullptr) ++n;
    ::closedir(d);
    return n;
}

// Notes of about `size` bytes: lines of 40 to 100 characters and CR LF, one in eight with
// Windows-1252 letters, an empty line now and then, the last line without its break.
std::string notesOf(std::size_t size, std::mt19937& rng) {
    static const std::vector<std::string> plain = {
        "flour", "butter",  "simmer", "gently", "until", "golden", "stir",  "salt", "pepper",
        "oven",  "minutes", "and",    "the",    "with",  "a",      "pinch", "of",   "sugar"};
    static const std::vector<std::string> accented = {"p\xE2te",
                                                      "cr\xE8me",
                                                      "fra\xEE"
                                                      "che",
                                                      "180\xB0"
                                                      "C",
                                                      "\x93"
                                                      "best\x94",
                                                      "\x96"};
    std::uniform_int_distribution<int> length(40, 100), kind(0, 15);
    std::string out;
    out.reserve(size + 128);
    while (out.size() < size) {
        const int k = kind(rng);
        if (k == 0) {
            out += "\r\n";
            continue;
        }
        const std::size_t start = out.size();
        const auto want = static_cast<std::size_t>(length(rng));
        while (out.size() - start < want) {
            const bool letters = k <= 2 && rng() % 3 == 0;
            const auto& words = letters ? accented : plain;
            out += words[rng() % words.size()];
            out += ' ';
        }
        out += "\r\n";
    }
    out.resize(out.size() - 2);
    return out;
}

int rowOf(const FileListBox& l, const std::string& file) {
    for (int i = 0; i < l.count(); ++i)
        if (l.textAt(i) == file)
            return i;
    return -1;
}

// Brings the row into view and clicks it as the mouse does.
void clickRow(qt::ListView* v, int row) {
    v->scrollTo(v->model()->index(row, 0));
    settle();
    const QPoint at = v->visualRect(v->model()->index(row, 0)).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
}

void measure(int recipes, int runs) {
    const bench::GrownCatalogue grown = bench::grownCatalogue(200'000, 2'000);
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() /
                        ("provendle-qt-recipe-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    writeBytes(folder / kCategoryFile, grown.categories);
    writeBytes(folder / kItemFile, grown.items);
    writeBytes(folder / "My Shopping List.pvl", bench::listFileBytes(grown));

    std::mt19937 rng(20261221);
    std::vector<std::string> names;
    for (int i = 0; i < recipes; ++i) {
        std::string name = (i % 3 == 0   ? "soup "
                            : i % 3 == 1 ? "Stew "
                                         : "PIE ") +
                           std::to_string((i * 7919) % 100'000);
        names.push_back(name + (i % 50 == 0 ? ".RCP" : ".rcp"));
    }
    names.push_back("Big Notes.rcp");
    names.push_back("Long Notes.rcp");
    names.push_back("Short Notes.rcp");
    std::shuffle(names.begin(), names.end(), rng);
    for (const std::string& n : names) writeBytes(folder / n, "Eggs\r\nFlour\r\nMilk\r\n");
    // Notes of every tenth recipe: the folder holds them beside the ingredient files.
    for (std::size_t i = 0; i < names.size(); i += 10) {
        const std::string& n = names[i];
        writeBytes(folder / (n.substr(0, n.size() - 4) + ".txt"), "Serve hot.");
    }
    const std::string big = notesOf(1'000'000, rng), longer = notesOf(100'000, rng);
    writeBytes(folder / "Big Notes.txt", big);
    writeBytes(folder / "Long Notes.txt", longer);
    writeBytes(folder / "Short Notes.txt", "Serve hot.\r\nWith bread.");

    bench::QuietDialogs dialogs;
    bench::QuietServices quiet;
    FastClock clock;
    Program program(Services{dialogs, quiet.printer, quiet.clipboard, quiet.help, quiet.shell,
                             clock, clock, clock});
    MainScreen& screen = program.screen;
    program.place.programFolder = folder.string();
    {
        qt::MainWindow window(program);
        startWindow(window, program);
        window.handle([&] { program.viewCommands.showRecipeCollection(); });
        settle();
        auto* list = qobject_cast<qt::ListView*>(window.widgetOf(screen.recipeList));
        auto* editor = qobject_cast<QPlainTextEdit*>(window.widgetOf(screen.notesEditor));
        if (!list || !editor) {
            std::fprintf(stderr, "no recipe list or notes editor\n");
            return;
        }
        PaintWatch listPaints(list->viewport()), notesPaints(editor->viewport());
        std::printf("\n%d recipes listed; notes of %zu and %zu bytes\n", screen.recipeList.count(),
                    big.size(), longer.size());
        const std::string folderName = folder.string();

        std::vector<double> refresh, listFloor;
        for (int r = 0; r < runs; ++r) {
            settle();
            const int before = listPaints.paints;
            auto t0 = Steady::now();
            window.handle([&] { program.recipeCommands.refreshRecipeList(); });
            if (!presented(listPaints, before))
                std::fprintf(stderr, "no paint after the refresh\n");
            refresh.push_back(ms(Steady::now() - t0));
            t0 = Steady::now();
            if (readNames(folderName) == 0)
                std::fprintf(stderr, "the folder could not be read\n");
            listFloor.push_back(ms(Steady::now() - t0));
        }
        report("recipe list refresh until presented", refresh);
        report("  floor: read the folder's names", listFloor);

        for (const char* recipe : {"Long Notes", "Big Notes"}) {
            std::vector<double> select, whole, floor;
            const std::string notes = (folder / (std::string(recipe) + ".txt")).string();
            const std::string& bytes = std::string(recipe) == "Big Notes" ? big : longer;
            const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
            for (int r = 0; r < runs; ++r) {
                // A recipe with short notes first, so that each click fills the editor anew.
                clickRow(list, rowOf(screen.recipeList, "Short Notes.rcp"));
                settle();
                const int row = rowOf(screen.recipeList, std::string(recipe) + ".rcp");
                list->scrollTo(list->model()->index(row, 0));
                settle();
                const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
                const int before = notesPaints.paints;
                auto t0 = Steady::now();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                if (!presented(notesPaints, before))
                    std::fprintf(stderr, "no paint after the click\n");
                select.push_back(ms(Steady::now() - t0));
                // Long notes may go into the editor in pieces after the first frame: until the
                // last line is in and painted.
                const auto deadline = Steady::now() + std::chrono::seconds(5);
                while (editor->document()->blockCount() < lines && Steady::now() < deadline)
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                settle();
                whole.push_back(ms(Steady::now() - t0));
                if (editor->document()->blockCount() != lines)
                    std::fprintf(stderr, "the editor has %d lines of %s, not %d\n",
                                 editor->document()->blockCount(), recipe, lines);
                if (screen.notesEditor.text().size() != readOnce(notes))
                    std::fprintf(stderr, "the editor does not hold the notes of %s\n", recipe);
                t0 = Steady::now();
                (void)readOnce(notes);
                floor.push_back(ms(Steady::now() - t0));
            }
            report(std::string("select ") + recipe + " until presented", select);
            report("  until every line is in the editor", whole);
            report("  floor: read its notes file", floor);
        }

        // Typing into the 1 MB notes, which are current now: each key until it is on screen.
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        settle();
        std::vector<double> typing;
        for (int r = 0; r < runs; ++r) {
            const int before = notesPaints.paints;
            const auto t0 = Steady::now();
            if (r % 2 == 0)
                QTest::keyClick(editor, Qt::Key_S, {}, 0);
            else
                QTest::keyClick(editor, Qt::Key_Backspace);
            if (!presented(notesPaints, before))
                std::fprintf(stderr, "no paint after the key\n");
            typing.push_back(ms(Steady::now() - t0));
            settle();
        }
        report("one key typed in Big Notes until presented", typing);
        // The typing is taken back: nothing is saved when the window goes.
        program.recipes.notesChanged = false;
        // Settle whatever is still pending before the window goes.
        settle();
    }
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

int main(int argc, char* argv[]) {
    pv::bench::askForXcb();
    QApplication app(argc, argv);
    if (!pv::bench::onXcb())
        return 1;
    const int runs = argc > 1 ? std::max(4, std::atoi(argv[1])) : 40;
    measure(5'000, runs);
    return 0;
}
