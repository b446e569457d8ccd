#include "platform/fault_layer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace pv {

namespace {

// The plan of this thread; the program runs its file work on one thread.
thread_local FaultPlan* installed = nullptr;

// What the plan, if any, makes of the operation. Pass means: make the real call.
FaultPlan::Action planned(FaultOp op, const std::string& path, int& error) {
    if (!installed)
        return FaultPlan::Action::Pass;
    const FaultPlan::Action a = installed->next(op, path, error);
    if (a == FaultPlan::Action::Stop)
        throw ProgramStopped{};
    return a;
}

bool writeMode(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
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
    return "?";
}

FaultPlan::FaultPlan() {
    installed = this;
}

FaultPlan::~FaultPlan() {
    if (installed == this)
        installed = nullptr;
}

void FaultPlan::failAt(std::uint64_t n, int error) {
    at_ = n;
    from_ = false;
    action_ = Action::Fail;
    error_ = error;
}

void FaultPlan::failFrom(std::uint64_t n, int error) {
    failAt(n, error);
    from_ = true;
}

void FaultPlan::stopAt(std::uint64_t n) {
    at_ = n;
    from_ = false;
    action_ = Action::Stop;
}

FaultPlan::Action FaultPlan::next(FaultOp op, const std::string& path, int& error) {
    ++count_;
    log_.push_back(std::string(faultOpName(op)) + " " + path);
    if (stopped_)
        return Action::Stop;
    if (at_ == 0 || count_ < at_ || (count_ > at_ && !from_))
        return Action::Pass;
    hit_ = true;
    if (action_ == Action::Stop)
        stopped_ = true;
    error = error_;
    return action_;
}

namespace fault {

std::FILE* open(const std::string& path, const char* mode) {
    int error = 0;
    if (planned(FaultOp::Open, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return nullptr;
    }
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (f && writeMode(mode))
        std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
}

std::size_t read(std::FILE* f, void* buffer, std::size_t n, const std::string& path, int& error) {
    error = 0;
    if (planned(FaultOp::Read, path, error) == FaultPlan::Action::Fail)
        return 0;
    errno = 0;
    const std::size_t got = std::fread(buffer, 1, n, f);
    if (got < n && std::ferror(f))
        error = errno ? errno : EIO;
    return got;
}

std::size_t write(std::FILE* f, const void* bytes, std::size_t n, const std::string& path) {
    int error = 0;
    if (planned(FaultOp::Write, path, error) == FaultPlan::Action::Fail) {
        const bool full = error == ENOSPC || error == EFBIG;
        const std::size_t part = full ? std::fwrite(bytes, 1, n / 2, f) : 0;
        errno = error;
        return part;
    }
    return std::fwrite(bytes, 1, n, f);
}

int flush(std::FILE* f, const std::string& path) {
    int error = 0;
    if (planned(FaultOp::Flush, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return EOF;
    }
    return std::fflush(f);
}

int sync(std::FILE* f, const std::string& path) {
    int error = 0;
    if (planned(FaultOp::Sync, path, error) == FaultPlan::Action::Fail) {
        errno = error;
        return -1;
    }
#if defined(__unix__) || defined(__APPLE__)
    return ::fsync(fileno(f));
#else
    (void)f;
    return 0;
#endif
}

int close(std::FILE* f, const std::string& path) {
    int error = 0;
    const FaultPlan::Action a = [&] {
        try {
            return planned(FaultOp::Close, path, error);
        } catch (...) {
            // A kill closes the descriptor too, and writes nothing more.
            std::fclose(f);
            throw;
        }
    }();
    const int r = std::fclose(f);
    if (a == FaultPlan::Action::Fail) {
        errno = error;
        return EOF;
    }
    return r;
}

void rename(const std::string& from, const std::string& to, std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Rename, from, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return;
    }
    fs::rename(from, to, ec);
}

bool remove(const std::string& path, std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Remove, path, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return false;
    }
    return fs::remove(path, ec);
}

void resize(const std::string& path, std::uintmax_t size, std::error_code& ec) {
    int error = 0;
    if (planned(FaultOp::Resize, path, error) == FaultPlan::Action::Fail) {
        ec = std::error_code(error, std::generic_category());
        return;
    }
    fs::resize_file(path, size, ec);
}

void syncFolder(const std::string& folder) {
    int error = 0;
    if (planned(FaultOp::SyncFolder, folder, error) == FaultPlan::Action::Fail)
        return;
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

}  // namespace fault

}  // namespace pv
