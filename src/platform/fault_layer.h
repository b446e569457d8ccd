#pragma once
// The file helpers' one way to the system's file calls, and the seam that lets a test make any of
// those calls fail or stop the program there.
//
// Every call that opens, reads, writes, syncs, closes, renames, removes or cuts a file goes
// through `fault::`. With no FaultPlan installed (the program, and most tests) each is the plain
// system call behind one test of a pointer. A test installs a FaultPlan to count the calls and to
// make the Nth one fail with a chosen error, or stop: from there on every call throws
// ProgramStopped and does nothing, so the files stay exactly as a kill at that point leaves them.
// A plan also records what each call that was made did to the files (FileRecord), in order, so
// that a test can check a save's order of writes and syncs and replay it into the states a power
// cut can leave.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace pv {

enum class FaultOp { Open, Read, Write, Flush, Sync, Close, Rename, Remove, Resize, SyncFolder };

const char* faultOpName(FaultOp op);

// What one call that was made did, as far as the files on disk go.
struct FileRecord {
    FaultOp op;
    // The file (the folder, for SyncFolder); Rename: the old name.
    std::string path;
    // Rename: the new name.
    std::string to = {};
    // Open: the call made the file.
    bool created = false;
    // Open: the call cut an existing file to nothing.
    bool truncated = false;
    // Write: where the bytes went. Resize: the new length.
    std::uintmax_t offset = 0;
    // Write: the bytes that reached the file.
    std::string bytes = {};
};

// Thrown at a stop. Deliberately not a std::exception, so that no handler of the program takes it
// for an error it could report or tidy up after.
struct ProgramStopped {};

class FaultPlan {
  public:
    enum class Action { Pass, Fail, Stop };

    // Installs itself for the thread's file calls until it is destroyed; plans do not nest.
    FaultPlan();
    ~FaultPlan();
    FaultPlan(const FaultPlan&) = delete;
    FaultPlan& operator=(const FaultPlan&) = delete;

    // Operation n (from 1, counted from the plan's creation) fails with `error`.
    void failAt(std::uint64_t n, int error);
    // Operation n and every one after it fail with `error`, as on a disk that is gone.
    void failFrom(std::uint64_t n, int error);
    // Operation n is never made: the program stops there.
    void stopAt(std::uint64_t n);

    // Operations seen so far.
    std::uint64_t count() const { return count_; }
    // Whether the planned operation was reached.
    bool hit() const { return hit_; }
    // One line per operation: its kind and file.
    const std::vector<std::string>& log() const { return log_; }
    // What the calls that were made did, in order: the calls that failed or were stopped are left
    // out, and so is a removal of a file that was not there.
    const std::vector<FileRecord>& records() const { return records_; }

    // For the fault layer: what the next operation does.
    Action next(FaultOp op, const std::filesystem::path& path, int& error);
    void record(FileRecord r) { records_.push_back(std::move(r)); }

  private:
    std::uint64_t count_ = 0;
    std::uint64_t at_ = 0;
    bool from_ = false;
    Action action_ = Action::Pass;
    int error_ = 0;
    bool hit_ = false;
    bool stopped_ = false;
    std::vector<std::string> log_;
    std::vector<FileRecord> records_;
};

namespace fault {

// std::fopen. A file opened for writing is unbuffered: every write reaches the system at once, so
// that what is on disk at a stop is what was written before it.
std::FILE* open(const std::filesystem::path& path, const char* mode);
// std::fread; `error` is set to errno when the stream fails, else 0.
std::size_t read(std::FILE* f, void* buffer, std::size_t n, const std::filesystem::path& path,
                 int& error);
// std::fwrite. A failure for a full disk (ENOSPC, EFBIG) writes part of the bytes first, as the
// system does; any other failure writes nothing.
std::size_t write(std::FILE* f, const void* bytes, std::size_t n,
                  const std::filesystem::path& path);
int flush(std::FILE* f, const std::filesystem::path& path);
// fsync of the stream's file; 0 where the system has no such call.
int sync(std::FILE* f, const std::filesystem::path& path);
// std::fclose; the stream is gone afterwards whatever the result.
int close(std::FILE* f, const std::filesystem::path& path);
void rename(const std::filesystem::path& from, const std::filesystem::path& to,
            std::error_code& ec);
bool remove(const std::filesystem::path& path, std::error_code& ec);
void resize(const std::filesystem::path& path, std::uintmax_t size, std::error_code& ec);
// remove and rename, each followed by a sync of the folders whose entries it changed, so that the
// change survives a power cut. The sync is part of the one operation a plan counts: it is best
// effort, so a kill or a failure there leaves the files as the change alone does, and there is
// nothing a caller could do differently.
bool removeLastingly(const std::filesystem::path& path, std::error_code& ec);
void renameLastingly(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& ec);
// Syncs a folder, so that the renames and removals in it are on disk. Best effort: a file system
// that cannot sync folders keeps its own order, and there is nothing the caller could do.
void syncFolder(const std::filesystem::path& folder);

}  // namespace fault

}  // namespace pv
