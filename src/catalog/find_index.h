#pragma once
// Finding line items by a part of their name across the whole catalogue, ignoring case and
// accents. The index is built once from the catalogue files' bytes (on a thread of its own where
// the caller wants) and answers every keystroke from memory.

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pv {

struct CatalogueChange;
struct RecordChange;
struct RecordsChange;

// A Windows-1252 character without case or accent: "É", "é" and "E" all give "e". Control
// characters give a space, so that no folded text holds a line break.
char foldFind(char c);
std::string foldFind(std::string_view s);

class FindIndex {
  public:
    FindIndex() = default;
    // Every line item filed under a category that category.lst holds, once each, in the order of
    // today's list. `categoryBytes` and `itemBytes` are the bytes of category.lst and
    // std_item.lst. Time linear in the records but for sorting each category's items.
    static FindIndex build(std::string_view categoryBytes, std::string_view itemBytes);
    // The same from the file at `itemPath`, read twice piece by piece rather than held whole.
    // FileError when it cannot be read.
    static FindIndex buildFromFile(std::string_view categoryBytes, const std::string& itemPath);

    int size() const { return static_cast<int>(starts_.empty() ? 0 : starts_.size() - 1); }
    // The category as the category list shows it: the whole 30-character field.
    std::string_view category(int row) const;
    // The item as the item list shows it: the whole 30-character field.
    std::string item(int row) const;
    // What the find box shows: "Category° Item", both names trimmed.
    std::string shown(int row) const;

    // Brings the index up to date with `change`, made to the catalogue files as they stood when
    // the index was built from them or last brought up to date: the index is then the one built
    // from the files after the change, row for row. False, and the index as it was, when the
    // change cannot be followed record by record (a file changed as a whole, records the index
    // does not hold); it is to be built again then.
    bool update(const CatalogueChange& change);

    // Whether the index is the one built from these bytes: each record of std_item.lst compared
    // with the row or hidden record of its number, and each field of category.lst counted as it
    // was made from or brought up to date with. Time linear in the records, with no record sorted.
    bool madeFrom(std::string_view categoryBytes, std::string_view itemBytes) const;

    // Brings the index up to date with files that differ from those it was made from (or last
    // brought up to date with) in at most `most` records of std_item.lst, each record compared
    // exactly with the row or hidden record of its number: records overwritten where they stand,
    // records appended, or records taken out, as another program may have left the file. The
    // index is then the one built from these bytes, row for row. False, and the index as it was,
    // for any other difference (category.lst changed too, more records, changes of two kinds).
    // Time linear in the records, with no record sorted; a large file is compared in pieces side
    // by side.
    bool catchUp(std::string_view categoryBytes, std::string_view itemBytes, std::size_t most);

    // The index of only the records whose trimmed item name holds the trimmed `text`, folded: its
    // rows are those find(`text`) gives in the index built from these bytes, in that order. For
    // showing what a text finds while the whole index is being built: its rows know no record
    // numbers, so it is never brought up to date. Empty when more than `most` records match
    // (building the whole index is then as quick), and for a blank text.
    static std::optional<FindIndex> matching(std::string_view categoryBytes,
                                             std::string_view itemBytes, std::string_view text,
                                             std::size_t most);
    // Whether records taken evenly through a large file show far more than `most` records
    // holding the trimmed `text`, folded: matching() gives none then, at once.
    static bool heldByMany(std::string_view itemBytes, std::string_view text, std::size_t most);

    // The rows whose trimmed item name contains the trimmed `text`, folded; in index order. Empty
    // for a blank text.
    std::vector<int> find(std::string_view text) const;
    // The same, where `rows` are what find(`before`) gave: when the text holds `before`, only
    // those rows can match, and only they are searched.
    std::vector<int> find(std::string_view text, std::string_view before,
                          const std::vector<int>& rows) const;
    // Whether one of `rows` has an item named `text`, folded, as a whole.
    bool namesItem(const std::vector<int>& rows, std::string_view text) const;

  private:
    static constexpr std::size_t kFieldLength = 30;
    using RecordWalk = std::function<void(
        const std::function<void(const char* records, std::size_t first, std::size_t count)>&)>;
    // `stable`: the records cannot change between two walks (they are in memory).
    static FindIndex buildFrom(std::string_view categoryBytes, std::size_t records, bool stable,
                               const RecordWalk& walk);
    // The row's whole item record, as std_item.lst holds it.
    std::string record(int row) const;
    void checkRow(int row) const;
    // Whether category.lst holds each field as often as the index knows it.
    bool listsFields(std::string_view categoryBytes) const;
    // Where each record of the file the index knows stands: its row, or kHiddenBit and its place
    // among the hidden records. Made when asked, for comparing records in file order.
    static constexpr std::uint32_t kHiddenBit = 0x80000000U;
    std::vector<std::uint32_t> placesOfRecords() const;
    // Whether the record known at `place` (see placesOfRecords) is the 60 bytes at `bytes`;
    // `fields` are fieldsOfRows().
    bool knownAs(std::uint32_t place, const char* bytes,
                 const std::vector<std::uint32_t>& fields) const;
    // Whether row `r`, of the field numbered `field`, is the 60 bytes at `bytes`.
    bool rowIs(std::size_t r, std::uint32_t field, const char* bytes) const;
    // The records the index knows that are not the 60 bytes `bytesOf` gives for their record
    // numbers (nullptr: not asked), as their numbers and places (see placesOfRecords), in no
    // order; more than `most` of them, not all, when more differ. The rows go in row order, in
    // pieces side by side.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> unlike(
        const std::function<const char*(std::uint32_t)>& bytesOf, std::size_t most) const;
    // What update() works out before it changes anything, pass by pass: the fields of
    // category.lst that come and go, the records of std_item.lst taken out, overwritten and
    // appended, and the rows they take. Each pass gives false when the change does not fit the
    // index (records it does not hold, records of the wrong length).
    struct Update;
    bool countFields(const RecordsChange& categories, Update& u) const;
    bool takeRemoved(const std::vector<std::string>& removed, Update& u) const;
    bool takeChanged(const std::vector<RecordChange>& changed, Update& u) const;
    bool takeAdded(const std::vector<std::string>& added, Update& u) const;
    // The rows of a category that stands no more, and the hidden records of one that stands now.
    void takeFieldsComingAndGoing(Update& u) const;
    // Which records that may show take a row, and before which row; the others hide.
    void placeIncoming(Update& u) const;
    // Takes out the rows dropped and puts in those placed.
    void moveRows(const Update& u);
    // The rows of one sort key: [first, last).
    std::pair<std::size_t, std::size_t> rowsOfKey(const std::string& key) const;
    // The hidden record at `h` among hidden_.
    std::string_view hiddenRecord(std::size_t h) const;
    // The number of the row's category field.
    std::uint32_t fieldOf(std::size_t row) const;
    // Each row's field number, row by row; and the runs made again from such numbers.
    std::vector<std::uint32_t> fieldsOfRows() const;
    void setFieldsOfRows(const std::vector<std::uint32_t>& fields);
    // Adds the next row's field number, in row order.
    void appendField(std::uint32_t row, std::uint32_t field) {
        if (runField_.empty() || runField_.back() != field) {
            runFirst_.push_back(row);
            runField_.push_back(field);
        }
    }
    // The row's name, trimmed: where it starts in names_, and its length.
    std::pair<std::size_t, std::size_t> trimmedName(std::size_t row) const;
    // The number of the category field in fields_, added when it is not there.
    std::uint32_t fieldNumber(std::string_view field);
    std::vector<int> findIn(const std::string& want, const std::vector<int>* rows) const;
    void hide(std::string_view record, std::uint32_t position) {
        hidden_.append(record);
        hiddenPositions_.push_back(position);
    }

    // The rows hold no copy of their records: each row's item field without its trailing blanks,
    // one after another in row order (a search folds them as it reads them), and the number of
    // its category field among fields_, each field once.
    std::string names_;
    // Where each row's name starts in names_, and one past the end.
    std::vector<std::uint32_t> starts_;
    // The rows' category fields: rows of one category stand together, so the rows are held as
    // runs of one field each, by the first row of each run and the field's number.
    std::vector<std::uint32_t> runFirst_;
    std::vector<std::uint32_t> runField_;
    std::string fields_;
    std::unordered_map<std::string, std::uint32_t> fieldNumbers_;
    // Each row's record number in std_item.lst.
    std::vector<std::uint32_t> positions_;

    // What a change needs besides the rows: the records of std_item.lst that show in no row (an
    // orphan, or an entry that a record before it shows already), 60 bytes each, and their
    // record numbers; the number of records in the file; and how often each category field
    // stands in category.lst.
    std::string hidden_;
    std::vector<std::uint32_t> hiddenPositions_;
    std::size_t recordCount_ = 0;
    struct FieldHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, int, FieldHash, std::equal_to<>> listed_;

    // A hash of each piece of kHashedRecords records of std_item.lst, in file order: the sum of
    // each record's hash with its number (recordHash), so that a change overwrites or appends
    // a record's share. A check of the file against the index compares the file's pieces with
    // these and records only in a piece that differs. Records taken out move those after them:
    // the pieces from staleFrom_ on are then worked out again from the rows when next needed.
    static constexpr std::size_t kHashedRecords = 64;
    static std::uint64_t recordHash(const char* bytes, std::size_t number);
    static std::size_t piecesOf(std::size_t records) {
        return (records + kHashedRecords - 1) / kHashedRecords;
    }
    // The pieces' hashes of the first `records` records at `bytes`; in pieces side by side.
    static std::vector<std::uint64_t> hashPieces(const char* bytes, std::size_t records);
    // Works out the pieces from staleFrom_ on again.
    void freshenPieceHashes() const;
    // The pieces of the first `records` records at `bytes` whose hashes differ from the index's
    // (the last one compared as far as `records` reaches), one flag each.
    std::vector<char> piecesUnlike(const char* bytes, std::size_t records) const;
    mutable std::vector<std::uint64_t> pieceHashes_;
    mutable std::size_t staleFrom_ = 0;
};

// A FindIndex built on a thread of its own, so that the thread that asks for it goes on meanwhile.
// The built index passes to the thread that takes it through the future, whole.
class BackgroundFindIndex {
  public:
    BackgroundFindIndex() = default;
    BackgroundFindIndex(const BackgroundFindIndex&) = delete;
    BackgroundFindIndex& operator=(const BackgroundFindIndex&) = delete;
    // Waits for every build still running, those dropped included.
    ~BackgroundFindIndex() = default;

    // Starts building from these bytes, which the build keeps; `stamp` names the state of the
    // catalogue they were read in. A build under way before is dropped. `landed`, if given, is
    // called on the build's own thread once the index is built.
    void start(std::string categoryBytes, std::string itemBytes, std::uint64_t stamp,
               std::function<void()> landed = {});
    // The same with std_item.lst read by the build from `itemPath`, piece by piece: its bytes are
    // never held whole. take() throws the FileError of a read that failed.
    void startFromFile(std::string categoryBytes, std::string itemPath, std::uint64_t stamp,
                       std::function<void()> landed = {});
    // Whether a build from the catalogue as it stood at `stamp` is under way, or done and not
    // yet taken.
    bool holds(std::uint64_t stamp) const { return result_.valid() && stamp_ == stamp; }
    // Whether the build has ended, so that take() would not wait.
    bool ready() const;
    // Waits for the build under way, if any, to end: for the moment between its telling of its
    // end and the end itself.
    void wait() const;
    // The index built, waiting for the build to end; only while holds() is true.
    FindIndex take();
    // Drops the build under way without waiting for it: it ends on its own thread, unused.
    void drop();

  private:
    // Lets go of the dropped builds that have ended.
    void forgetEnded();

    std::future<FindIndex> result_;
    std::vector<std::future<FindIndex>> dropped_;
    std::uint64_t stamp_ = 0;
};

}  // namespace pv
