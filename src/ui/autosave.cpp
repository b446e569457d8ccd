/*
 * Turns a run of edits into few writes: changed() notes the times, setAlarm() waits until dueAt(),
 * and writeNow() saves the list and then the notes. The two timestamps carry the state between
 * them, with -1 for nothing waiting. Once stop() has run, changed() and writeNow() no longer save.
 */
#include "ui/autosave.h"

#include <algorithm>
#include <optional>

#include "list/todays_list.h"
#include "platform/files.h"
#include "recipes/recipe_book.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

Autosave::Autosave(TodaysList& theToday, RecipeBook& theRecipes, MainScreen& theScreen,
                   Services& theSvc)
    : today(theToday), recipes(theRecipes), screen(theScreen), svc(theSvc) {}

void Autosave::changed() {
    if (stopped_)
        return;
    const std::int64_t now = svc.clock.monotonicMs();
    // Only the first change of a run sets this, so that steady typing cannot push the two-second
    // limit on.
    if (firstUnwritten_ < 0)
        firstUnwritten_ = now;
    lastChange_ = now;
    setAlarm();
}

std::int64_t Autosave::dueAt() const {
    // With changes at 0, 800 and 1600 ms, rest would end at 2600 but the limit is 2000, so 2000 is
    // due.
    return std::min(lastChange_ + kRestMs, firstUnwritten_ + kLatestMs);
}

void Autosave::setAlarm() {
    svc.events.setAlarm(dueAt() - svc.clock.monotonicMs(), [this] {
        // Changes made since the alarm was set have moved its time on.
        if (firstUnwritten_ >= 0 && svc.clock.monotonicMs() < dueAt()) {
            setAlarm();
            return;
        }
        writeNow();
    });
}

void Autosave::writeNow() {
    // Cleared before the write, so a failed write is not repeated by itself: the next change
    // starts a new run.
    firstUnwritten_ = -1;
    lastChange_ = -1;
    if (stopped_)
        return;
    std::optional<FileError> failure;
    bool listWrote = false;
    if (today.unsaved() && !today.fileUnread() && !today.file().empty()) {
        failure = fileFailure([&] { today.save(); });
        listWrote = !failure;
    }
    if (listWrote && listWritten)
        listWritten();
    // Notes typed with no recipe open belong to no file.
    if (recipes.notesChanged && recipes.hasCurrent() && !screen.notesEditor.readOnly()) {
        // The notes are tried even when the list failed; the box then shows the list's failure,
        // the first one.
        auto notes = fileFailure([&] { recipes.saveNotes(screen.notesEditor.text()); });
        if (!failure)
            failure = std::move(notes);
    }
    if (!failure) {
        failing_ = false;
        return;
    }
    if (!failing_)
        showFileError(svc.dialogs, *failure);
    failing_ = true;
}

void Autosave::stop() {
    stopped_ = true;
    svc.events.setAlarm(0, nullptr);
}

}  // namespace pv
