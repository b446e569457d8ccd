#pragma once
// What a shared list keeps beside its list file:
//   <list>.pvl.share   the link: the server's address, the user name, the task list's URL and
//                      name, whether plain http was allowed (never the password);
//   <list>.pvl.synced  the state last synced: each record's UID, URL, etag, the entry and the
//                      iCalendar object as last agreed, and the collection's sync-token or ctag.
// Both are written through the safe replace. The changes waiting to go are the difference
// between the list file and the synced state, so nothing more is kept for them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sharing/shared_entry.h"

namespace pv {

struct ShareLink {
    std::string server;
    std::string user;
    std::string listUrl;
    std::string listName;
    bool plainHttpAllowed = false;
    friend bool operator==(const ShareLink&, const ShareLink&) = default;
};

struct SyncedRecord {
    SharedEntry entry;
    std::string url;
    std::string etag;
    std::string ical;
};

struct SyncState {
    // The collection's sync-token or ctag when last fetched; empty before the first sync.
    std::string collection;
    std::vector<SyncedRecord> records;
};

std::filesystem::path shareLinkFile(const std::filesystem::path& listFile);
std::filesystem::path syncStateFile(const std::filesystem::path& listFile);

// The file formats, as bytes. A read of bytes it cannot use gives nothing: a list whose link is
// damaged is not shared, and a damaged state counts as none (the next sync pairs both sides by
// text, so nothing is doubled).
std::string formatShareLink(const ShareLink& link);
std::optional<ShareLink> parseShareLink(std::string_view bytes);
std::string formatSyncState(const SyncState& state);
std::optional<SyncState> parseSyncState(std::string_view bytes);

// The files of the list file `listFile`. Reading a missing file gives nothing; the writes throw
// FileError.
std::optional<ShareLink> readShareLink(const std::filesystem::path& listFile);
void writeShareLink(const std::filesystem::path& listFile, const ShareLink& link);
SyncState readSyncState(const std::filesystem::path& listFile);
void writeSyncState(const std::filesystem::path& listFile, const SyncState& state);
// The same with the state already formatted (formatSyncState), as a worker thread formats it.
void writeFormattedSyncState(const std::filesystem::path& listFile, const std::string& bytes);
// Stop Sharing: both files go.
void forgetSharing(const std::filesystem::path& listFile);

}  // namespace pv
