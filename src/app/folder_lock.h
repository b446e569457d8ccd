#pragma once
// One program per data folder. Two copies on one folder would each save their own older view of
// the files over the other's, so the second start ends instead.
//
// The lock is the system's own lock (flock on a descriptor, here in the core so that it holds for
// every front end), taken on the folder itself and on a lock file in it. It belongs to the open
// descriptor: it goes when the program ends, however it ends, so a copy that crashed never keeps
// the next start out. The folder's lock is the one every copy can take, whatever has become of
// the lock file (made unreadable by another user, replaced by a link that leads nowhere); the lock
// file's is the one copies that lock only the file see. The lock file itself stays behind; it is
// empty, and its presence means nothing.

#include <filesystem>
#include <string>

namespace pv {

inline constexpr const char* kFolderLockFile = ".provendle.lock";

class FolderLock {
  public:
    enum class State {
        // Not asked for yet.
        None,
        // This program holds the folder.
        Held,
        // Another program holds it.
        HeldElsewhere,
        // Neither the folder nor a lock file in it can be locked (the folder cannot be opened, or
        // the file system has no locks): another copy would not be kept out, and start-up says so.
        Unavailable,
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries to take the lock of `folder` (ending in its separator) without waiting.
    static FolderLock take(const std::filesystem::path& folder);

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }

  private:
    void release();
    int fd_ = -1;
    int folderFd_ = -1;
    State state_ = State::None;
};

}  // namespace pv
