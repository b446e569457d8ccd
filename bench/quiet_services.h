#pragma once
// Services that show nothing and take no time, for measuring the commands themselves.

#include <cstdint>
#include <deque>
#include <string>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "ui/program.h"

namespace pv::bench {

struct QuietDialogs : Dialogs {
    Answer msgBox(const MessageBoxRequest&) override { return Answer::OK; }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string openFile(const OpenFileRequest&) override { return {}; }
    std::optional<std::vector<std::string>> shopOrderBox(const std::vector<std::string>&) override {
        return std::nullopt;
    }
    PhoneServed phoneBox(const PhoneServing&) override { return {}; }
};
// Yes to every question, OK to every notice, and to each input box the next queued text (none
// when the queue is empty).
struct YesDialogs : QuietDialogs {
    Answer msgBox(const MessageBoxRequest& box) override {
        return box.buttons == Buttons::OK ? Answer::OK : Answer::Yes;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        if (inputs.empty())
            return {};
        std::string a = inputs.front();
        inputs.pop_front();
        return a;
    }
    std::deque<std::string> inputs;
};
struct NoPrinter : Printer {
    void setFont(const PrintFont&) override {}
    void printLine(const std::string&) override {}
    bool endDoc() override { return true; }
};
struct NoClipboard : Clipboard {
    void clear() override {}
    void setText(const std::string&) override {}
};
struct NoHelp : HelpEngine {
    void init(const std::string&) override {}
    void contents(const std::string&) override {}
    void topic(const std::string&, int) override {}
    void quit() override {}
};
struct NoShell : Shell {
    std::string findExecutable(const std::string&) override { return {}; }
    bool execute(const std::string&, const std::string&) override { return false; }
};
struct StillClock : Clock, EventLoop, Cursor {
    Date today() override { return {}; }
    std::int64_t monotonicMs() override { return 0; }
    void doEvents() override {}
    void endProgram() override {}
    // Time stands still here, so no alarm ever comes due.
    void setAlarm(std::int64_t, std::function<void()>) override {}
    // Nor does the window wait for the user: what is posted is never run.
    void post(std::function<void()>) override {}
    void setWait(bool) override {}
};

// Everything but the dialogs, which each benchmark answers its own way.
struct QuietServices {
    NoPrinter printer;
    NoClipboard clipboard;
    NoHelp help;
    NoShell shell;
    StillClock clock;
    Services with(Dialogs& dialogs) {
        return Services{dialogs, printer, clipboard, help, shell, clock, clock, clock};
    }
};

}  // namespace pv::bench
