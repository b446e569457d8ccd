/*
 * Reads and writes the two small files beside a shared list. Both are a header line followed by
 * lines of tab-separated fields: `line` and `put` write them, `Lines` and `unescape` take them
 * apart. The format and parse functions work on bytes alone, and the read and write functions add
 * the file access. A change to the order of fields has to be made in the format and the parse
 * function together.
 */
#include "sharing/sync_state.h"

#include <string_view>

#include "platform/files.h"

namespace pv {

namespace {

constexpr std::string_view kLinkHeader = "provendle share 1\n";
constexpr std::string_view kStateHeader = "provendle synced 1\n";

// One field on one line: backslash, tab, CR and LF escaped.
void put(std::string& out, std::string_view field) {
    // Escaping leaves a raw tab or newline in the output only as a separator, so an iCalendar
    // object of many lines fits on one. A tab inside a field becomes a backslash and a t.
    for (const char c : field) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

// Undoes `put`. A backslash at the very end, or before a character `put` never sets after one,
// means damaged bytes and gives false, with `out` half filled.
bool unescape(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '\\') {
            out += in[i];
            continue;
        }
        if (++i == in.size())
            return false;
        switch (in[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The tab-separated fields of each line, unescaped; nothing for a line of a bad escape.
class Lines {
  public:
    // Holds a view, so the bytes must outlive the object.
    explicit Lines(std::string_view bytes) : rest_(bytes) {}
    // False means either the end or damage, so callers ask bad() after the loop. A line yields at
    // least one field, an empty line one empty field, which is why parseSyncState may look at f[0]
    // unchecked.
    bool next(std::vector<std::string>& fields) {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            bad_ = true;  // every line ends, so a cut file shows
            return false;
        }
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        fields.clear();
        for (;;) {
            const std::size_t tab = line.find('\t');
            fields.emplace_back();
            // Split first and unescape after, or a tab inside a field would count as a separator.
            // For the last field `tab` is npos and substr takes the rest of the line.
            if (!unescape(line.substr(0, tab), fields.back())) {
                bad_ = true;
                return false;
            }
            if (tab == std::string_view::npos)
                break;
            line.remove_prefix(tab + 1);
        }
        return true;
    }
    bool bad() const { return bad_; }

  private:
    std::string_view rest_;
    bool bad_ = false;
};

void line(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view f : fields) {
        if (!first)
            out += '\t';
        first = false;
        put(out, f);
    }
    out += '\n';
}

}  // namespace

std::filesystem::path shareLinkFile(const std::filesystem::path& listFile) {
    std::filesystem::path p = listFile;
    // Adds to the whole name; replace_extension would drop the list's own extension.
    p += ".share";
    return p;
}

std::filesystem::path syncStateFile(const std::filesystem::path& listFile) {
    std::filesystem::path p = listFile;
    p += ".synced";
    return p;
}

std::string formatShareLink(const ShareLink& link) {
    std::string out(kLinkHeader);
    line(out, {"server", link.server});
    line(out, {"user", link.user});
    line(out, {"list", link.listUrl});
    line(out, {"name", link.listName});
    line(out, {"plain-http", link.plainHttpAllowed ? "yes" : "no"});
    return out;
}

std::optional<ShareLink> parseShareLink(std::string_view bytes) {
    if (!bytes.starts_with(kLinkHeader))
        return std::nullopt;
    ShareLink link;
    Lines lines(bytes.substr(kLinkHeader.size()));
    std::vector<std::string> f;
    while (lines.next(f)) {
        // An unknown key is passed over, but a line that is not one key and one value rejects the
        // file.
        if (f.size() != 2)
            return std::nullopt;
        if (f[0] == "server")
            link.server = f[1];
        else if (f[0] == "user")
            link.user = f[1];
        else if (f[0] == "list")
            link.listUrl = f[1];
        else if (f[0] == "name")
            link.listName = f[1];
        else if (f[0] == "plain-http")
            link.plainHttpAllowed = f[1] == "yes";
    }
    // User and name may be empty; a link needs at least the server and the list's URL.
    if (lines.bad() || link.server.empty() || link.listUrl.empty())
        return std::nullopt;
    return link;
}

std::string formatSyncState(const SyncState& state) {
    std::string out(kStateHeader);
    line(out, {"collection", state.collection});
    for (const SyncedRecord& r : state.records) {
        const SharedEntry& e = r.entry;
        // parseSyncState reads these eight fields by position: the UID is f[1], the text f[6], the
        // amount f[7]. Category and item are not written, as sharedEntry splits them from the text
        // again.
        line(out, {"record", e.uid, r.url, r.etag, e.special ? "1" : "0", e.bought ? "1" : "0",
                   e.text, e.amount});
        line(out, {"ical", r.ical});
    }
    line(out, {"end"});
    return out;
}

std::optional<SyncState> parseSyncState(std::string_view bytes) {
    if (!bytes.starts_with(kStateHeader))
        return std::nullopt;
    SyncState state;
    Lines lines(bytes.substr(kStateHeader.size()));
    std::vector<std::string> f;
    bool ended = false;
    while (!ended && lines.next(f)) {
        if (f[0] == "collection" && f.size() == 2) {
            state.collection = f[1];
        } else if (f[0] == "record" && f.size() == 8) {
            SyncedRecord r;
            r.entry = sharedEntry(f[6], f[4] == "1", f[5] == "1");
            r.entry.uid = f[1];
            r.entry.amount = f[7];
            r.url = f[2];
            r.etag = f[3];
            state.records.push_back(std::move(r));
        } else if (f[0] == "ical" && f.size() == 2 && !state.records.empty()) {
            // Belongs to the record line before it, so an ical line ahead of the first record
            // rejects the file.
            state.records.back().ical = f[1];
        } else if (f[0] == "end" && f.size() == 1) {
            ended = true;
        } else {
            return std::nullopt;
        }
    }
    // A file cut exactly between two lines has no bad line; only the missing `end` gives it away.
    if (!ended || lines.bad())
        return std::nullopt;
    return state;
}

std::optional<ShareLink> readShareLink(const std::filesystem::path& listFile) {
    const auto path = shareLinkFile(listFile);
    if (!fileExists(path))
        return std::nullopt;
    return parseShareLink(readFile(path));
}

void writeShareLink(const std::filesystem::path& listFile, const ShareLink& link) {
    replaceFile(shareLinkFile(listFile), formatShareLink(link));
}

SyncState readSyncState(const std::filesystem::path& listFile) {
    const auto path = syncStateFile(listFile);
    if (!fileExists(path))
        return {};
    return parseSyncState(readFile(path)).value_or(SyncState{});
}

void writeSyncState(const std::filesystem::path& listFile, const SyncState& state) {
    replaceFile(syncStateFile(listFile), formatSyncState(state));
}

void writeFormattedSyncState(const std::filesystem::path& listFile, const std::string& bytes) {
    replaceFile(syncStateFile(listFile), bytes);
}

void forgetSharing(const std::filesystem::path& listFile) {
    // The state goes first: a stop between the two leaves a link without a state, which reads as
    // never synced.
    deleteFile(syncStateFile(listFile));
    deleteFile(shareLinkFile(listFile));
}

}  // namespace pv
