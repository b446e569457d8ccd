/*
 * Keeps a text amount for each trimmed entry text and converts these pairs to and from the lines
 * of a side file. Storing goes through set, also when a file is parsed, so a stored amount is
 * never empty and holds no tab or line break, which the line format relies on.
 */
#include "list/entry_amounts.h"

#include <unordered_set>

#include "platform/text.h"

namespace pv {

// The view points into the stored string, so it must not be used after that amount is changed or
// removed.
std::string_view EntryAmounts::of(std::string_view entry) const {
    const auto it = amounts_.find(trimmedView(entry));
    return it == amounts_.end() ? std::string_view{} : std::string_view(it->second);
}

void EntryAmounts::set(std::string_view entry, std::string_view amount) {
    // Copied before the map is touched, so `amount` may itself be a view that `of` returned.
    std::string clean(amount);
    for (char& c : clean) {
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    }
    // Trimming after the replacement turns an amount of only tabs and spaces into "", which
    // removes the entry's amount.
    clean = trim(clean);
    const std::string_view key = trimmedView(entry);
    if (clean.empty()) {
        const auto it = amounts_.find(key);
        if (it != amounts_.end())
            amounts_.erase(it);
        return;
    }
    const auto it = amounts_.find(key);
    if (it != amounts_.end()) {
        it->second = std::move(clean);
    } else {
        amounts_.emplace(std::string(key), std::move(clean));
    }
}

std::string formatAmountsFile(const std::vector<std::string_view>& entries,
                              const EntryAmounts& amounts) {
    std::string out;
    if (amounts.empty())
        return out;
    std::unordered_set<std::string_view> written;
    for (const std::string_view e : entries) {
        const std::string_view text = trimmedView(e);
        const std::string_view amount = amounts.of(text);
        // The set takes in a text only once it has an amount, and entries sharing a text give one
        // line. Amounts whose entry isn't in `entries` are not written.
        if (amount.empty() || !written.insert(text).second)
            continue;
        out.append(text);
        out += '\t';
        out.append(amount);
        out += "\r\n";
    }
    return out;
}

EntryAmounts parseAmountsFile(std::string_view bytes) {
    EntryAmounts out;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        // Without a line break `end` is npos, and substr then takes all that is left.
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The amount holds no tab, so the last one ends the entry, whatever the entry holds.
        const std::size_t tab = line.rfind('\t');
        if (tab == std::string_view::npos)
            continue;
        const std::string_view entry = trimmedView(line.substr(0, tab));
        if (!entry.empty())
            out.set(entry, line.substr(tab + 1));
    }
    return out;
}

std::string amountsFileOf(const std::string& listFile) {
    return listFile + ".amounts";
}

}  // namespace pv
