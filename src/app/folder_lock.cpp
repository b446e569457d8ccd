#include "app/folder_lock.h"

#include <cerrno>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace pv {

FolderLock::~FolderLock() {
    release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::None)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::None);
    }
    return *this;
}

void FolderLock::release() {
#if defined(__unix__) || defined(__APPLE__)
    if (fd_ >= 0)
        ::close(fd_);
#endif
    fd_ = -1;
    state_ = State::None;
}

FolderLock FolderLock::take(const std::string& folder) {
    FolderLock lock;
    lock.state_ = State::Unavailable;
#if defined(__unix__) || defined(__APPLE__)
    const std::string path = folder + kFolderLockFile;
    // Never through a link: the lock must be on a file of this folder. A read-only folder may
    // still hold the file from an earlier run, and a lock needs no write access.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return lock;
    // flock, not fcntl: its lock belongs to the open file, so a second open in the same process
    // is kept out too, and closing some other descriptor of the file does not drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lock.fd_ = fd;
        lock.state_ = State::Held;
        return lock;
    }
    if (errno == EWOULDBLOCK)
        lock.state_ = State::HeldElsewhere;
    ::close(fd);
#else
    (void)folder;
#endif
    return lock;
}

}  // namespace pv
