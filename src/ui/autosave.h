#pragma once
// Today's list and the recipe notes written as the user goes, so that a crash or a kill loses at
// most the last two seconds of work. A change is written once the changes have rested for a
// second, and two seconds after the first change not yet written at the latest, through the same
// safe replace as every save. Exit, the close and a switch of list or recipe still save at once, as
// they always must.
//
// An automatic write that fails tells the user once; later ones stay quiet until one works again,
// since a box every two seconds would stop the user from doing anything about it. A list file that
// could not be read is never written over without asking: that waits for the close.
#include <cstdint>
#include <functional>

namespace pv {

class MainScreen;
class RecipeBook;
class TodaysList;
struct Services;

class Autosave {
  public:
    static constexpr std::int64_t kRestMs = 1000;
    static constexpr std::int64_t kLatestMs = 2000;

    // `screen` holds the notes editor whose text is written.
    Autosave(TodaysList& today, RecipeBook& recipes, MainScreen& screen, Services& svc);
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // The list or the notes changed: the next write is set for when they have rested.
    void changed();
    // Writes whatever has changed since it was last written, now; the alarm's work.
    void writeNow();
    // The program ends: nothing more is written behind the user's back.
    void stop();
    // Called after each write of today's list that worked.
    std::function<void()> listWritten;

  private:
    // When the changes not yet written are due: rested, or waited for long enough.
    std::int64_t dueAt() const;
    void setAlarm();

    TodaysList& today;
    RecipeBook& recipes;
    MainScreen& screen;
    Services& svc;
    // When the first change not yet written, and the last change, were made; -1: none.
    std::int64_t firstUnwritten_ = -1;
    std::int64_t lastChange_ = -1;
    // The last automatic write failed and the user has been told.
    bool failing_ = false;
    bool stopped_ = false;
};

}  // namespace pv
