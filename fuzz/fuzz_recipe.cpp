// A recipe's two files: the ingredient file read back after a save gives the same lines, adding
// them to a list never adds one twice, and the notes come back as typed.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "fuzz_check.h"
#include "list/list_entries.h"
#include "platform/files.h"
#include "platform/text.h"
#include "recipes/recipe_files.h"

using namespace pv;

namespace {

const std::string& folder() {
    static const std::string f = [] {
        // In memory where the system has such a folder: every save syncs to disk, which on a
        // real disk would be most of the run's time.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        auto p = base / ("provendle-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p.string() + "/";
    }();
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    replaceFile(ingredientFile(folder(), "r"), bytes);
    const auto lines = readIngredients(folder(), "r");

    std::vector<ListBox::Entry> entries;
    for (const auto& l : lines) entries.push_back({l, false});
    saveIngredients(folder(), "r", entries);
    const auto back = readIngredients(folder(), "r");
    std::size_t j = 0;
    for (const auto& l : lines) {
        if (trim(l).empty())
            continue;
        FUZZ_CHECK(j < back.size() && back[j] == trim(l));
        ++j;
    }
    FUZZ_CHECK(j == back.size());

    // Half the lines on the list, the whole file added: nothing stands twice that did not before.
    std::vector<ListBox::Entry> half(entries.begin(), entries.begin() + entries.size() / 2);
    const NewIngredients add = newIngredients(half, lines);
    std::set<std::string> seen;
    for (const auto& e : half) seen.insert(trim(e.text));
    for (const auto& l : add.lines) FUZZ_CHECK(seen.insert(trim(l)).second);

    saveNotes(folder(), "r", bytes);
    FUZZ_CHECK(loadNotes(folder(), "r") == bytes + "\r\n");
    return 0;
}
