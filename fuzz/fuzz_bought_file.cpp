// The bought marks' reader: the input is a list file and a marks file, split at the first NUL.
// Whatever the marks file holds, the marks it leaves on the list's entries, written again beside
// the same list file and read back, are the same marks; and beside another list file none are
// taken.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "list/bought_file.h"
#include "list/list_file_format.h"

using namespace pv;

namespace {

void fill(ListBox& list, const std::string& listBytes) {
    list.addItems(parseListFile(listBytes));
}

std::vector<bool> marksOf(const ListBox& list) {
    std::vector<bool> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(list.bought(i));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string listBytes = input.substr(0, cut);
    const std::string marks = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    ListBox list("TmpList", true, true);
    fill(list, listBytes);
    const int marked = applyBoughtFile(marks, listBytes, list);
    FUZZ_CHECK(marked >= 0 && marked <= list.count());
    const std::string written = formatBoughtFile(list, listBytes);
    FUZZ_CHECK(written.empty() == (marked == 0));

    ListBox again("TmpList", true, true);
    fill(again, listBytes);
    FUZZ_CHECK(applyBoughtFile(written, listBytes, again) == marked);
    FUZZ_CHECK(marksOf(again) == marksOf(list));
    FUZZ_CHECK(formatBoughtFile(again, listBytes) == written);

    ListBox other("TmpList", true, true);
    fill(other, listBytes);
    FUZZ_CHECK(applyBoughtFile(written, listBytes + "x\r\n", other) == 0);

    // Every entry's key names that entry.
    const std::vector<NamedEntry> names = entryNames(list);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].name.text.empty())
            continue;
        FUZZ_CHECK(entryOfKey(list, entryKey(names[i])) == static_cast<int>(i));
    }
    return 0;
}
