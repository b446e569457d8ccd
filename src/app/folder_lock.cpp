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
    : fd_(std::exchange(other.fd_, -1)),
      folderFd_(std::exchange(other.folderFd_, -1)),
      state_(std::exchange(other.state_, State::None)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        folderFd_ = std::exchange(other.folderFd_, -1);
        state_ = std::exchange(other.state_, State::None);
    }
    return *this;
}

void FolderLock::release() {
#if defined(__unix__) || defined(__APPLE__)
    for (const int fd : {fd_, folderFd_})
        if (fd >= 0)
            ::close(fd);
#endif
    fd_ = -1;
    folderFd_ = -1;
    state_ = State::None;
}

#if defined(__unix__) || defined(__APPLE__)
namespace {

enum class Taken { Yes, Elsewhere, No };

// flock, not fcntl: its lock belongs to the open file, so a second open in the same process is
// kept out too, and closing some other descriptor of the file does not drop it. The descriptor
// is closed unless the lock was taken.
Taken lockDescriptor(int& fd) {
    if (fd < 0)
        return Taken::No;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Taken::Yes;
    const Taken t = errno == EWOULDBLOCK ? Taken::Elsewhere : Taken::No;
    ::close(fd);
    fd = -1;
    return t;
}

}  // namespace
#endif

FolderLock FolderLock::take(const std::filesystem::path& folder) {
    FolderLock lock;
    lock.state_ = State::Unavailable;
#if defined(__unix__) || defined(__APPLE__)
    lock.folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string path = folder.string() + kFolderLockFile;
    // Never through a link: the lock must be on a file of this folder. A read-only folder may
    // still hold the file from an earlier run, and a lock needs no write access.
    lock.fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (lock.fd_ < 0)
        lock.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const Taken onFolder = lockDescriptor(lock.folderFd_);
    const Taken onFile = lockDescriptor(lock.fd_);
    if (onFolder == Taken::Elsewhere || onFile == Taken::Elsewhere) {
        lock.release();
        lock.state_ = State::HeldElsewhere;
    } else if (onFolder == Taken::Yes || onFile == Taken::Yes) {
        lock.state_ = State::Held;
    }
#else
    (void)folder;
#endif
    return lock;
}

}  // namespace pv
