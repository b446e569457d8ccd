/*
 * Runs each file call past the calling thread's plan before and after it reaches the system. A
 * `fault::` function first asks `planned`, which counts and logs the operation and answers Pass or
 * Fail, or throws `ProgramStopped`; on Pass it makes the real call and hands `recordDone` an
 * account of the effect. Planned failures come back the way the real call reports them, through
 * errno or an `error_code`, so callers need no separate path for tests. The functions share one
 * thread-local pointer, which a `FaultPlan` sets when constructed and clears when destroyed.
 */
#include "platform/fault_layer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pv {

namespace {

// The plan of this thread; the program runs its file work on one thread.
thread_local FaultPlan* installed = nullptr;

// What the plan, if any, makes of the operation. Pass means: make the real call.
FaultPlan::Action planned(FaultOp op, const std::filesystem::path& path, int& error) {
    // Without a plan `error` is left untouched, so callers set it to 0 first.
    if (!installed)
        return FaultPlan::Action::Pass;
    const FaultPlan::Action a = installed->next(op, path, error);
    // Throwing here, before the caller has made its system call, is what keeps a stopped operation
    // from touching the disk.
    if (a == FaultPlan::Action::Stop)
        throw ProgramStopped{};
    return a;
}

// True for "r+b", "wb" and "ab", false for "rb".
bool writeMode(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
}

// Records what a call that was made did, when a plan is listening.
void recordDone(FileRecord r) {
    if (installed)
        installed->record(std::move(r));
}

// Looks at the entry itself and does not follow a link, so a link whose target is gone still
// counts as present.
bool present(const std::filesystem::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Where the next write to `f` goes: the end for a file opened to append, else its position.
std::uintmax_t writeOffset(std::FILE* f) {
#if defined(__unix__) || defined(__APPLE__)
    const int fd = fileno(f);
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat st {};
    // A stream opened to append may report a position other than the end before its first write,
    // so the file's size is taken instead.
    if (flags >= 0 && (flags & O_APPEND) != 0 && ::fstat(fd, &st) == 0)
        return static_cast<std::uintmax_t>(st.st_size);
#endif
    const auto at = ftello(f);
    return at < 0 ? 0 : static_cast<std::uintmax_t>(at);
}

// A bare name such as "x.dat" gives ".", a folder that can be opened.
std::string folderOfFile(const std::filesystem::path& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// Does not ask the plan, so it adds nothing to the count and can neither be failed nor stopped; it
// still leaves a record.
void syncFolderUnplanned(const std::filesystem::path& folder) {
    recordDone(
        {.op = FaultOp::SyncFolder, .path = folder.empty() ? std::string(".") : folder.string()});
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

}  // namespace

const char* faultOpName(FaultOp op) {
    switch (op) {
        case FaultOp::Open:
            return "open";
        case FaultOp::Read:
            return "read";
        case FaultOp::Write:
            return "write";
        case FaultOp::Flush:
            return "flush";
        case FaultOp::Sync:
            return "sync";
        case FaultOp::Close:
            return "close";
        case FaultOp::Rename:
            return "rename";
        case FaultOp::Remove:
            return "remove";
        case FaultOp::Resize:
            return "resize";
        case FaultOp::SyncFolder:
            return "sync folder";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

FaultPlan::FaultPlan() {
    installed = this;
}

FaultPlan::~FaultPlan() {
    // Only the plan still installed clears the pointer, so an older one destroyed late does not
    // switch off its successor.
    if (installed == this)
        installed = nullptr;
}

// Replaces whatever was planned before. The count is not reset, so `n` must lie ahead of the
// operations already seen.
void FaultPlan::failAt(std::uint64_t n, int error) {
    at_ = n;
    from_ = false;
    action_ = Action::Fail;
    error_ = error;
}

void FaultPlan::failFrom(std::uint64_t n, int error) {
    failAt(n, error);
    // Has to follow `failAt`, which clears the flag.
    from_ = true;
}

void FaultPlan::stopAt(std::uint64_t n) {
    at_ = n;
    from_ = false;
    action_ = Action::Stop;
}

FaultPlan::Action FaultPlan::next(FaultOp op, const std::filesystem::path& path, int& error) {
    ++count_;
    log_.push_back(std::string(faultOpName(op)) + " " + path.string());
    // Comes before the range test: after `stopAt(3)`, operation 4 is past `at_` with `from_` false
    // and would otherwise pass.
    if (stopped_)
        return Action::Stop;
    // An `at_` of 0 means nothing is planned. With `failAt(3)` operations 1, 2 and 4 pass; with
    // `failFrom(3)` operation 4 fails too.
    if (at_ == 0 || count_ < at_ || (count_ > at_ && !from_))
        return Action::Pass;
    hit_ = true;
    if (action_ == Action::Stop)
        stopped_ = true;
    error = error_;
    return action_;
}

namespace fault {

std::FILE* open(const std::filesystem::path& path, const char* mode) {
    int error = 0;
    if (planned(FaultOp::Open, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return nullptr;
    }
    // Must be asked before `fopen`, which may create the file. The extra lookup is made only when
    // a plan will use the answer.
    const bool existed = installed && present(path);
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (f && writeMode(mode))
        std::setvbuf(f, nullptr, _IONBF, 0);
    if (f)
        recordDone({.op = FaultOp::Open,
                    .path = path.string(),
                    .created = !existed && writeMode(mode),
                    .truncated = existed && std::strchr(mode, 'w') != nullptr});
    return f;
}

std::size_t read(std::FILE* f, void* buffer, std::size_t n, const std::filesystem::path& path,
                 int& error) {
    error = 0;
    if (planned(FaultOp::Read, path, error) == FaultPlan::Action::Fail)
        return 0;
    recordDone({.op = FaultOp::Read, .path = path.string()});
    // Cleared so that an older errno is not taken for this read's; a stream error that sets none
    // is reported as EIO. A short read at the end of the file leaves `error` at 0.
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, n, f);
    if (got < n && std::ferror(f))
        error = errno ? errno : EIO;
    return got;
}

std::size_t write(std::FILE* f, const void* bytes, std::size_t n,
                  const std::filesystem::path& path) {
    int error = 0;
    const FaultPlan::Action a = planned(FaultOp::Write, path, error);
    // Taken before `fwrite` moves the position or lengthens the file.
    const std::uintmax_t offset = installed ? writeOffset(f) : 0;
    const bool full = error == ENOSPC || error == EFBIG;
    // For 10 bytes, a planned ENOSPC writes 5 and a planned EIO none.
    const std::size_t wanted = a != FaultPlan::Action::Fail ? n : full ? n / 2 : 0;
    const std::size_t done = wanted ? std::fwrite(bytes, 1, wanted, f) : 0;
    // The bytes are copied only for a plan that listens: a save of many megabytes would pay for a
    // copy of them all.
    if (done && installed)
        recordDone({.op = FaultOp::Write,
                    .path = path.string(),
                    .offset = offset,
                    .bytes = std::string(static_cast<const char*>(bytes), done)});
    // Set last, since the partial write and its record may change errno.
    if (a == FaultPlan::Action::Fail)
        errno = error;
    return done;
}

int flush(std::FILE* f, const std::filesystem::path& path) {
    int error = 0;
    if (planned(FaultOp::Flush, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return EOF;
    }
    recordDone({.op = FaultOp::Flush, .path = path.string()});
    return std::fflush(f);
}

int sync(std::FILE* f, const std::filesystem::path& path) {
    int error = 0;
    if (planned(FaultOp::Sync, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return -1;
    }
#if defined(__unix__) || defined(__APPLE__)
    const int r = ::fsync(fileno(f));
#else
    (void)f;
    const int r = 0;
#endif
    // Only a sync that succeeded is recorded, so a replay does not count on one that did not.
    if (r == 0)
        recordDone({.op = FaultOp::Sync, .path = path.string()});
    return r;
}

int close(std::FILE* f, const std::filesystem::path& path) {
    int error = 0;
    const FaultPlan::Action a = [&] {
        try {
            return planned(FaultOp::Close, path, error);
        } catch (...) {
            // A kill closes the descriptor too, and writes nothing more.
            std::fclose(f);
            // The caller has given up the stream by now, so it is closed before the stop travels
            // on.
            throw;
        }
    }();
    // Closed even when a failure is planned; errno is set afterwards because `fclose` may change
    // it.
    const int r = std::fclose(f);
    recordDone({.op = FaultOp::Close, .path = path.string()});
    if (a == FaultPlan::Action::Fail) {
        errno = error;
        return EOF;
    }
    return r;
}

void rename(const std::filesystem::path& from, const std::filesystem::path& to,
            std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Rename, from, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return;
    }
    fs::rename(from, to, ec);
    if (!ec)
        recordDone({.op = FaultOp::Rename, .path = from.string(), .to = to.string()});
}

bool remove(const std::filesystem::path& path, std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Remove, path, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return false;
    }
    const bool removed = fs::remove(path, ec);
    // A missing file gives false with `ec` clear, so false alone is not a failure.
    if (removed)
        recordDone({.op = FaultOp::Remove, .path = path.string()});
    return removed;
}

void resize(const std::filesystem::path& path, std::uintmax_t size, std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Resize, path, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return;
    }
    fs::resize_file(path, size, ec);
    if (!ec)
        recordDone({.op = FaultOp::Resize, .path = path.string(), .offset = size});
}

void syncFolder(const std::filesystem::path& folder) {
    int error = 0;
    if (planned(FaultOp::SyncFolder, folder, error) == FaultPlan::Action::Fail)
        return;
    syncFolderUnplanned(folder);
}

bool removeLastingly(const std::filesystem::path& path, std::error_code& ec) {
    // The qualifier is needed: with a path argument, a plain `remove` would also find the one in
    // `std::filesystem` and be ambiguous.
    const bool removed = fault::remove(path, ec);
    if (removed)
        syncFolderUnplanned(folderOfFile(path));
    return removed;
}

void renameLastingly(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& ec) {
    fault::rename(from, to, ec);
    if (ec)
        return;
    syncFolderUnplanned(folderOfFile(to));
    // Moving "a/x" to "b/y" syncs b, then a, so the new name is sent to disk before the old one's
    // removal; "a/x" to "a/y" syncs a once.
    if (folderOfFile(from) != folderOfFile(to))
        syncFolderUnplanned(folderOfFile(from));
}

}  // namespace fault

}  // namespace pv
