#pragma once
// Scripted stand-ins for the window system's services, for tests of the logic.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "support/fake_task_server.h"
#include "ui/program.h"

namespace pv::test {

// Every box shown, in order. Each box takes the next scripted answer, which must be one for a box
// of its kind: a box with no answer left, or with an answer for another kind of box next in the
// script, fails the test.
class FakeDialogs : public Dialogs {
  public:
    enum class Kind { Message, Input, OpenFile, ShopOrder, Phone, Choice, Amount };
    struct Shown {
        Kind kind;
        MessageBoxRequest box;  // for messages
        std::string prompt;     // for input boxes
        std::string title;      // input box title
        std::string defaultText;
        OpenFileRequest open;                      // for the file dialog
        std::size_t maxLength = 0;                 // input box: the typing limit, 0 for none
        std::vector<std::string> categories = {};  // the shop order box: the order it opened with
        std::string pageHtml = {};                 // the phone box: the page it served
        std::optional<ShopsSetup> shops = {};      // the shop order box with its shops
        std::vector<std::string> choices = {};     // the choice box: its list, and where it opened
        std::size_t current = 0;
        AmountRequest amount = {};  // the amount box: what it opened with
    };

    // Queue answers, in the order the boxes will appear.
    FakeDialogs& answer(Answer a);
    FakeDialogs& input(std::string text);
    FakeDialogs& openFileAnswer(std::string path);
    // The shop order box's answer: the order chosen, or nothing for Cancel.
    FakeDialogs& shopOrderAnswer(std::optional<std::vector<std::string>> order);
    // The same box with its shops: the shops as left, or nothing for Cancel. A box of one order,
    // scripted by shopOrderAnswer, still answers where the shops are shown.
    FakeDialogs& shopsAnswer(std::optional<ShopsSetup> shops);
    // The choice box's answer: the choice picked, or nothing for Cancel.
    FakeDialogs& choiceAnswer(std::optional<std::size_t> choice);
    // The amount box's answer: the number and unit typed, or nothing for Cancel.
    FakeDialogs& amountAnswer(std::optional<AmountAnswer> answer);

    Answer msgBox(const MessageBoxRequest& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    // Records the typing limit; the scripted answer is given as it stands, so that the callers'
    // own cut stays tested.
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, std::size_t maxLength) override;
    std::string openFile(const OpenFileRequest& request) override;
    std::optional<std::vector<std::string>> shopOrderBox(
        const std::vector<std::string>& categories) override;
    std::optional<ShopsSetup> shopOrderBox(const ShopsSetup& shops) override;
    std::optional<std::size_t> choiceBox(const std::string& prompt, const std::string& title,
                                         const std::vector<std::string>& choices,
                                         std::size_t current) override;
    // The phone box has nothing to answer but Close: it is recorded and closed at once.
    void phoneBox(const std::string& pageHtml) override;
    // The Share List box and the password box answer from these, unscripted, and count.
    std::optional<ShareSetup> shareListBox(const ShareSetup& proposed) override {
        shareProposed.push_back(proposed);
        return shareAnswer;
    }
    std::string passwordBox(const std::string& prompt, const std::string&) override {
        passwordPrompts.push_back(prompt);
        return passwordAnswer;
    }
    std::optional<ShareSetup> shareAnswer;
    std::vector<ShareSetup> shareProposed;
    std::string passwordAnswer;
    std::vector<std::string> passwordPrompts;
    std::optional<AmountAnswer> amountBox(const AmountRequest& request) override;

    std::vector<Shown> shown;
    // Boxes with an OK button alone are answered OK without the script, for tests in which a
    // failure may tell the user at any point.
    bool answerOkBoxes = false;
    // Called as each message box is shown, before it is answered: what stands while it is open.
    std::function<void(const MessageBoxRequest&)> whileShown;
    // Answers left unused; a test usually expects none.
    std::size_t pending() const { return script_.size(); }

  private:
    struct Reply {
        Kind kind;
        Answer answer = Answer::OK;                          // for a message box
        std::string text;                                    // typed text or chosen path
        std::optional<std::vector<std::string>> order = {};  // for the shop order box
        bool withShops = false;                              // ... answered with its shops
        std::optional<ShopsSetup> shops = {};
        std::optional<std::size_t> choice = {};   // for the choice box
        std::optional<AmountAnswer> amount = {};  // for the amount box
    };
    // The next answer when it is for a box of `kind`; otherwise the test fails, the script stays
    // as it is and the box is answered as if cancelled.
    std::optional<Reply> next(Kind kind, const std::string& box);

    std::deque<Reply> script_;
};

class FakePrinter : public Printer {
  public:
    struct Line {
        std::string text;
        PrintFont font;
    };
    struct Document {
        std::vector<Line> lines;
    };

    void beginCommand() override { ++commandsBegun; }
    void endCommand() override { ++commandsEnded; }
    void setFont(const PrintFont& f) override { font = f; }
    void printLine(const std::string& text) override { current.lines.push_back({text, font}); }
    bool endDoc() override;
    std::string error() const override { return refuse ? "the printer refused the job" : ""; }

    // Texts of one document's lines.
    std::vector<std::string> texts(std::size_t doc) const;

    PrintFont font;
    Document current;
    std::vector<Document> documents;
    bool refuse = false;
    // With refuse: the number of documents accepted before the refusals start.
    std::size_t acceptFirst = 0;
    int endDocCalls = 0;
    int commandsBegun = 0;
    int commandsEnded = 0;
};

class FakeClipboard : public Clipboard {
  public:
    void clear() override {
        text.clear();
        ++clears;
    }
    void setText(const std::string& t) override {
        text = t;
        ++sets;
    }
    std::string text;
    int clears = 0;
    int sets = 0;
};

class FakeHelp : public HelpEngine {
  public:
    void init(const std::string& f) override { calls.push_back("init " + f); }
    void contents(const std::string& f) override { calls.push_back("contents " + f); }
    void topic(const std::string& f, int c) override {
        calls.push_back("topic " + f + " " + std::to_string(c));
    }
    void quit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

// `program` empty: no handler is registered; `starts` false: the program cannot be started.
class FakeShell : public Shell {
  public:
    std::string findExecutable(const std::string& t) override {
        asked.push_back(t);
        return program;
    }
    bool execute(const std::string& p, const std::string& a) override {
        started.push_back({p, a});
        return starts;
    }
    std::string program = "/usr/bin/browser %u";
    bool starts = true;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, std::string>> started;
};

// Time moves only when the program processes events: each doEvents advances it by `step` ms.
// An alarm rings only in advance(), as the program waits for the user there; never in doEvents.
class FakeClock : public Clock, public EventLoop {
  public:
    Date today() override { return date; }
    std::int64_t monotonicMs() override { return now; }
    void doEvents() override {
        now += step;
        ++pumps;
        if (onPump)
            onPump();
    }
    void endProgram() override { ended = true; }
    void setAlarm(std::int64_t ms, std::function<void()> due) override {
        alarmAt = now + std::max<std::int64_t>(ms, 0);
        alarm = std::move(due);
    }
    // The user waits `ms` milliseconds: each alarm that comes due meanwhile rings at its time.
    void advance(std::int64_t ms) {
        const std::int64_t until = now + ms;
        while (alarm && alarmAt <= until) {
            now = std::max(now, alarmAt);
            auto due = std::move(alarm);
            alarm = nullptr;
            due();
        }
        now = until;
    }
    bool alarmSet() const { return static_cast<bool>(alarm); }
    void post(std::function<void()> due) override {
        std::unique_lock<std::mutex> lock(postedLock_);
        postedSome_.wait(lock, [this] { return !holding_; });
        posted_.push_back(std::move(due));
        postedSome_.notify_all();
    }
    // While held, post() waits: work on another thread that tells of its end is not over until
    // let go. Let go before the program ends, which waits for that work.
    void holdPosts(bool on) {
        const std::lock_guard<std::mutex> lock(postedLock_);
        holding_ = on;
        postedSome_.notify_all();
    }
    // Waits, a few seconds at most, until something has been posted, then runs what has, as the
    // program waiting for the user does. False when nothing came.
    bool runPosted() {
        std::vector<std::function<void()>> due;
        {
            std::unique_lock<std::mutex> lock(postedLock_);
            if (!postedSome_.wait_for(lock, std::chrono::seconds(10),
                                      [this] { return !posted_.empty(); }))
                return false;
            due.swap(posted_);
        }
        for (auto& f : due) f();
        return true;
    }

    Date date{2026, 12, 21};
    std::int64_t now = 0;
    std::int64_t step = 100;
    int pumps = 0;
    bool ended = false;
    std::function<void()> onPump;
    std::function<void()> alarm;
    std::int64_t alarmAt = 0;

  private:
    std::mutex postedLock_;
    std::condition_variable postedSome_;
    std::vector<std::function<void()>> posted_;
    bool holding_ = false;
};

class FakeCursor : public Cursor {
  public:
    void setWait(bool on) override { waits.push_back(on); }
    std::vector<bool> waits;
};

// A fresh temporary data folder, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// A MainScreen wired to fakes, with its programFolder at a fresh temporary folder. Call load()
// to run start-up.
struct Harness {
    FakeDialogs dialogs;
    FakePrinter printer;
    FakeClipboard clipboard;
    FakeHelp help;
    FakeShell shell;
    FakeClock clock;
    FakeCursor cursor;
    FakeTaskServer tasks;
    FakeSecretStore secrets;
    TempFolder folder;
    Program program{
        Services{dialogs, printer, clipboard, help, shell, clock, clock, cursor, &tasks, &secrets}};
    MainScreen& screen = program.screen;

    Harness();
    ~Harness();
    // Runs startUp with a 9015 x 5910 twip window (client 8895 x 5220).
    void load();
};

// Bytes of 30-byte category records / 60-byte item records for fixtures.
std::string categories(std::initializer_list<std::string> names);
std::string items(std::initializer_list<std::pair<std::string, std::string>> records);

}  // namespace pv::test
