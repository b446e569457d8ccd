#pragma once
// What the file helpers of this folder share about C stdio files: an owning handle that closes
// its file, and the words for an errno.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace pv::cfile {

struct Closer {
    void operator()(std::FILE* f) const {
        if (f)
            std::fclose(f);
    }
};
using Ptr = std::unique_ptr<std::FILE, Closer>;

inline std::string reasonOf(int err) {
    return err ? std::string(std::strerror(err)) : std::string("unknown error");
}

}  // namespace pv::cfile
