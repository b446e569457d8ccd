/*
 * Gathers a run of edits into one write: changed() notes the times and sets the alarm, which
 * either sets itself again or calls writeNow() to save the list and then the notes. Both times are
 * -1 or both are set, and stop() ends the cycle for good.
 */
#include "ui/autosave.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "ui/boxes.h"
#include "ui/program.h"

namespace pv {

Autosave::Autosave(Program& program)
    : svc(program.svc), screen(program.screen), today(program.today), recipes(program.recipes) {}

void Autosave::changed() {
    if (stopped_)
        return;
    const std::int64_t now = svc.clock.monotonicMs();
    if (firstUnwritten_ < 0)
        firstUnwritten_ = now;
    lastChange_ = now;
    setAlarm();
}

std::int64_t Autosave::dueAt() const {
    // Changes at 0, 900 and 1800 ms give min(2800, 2000), so steady typing cannot hold the write
    // back past 2000.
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
    // Cleared even when a save below fails: no alarm is set from here, so the retry waits for the
    // next change.
    firstUnwritten_ = -1;
    lastChange_ = -1;
    if (stopped_)
        return;
    std::optional<FileError> failure;
    if (today.unsaved() && !today.fileUnread() && !today.file().empty())
        failure = fileFailure([&] { today.save(); });
    // Notes typed with no recipe open belong to no file.
    if (recipes.notesChanged && recipes.hasCurrent() && !screen.notesEditor.readOnly()) {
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
