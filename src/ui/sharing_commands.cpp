/*
 * Keeps today's list and a task list on a server in step. syncNow() lets follow() read the link of
 * the open file, then begin() hands a job to the worker thread; work() runs it and posts the
 * outcome, which finished() applies and saves on the window's thread. lock_ guards what passes
 * between the two threads: job_, working_ and quit_. The link, the password, kept_ and busy_
 * belong to the window's thread alone. A new task list is made on a second thread, which reports
 * back through listMade().
 */
#include "ui/sharing_commands.h"

#include <chrono>

#include "catalog/catalogue.h"
#include "catalog/records.h"
#include "list/list_entries.h"
#include "list/todays_list.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "sharing/list_edits.h"
#include "ui/boxes.h"
#include "ui/list_commands.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

namespace {

std::string title() {
    return translate("Sharing", "Share List");
}

// The status bar's parts are set apart by a middle dot; each part is translated whole.
constexpr const char* kApart = " \xb7 ";

}  // namespace

SharingCommands::SharingCommands(TodaysList& theToday, Catalogue& theCatalogue,
                                 ListCommands& theListCommands, MainScreen& theScreen,
                                 Services& theSvc)
    : today(theToday),
      catalogue(theCatalogue),
      listCommands(theListCommands),
      screen(theScreen),
      svc(theSvc) {}

SharingCommands::~SharingCommands() {
    stop();
}

// May run twice, by a direct call and from the destructor: threads already joined are skipped.
// Both threads use this object, so they must end before its members go.
void SharingCommands::stop() {
    stopped_ = true;
    {
        // Under the lock, or the worker could test quit_, miss the notify and sleep on for up to
        // kIdleMs while the join waits.
        const std::lock_guard<std::mutex> g(lock_);
        quit_ = true;
        // The worker's outcome would find no one to apply it: its next request is not made.
        if (engine_)
            engine_->cancel();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    if (maker_.joinable())
        maker_.join();
}

// link_ must be set: it is dereferenced unchecked, here and in passwordKey().
TaskAccount SharingCommands::account() const {
    return {link_->server, link_->user, password_, link_->plainHttpAllowed};
}

// User "ann" on server "home" gives "ann@home"; follow() compares such keys to see whether the
// password in memory still fits.
std::string SharingCommands::passwordKey() const {
    return link_->user + "@" + link_->server;
}

void SharingCommands::showStatus(std::string text) {
    status_ = std::move(text);
    listCommands.sharingStatus = status_;
    listCommands.refreshStatusText();
}

CatalogueLookup SharingCommands::lookupOfCatalogue() {
    // A copy of the item records: the catalogue is the window thread's, the lookup the worker's.
    // It is made again only once the items have changed.
    const std::string& bytes = catalogue.itemBytes();
    if (!items_ || itemsAt_ != catalogue.itemsChangedAt()) {
        items_ = std::make_shared<const std::string>(bytes);
        itemsAt_ = catalogue.itemsChangedAt();
    }
    // The lambda shares ownership of the copy it was made with, so a sync under way keeps its
    // items even when items_ is replaced.
    return [items = items_](std::string_view category,
                            std::string_view item) -> std::optional<std::string> {
        const std::string c = listKey(category);
        const std::string i = listKey(item);
        // A cut-off record at the end is left out: were records 100 bytes long, 250 bytes would
        // give those at 0 and 100. The first match wins.
        for (std::size_t at = 0; at + kItemRecordLength <= items->size(); at += kItemRecordLength) {
            const std::string_view r(items->data() + at, kItemRecordLength);
            const std::string_view rc = trimmedView(r.substr(0, kNameLength));
            const std::string_view ri = trimmedView(r.substr(kNameLength, kNameLength));
            if (listKey(rc) == c && listKey(ri) == i)
                return catalogueEntry(rc, ri);
        }
        return std::nullopt;
    };
}

void SharingCommands::follow() {
    if (stopped_ || today.file() == listFile_)
        return;
    // Set before the rest, so that the syncNow() at the end, which calls follow() again, finds the
    // file unchanged and goes on to begin().
    listFile_ = today.file();
    const std::optional<ShareLink> was = link_;
    link_.reset();
    kept_ = {};
    auto read = fileFailure([&] {
        link_ = readShareLink(listFile_);
        if (link_)
            kept_ = readSyncState(listFile_);
    });
    if (read) {
        link_.reset();
        showStatus(fillIn(translate("Sharing", "Sharing: %1"), {read->what()}));
        return;
    }
    if (!link_) {
        showStatus("");
        return;
    }
    // Moving between two shared lists of the same user and server keeps the password in memory, so
    // it is not asked for again.
    if (!was || passwordKey() != was->user + "@" + was->server) {
        password_.clear();
        if (svc.secrets && svc.secrets->available())
            password_ = svc.secrets->read(passwordKey()).value_or("");
        else
            password_ = svc.dialogs.passwordBox(
                fillIn(translate("Sharing", "The password of %1 at %2 for the shared list:"),
                       {link_->user, link_->server}),
                title());
    }
    syncNow();
}

void SharingCommands::shareList() {
    if (!svc.tasks) {
        svc.dialogs.msgBox(
            {translate("Sharing", "Sharing through a task server is not available here."), title(),
             Buttons::OK, Icon::Information, 1});
        return;
    }
    // A task list is being made for the last Share List: its end is waited for.
    if (making_)
        return;
    follow();
    ShareSetup proposed;
    if (link_) {
        proposed.account = account();
        proposed.list = {link_->listUrl, link_->listName};
    }
    proposed.keepPassword = svc.secrets && svc.secrets->available();
    const std::optional<ShareSetup> setup = svc.dialogs.shareListBox(proposed);
    if (!setup)
        return;
    if (!setup->list.url.empty()) {
        shareWith(*setup, setup->list);
        return;
    }
    // Made on the server off the window's thread; the user may go on meanwhile, and the link is
    // written once the list is there.
    making_ = true;
    showStatus(fillIn(translate("Sharing", "Making the task list %1..."), {setup->newListName}));
    // The last maker has posted its outcome by now, making_ being false, but its thread must still
    // be joined: assigning over a joinable std::thread ends the program.
    if (maker_.joinable())
        maker_.join();
    // Setup and file go in by value, as another list may be opened meanwhile. The thread may use
    // this because stop() joins it; the posted event can outlive the object and checks alive.
    maker_ = std::thread(
        [this, setup = *setup, file = today.file(), alive = std::weak_ptr<bool>(alive_)] {
            TaskListInfo list;
            const TaskResult made = svc.tasks->createList(setup.account, setup.newListName, list);
            svc.events.post([this, alive, setup, file, list, made] {
                if (alive.lock())
                    listMade(setup, file, list, made);
            });
        });
}

void SharingCommands::listMade(const ShareSetup& setup, const std::filesystem::path& file,
                               const TaskListInfo& list, const TaskResult& made) {
    making_ = false;
    if (stopped_)
        return;
    showStatus(link_ ? status_ : std::string());
    if (!made.ok()) {
        svc.dialogs.msgBox(
            {fillIn(translate("Sharing", "The task list could not be made: %1"), {made.error}),
             title(), Buttons::OK, Icon::Exclamation, 1});
        return;
    }
    if (today.file() != file) {
        // Another list file was opened meanwhile: the one the user shared keeps the link, and
        // syncs once it is today's list again.
        const auto failure = fileFailure([&] {
            writeShareLink(file, {setup.account.url, setup.account.user, list.url, list.displayName,
                                  setup.account.plainHttpAllowed});
            deleteFile(syncStateFile(file));
        });
        if (failure)
            showFileError(svc.dialogs, *failure);
        return;
    }
    shareWith(setup, list);
}

void SharingCommands::shareWith(const ShareSetup& setup, const TaskListInfo& list) {
    const ShareLink link{setup.account.url, setup.account.user, list.url, list.displayName,
                         setup.account.plainHttpAllowed};
    // Another task list starts from nothing: the next sync pairs the entries by text.
    const bool sameList = link_ && link_->listUrl == link.listUrl && link_->server == link.server;
    const auto failure = fileFailure([&] {
        writeShareLink(today.file(), link);
        if (!sameList)
            deleteFile(syncStateFile(today.file()));
    });
    if (failure) {
        showFileError(svc.dialogs, *failure);
        return;
    }
    // Noted here so that follow() inside syncNow() does not read the link again and replace the
    // password just given.
    listFile_ = today.file();
    link_ = link;
    if (!sameList)
        kept_ = {};
    password_ = setup.account.password;
    if (setup.keepPassword && svc.secrets && svc.secrets->available())
        if (!svc.secrets->write(passwordKey(), password_))
            svc.dialogs.msgBox(
                {translate("Sharing",
                           "The password could not be kept in the desktop's keyring; it will "
                           "be asked for at the next start."),
                 title(), Buttons::OK, Icon::Exclamation, 1});
    syncNow();
}

void SharingCommands::stopSharing() {
    follow();
    if (!link_)
        return;
    Answer keep = Answer::No;
    if (svc.secrets && svc.secrets->available()) {
        keep = svc.dialogs.msgBox(
            {fillIn(translate("Sharing",
                              "This list is no longer shared. Keep the password of %1 "
                              "at %2 in the keyring for another list?"),
                    {link_->user, link_->server}),
             translate("Sharing", "Stop Sharing"), Buttons::YesNoCancel, Icon::Question, 1});
        if (keep == Answer::Cancel)
            return;
    }
    // The files go first: if that fails, link, password and keyring stay as they were. A sync
    // under way is not cancelled, but finished() drops its outcome once link_ is empty.
    const auto failure = fileFailure([&] { forgetSharing(today.file()); });
    if (failure) {
        showFileError(svc.dialogs, *failure);
        return;
    }
    // Done before link_ is reset, as passwordKey() reads it.
    if (keep == Answer::No && svc.secrets && svc.secrets->available())
        svc.secrets->forget(passwordKey());
    link_.reset();
    kept_ = {};
    password_.clear();
    showStatus("");
}

void SharingCommands::syncNow() {
    if (stopped_ || !svc.tasks)
        return;
    follow();
    if (!link_)
        return;
    // One flag, not a count: three calls during a sync ask for one more sync, not three.
    if (busy_) {
        again_ = true;
        return;
    }
    begin();
}

void SharingCommands::begin() {
    // The catalogue's items, read again where another program changed them: without them a
    // phone's item could not be told from a one-time item, so the sync waits for them.
    CatalogueLookup lookup;
    if (const auto failure = fileFailure([&] { lookup = lookupOfCatalogue(); })) {
        showStatus(fillIn(translate("Sharing", "Sharing: %1"), {failure->what()}));
        // A box for the first failure only; later ones show just in the status bar until
        // finished() has written a state and clears failing_.
        if (!failing_)
            showFileError(svc.dialogs, *failure);
        failing_ = true;
        return;
    }
    SyncJob job{account(), link_->listUrl, sharedEntries(today), kept_, std::move(lookup)};
    busy_ = true;
    // Made before the first job is handed over and kept from then on, which lets work() use
    // engine_ without the lock.
    if (!engine_)
        engine_ = std::make_unique<ListSync>(*svc.tasks, nullptr, makers);
    {
        const std::lock_guard<std::mutex> g(lock_);
        job_ = std::move(job);
        working_ = true;
    }
    if (!worker_.joinable())
        worker_ = std::thread([this] { work(); });
    wake_.notify_all();
}

void SharingCommands::work() {
    std::unique_lock<std::mutex> g(lock_);
    for (;;) {
        // False only when the time ran out with neither a job nor quit_. Quitting is looked at
        // first, so a job still waiting is then dropped.
        const bool woken = wake_.wait_for(g, std::chrono::milliseconds(kIdleMs),
                                          [this] { return quit_ || job_.has_value(); });
        if (quit_)
            return;
        if (!woken) {
            // Idle: the cheap check, begun on the window's thread like any other sync.
            svc.events.post([this, alive = std::weak_ptr<bool>(alive_)] {
                if (alive.lock())
                    syncNow();
            });
            continue;
        }
        // Moving out of the optional leaves it engaged: without the reset the next wait would take
        // the emptied job for a new one.
        SyncJob job = std::move(*job_);
        job_.reset();
        g.unlock();
        SyncOutcome outcome = engine_->run(job);
        // Formatted here: for a long list it is more than a frame's work.
        std::string stateBytes = outcome.result.ok() && !outcome.upToDate
                                     ? formatSyncState(outcome.state)
                                     : std::string();
        svc.events.post([this, alive = std::weak_ptr<bool>(alive_), job = std::move(job),
                         outcome = std::move(outcome),
                         stateBytes = std::move(stateBytes)]() mutable {
            if (alive.lock())
                finished(job, std::move(outcome), stateBytes);
        });
        g.lock();
        // Cleared only after the post, so waitForWorker() returns with the outcome handed to the
        // event loop, though finished() may not have run and busy() may still be true.
        working_ = false;
        wake_.notify_all();
    }
}

void SharingCommands::waitForWorker() {
    std::unique_lock<std::mutex> g(lock_);
    wake_.wait(g, [this] { return !working_ && !job_; });
}

void SharingCommands::finished(const SyncJob& job, SyncOutcome outcome,
                               const std::string& stateBytes) {
    busy_ = false;
    // The outcome no longer fits: another file was opened, sharing stopped or another task list
    // was chosen meanwhile.
    if (stopped_ || !link_ || today.file() != listFile_ || job.listUrl != link_->listUrl)
        return;
    std::string problem;
    if (!outcome.problems.empty())
        problem = kApart + fillIn(translate("Sharing", "a record could not be read: %1"),
                                  {outcome.problems.front()});
    if (outcome.result.ok() && !outcome.upToDate) {
        // Only what the sync changed is applied, not its whole list. If milk went out and milk and
        // eggs came back, the edit is to add eggs, and tea typed meanwhile stays.
        applyEdits(today, editsBetween(job.local, outcome.list));
        // The list first, then the state: a state ahead of the list would take the server's
        // entries for entries removed here.
        auto failure = fileFailure([&] {
            if (today.unsaved() && !today.fileUnread() && !today.file().empty())
                today.save();
            writeFormattedSyncState(listFile_, stateBytes);
        });
        if (failure) {
            showStatus(fillIn(translate("Sharing", "Sharing: %1"), {failure->what()}));
            if (!failing_)
                showFileError(svc.dialogs, *failure);
            failing_ = true;
            return;
        }
        failing_ = false;
        // Only after the write, so that a failure leaves kept_ at the old state for the next sync
        // to start from.
        kept_ = std::move(outcome.state);
    }
    if (!outcome.result.ok()) {
        const TaskStatus refused = outcome.result.status;
        // Compared by text: the same refusal is told once and a different one again. A sync that
        // succeeds forgets it; being offline does not.
        if ((refused == TaskStatus::Certificate || refused == TaskStatus::InsecureRefused) &&
            outcome.result.error != toldRefusal_) {
            toldRefusal_ = outcome.result.error;
            svc.dialogs.msgBox({outcome.result.error, title(), Buttons::OK, Icon::Exclamation, 1});
        }
    } else {
        toldRefusal_.clear();
    }
    if (!outcome.result.ok()) {
        const bool offline = outcome.result.status == TaskStatus::Offline;
        const int waiting = offline ? pendingChanges(sharedEntries(today), kept_) : 0;
        std::string text =
            offline
                ? translate("Sharing", "offline") + kApart +
                      fillIn(translate("Sharing", "%1 changes waiting"), {std::to_string(waiting)})
                : fillIn(translate("Sharing", "Sharing: %1"), {outcome.result.error});
        showStatus(text + problem);
    } else {
        showStatus(fillIn(translate("Sharing", "Shared with %1"),
                          {link_->listName.empty() ? link_->server : link_->listName}) +
                   kApart + translate("Sharing", "up to date") + problem);
    }
    // busy_ was cleared at the top, so this call can begin a sync instead of only setting again_.
    if (again_) {
        again_ = false;
        syncNow();
    }
}

}  // namespace pv
