#pragma once
// Several pieces of one file overwritten where they stand, each with a write of its own and all
// synced once: a change to records spread through a large file writes the pages that hold them,
// not the span between the first and the last.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace pv {

// `length` bytes at `offset` of the file.
struct ByteRun {
    std::uintmax_t offset = 0;
    std::size_t length = 0;
};

// Writes each run's bytes, taken from `bytes` at the run's offset (`bytes` is what the file is to
// hold, or a copy of it at least where the runs lie), over the existing file `path`, in the order
// given, then syncs the file once; it returns once they are on disk. Runs must lie within `bytes`.
// A caller that knows what stood there writes it back itself should this fail: the bytes under
// the runs are not read first. A file the writes made longer is cut back to its old length. Throws
// FileError (Write).
void writeRunsInPlace(const std::filesystem::path& path, std::span<const ByteRun> runs,
                      std::string_view bytes);

}  // namespace pv
