#pragma once
// The soak run's user: the program on a data folder with stand-ins for the desktop's services,
// and the commands a user gives it, chosen at random and made through the window's own gestures.
// This is the one place that knows the window, its menus and its boxes; the rest of the soak run
// sees commands by name and folders by their files.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "soak/folder_state.h"
#include "support/fake_services.h"

namespace pv::soak {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) : engine_(seed) {}
    // 0 .. n-1; n must be above 0.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    std::uint64_t next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

// The boxes, answered as a user might: mostly going on, sometimes cancelling, typing names from
// a small stock so that they meet names already there. Every answer comes from `rng` while a
// command runs; the boxes of a start are answered from a generator of their own, so that two runs
// from one seed give their commands the same answers whatever their starts asked.
class UserDialogs : public Dialogs {
  public:
    Answer msgBox(const MessageBoxRequest& box) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    std::string openFile(const OpenFileRequest& request) override;
    std::optional<std::vector<std::string>> shopOrderBox(
        const std::vector<std::string>& categories) override;
    void phoneBox(const std::string& pageHtml) override;
    std::optional<AmountAnswer> amountBox(const AmountRequest& request) override;

    Rng* rng = nullptr;
    std::filesystem::path folder;
    // The titles of the message boxes shown, in order.
    std::vector<std::string> titles;
};

// The program on one data folder.
struct Session {
    UserDialogs dialogs;
    test::FakePrinter printer;
    test::FakeClipboard clipboard;
    test::FakeHelp help;
    test::FakeShell shell;
    test::FakeClock clock;
    test::FakeCursor cursor;
    Program program{Services{dialogs, printer, clipboard, help, shell, clock, clock, cursor}};

    // `starter`: the catalogue a folder without one is given (import-file format).
    Session(const std::filesystem::path& folder, const std::string& starter);
    // The start, with its boxes answered from `startRng`.
    void start(Rng& startRng);
    // Told before each step of a command: its first gesture, and each later one that a kill
    // could part from the one before.
    std::function<void()> onStep;
    // Whether the last command ended the program.
    bool ended() const { return clock.ended; }
};

// A starter catalogue of `categories` categories of `items` items each.
std::string starterCatalogue(int categories, int items);

// The commands, by name.
const std::vector<std::string>& commandNames();
// Chooses a command; `rng` also decides everything the command is given.
std::size_t chooseCommand(Rng& rng);
// Carries command `which` out on `s` and says what it did; `s.onStep` is told of each step.
std::string perform(Session& s, Rng& rng, std::size_t which);
// The files that command `which` changes all at once or not at all, out of the ones it did change
// between `before` and `after`.
std::vector<std::vector<std::string>> changedTogether(std::size_t which, const Files& before,
                                                      const Files& after);

}  // namespace pv::soak
