#pragma once
// The smaller services of the window system and the operating system.

#include <cstdint>
#include <functional>
#include <string>

namespace pv {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
    // Milliseconds of a monotonic clock: never jumps, not even at midnight.
    virtual std::int64_t monotonicMs() = 0;
};

class EventLoop {
  public:
    virtual ~EventLoop() = default;
    // Processes the window events that are pending, then returns.
    virtual void doEvents() = 0;
    // Ends the program at once, without the window-closing steps.
    virtual void endProgram() = 0;
    // Calls `due` once, about `ms` milliseconds from now, when the program waits for the user
    // again: not while a box or a menu is open, nor inside doEvents. A later call takes the place
    // of one still pending; an empty `due` calls nothing.
    virtual void setAlarm(std::int64_t ms, std::function<void()> due) = 0;
    // Calls `due` once on the window's thread, soon, when the program waits for the user again
    // (as an alarm rings); each call its own, none taking the place of another. May be called
    // from any thread: the one way work done on another thread tells the window.
    virtual void post(std::function<void()> due) = 0;
};

class Cursor {
  public:
    virtual ~Cursor() = default;
    virtual void setWait(bool on) = 0;
};

// The manual, known to the engine by its help file name. Its failures are its own to report.
class HelpEngine {
  public:
    virtual ~HelpEngine() = default;
    // Remembers the window that later help calls belong to.
    virtual void init(const std::string& helpFile) = 0;
    virtual void contents(const std::string& helpFile) = 0;
    // The topic of a help context number; the contents for a number without a topic.
    virtual void topic(const std::string& helpFile, int context) = 0;
    // The window no longer needs help: the help window closes.
    virtual void quit() = 0;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // The command that opens `target`, a file name or a web address, as the desktop's default
    // handler for it; empty when there is none.
    virtual std::string findExecutable(const std::string& target) = 0;
    // Starts `program`, a command as findExecutable gives it, with `argument` as one argument;
    // never through a command interpreter. False when it could not be started.
    virtual bool execute(const std::string& program, const std::string& argument) = 0;
};

// Stands in for the mouse pointer's wait shape during a long command.
class WaitCursor {
  public:
    explicit WaitCursor(Cursor& c) : c_(c) { c_.setWait(true); }
    ~WaitCursor() { c_.setWait(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    Cursor& c_;
};

}  // namespace pv
