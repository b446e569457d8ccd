/*
 * Stands in for dialogs, printer and data folder so that tests run without a user. A test queues
 * replies in script_; each scripted box is recorded in shown, then takes the front reply through
 * next(), which fails the test if there is none or its kind differs. Harness joins the fakes to a
 * Program working in a temporary folder. Fixture files, such as those built by categories() and
 * items(), must be written there before load() runs start-up.
 */
#include "support/fake_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/text.h"

namespace pv::test {

FakeDialogs& FakeDialogs::answer(Answer a) {
    script_.push_back({Kind::Message, a, {}});
    return *this;
}
FakeDialogs& FakeDialogs::input(std::string text) {
    script_.push_back({Kind::Input, Answer::OK, std::move(text)});
    return *this;
}
FakeDialogs& FakeDialogs::openFileAnswer(std::string path) {
    script_.push_back({Kind::OpenFile, Answer::OK, std::move(path)});
    return *this;
}

FakeDialogs& FakeDialogs::shopOrderAnswer(std::optional<std::vector<std::string>> order) {
    script_.push_back({Kind::ShopOrder, Answer::OK, {}, std::move(order)});
    return *this;
}

FakeDialogs& FakeDialogs::amountAnswer(std::optional<AmountAnswer> answer) {
    Reply r{Kind::Amount, Answer::OK, {}};
    r.amount = std::move(answer);
    script_.push_back(std::move(r));
    return *this;
}

// Shares Kind::ShopOrder with shopOrderAnswer, and withShops tells the two apart. The box without
// shops would also take this reply, but it reads the unset order and so returns nullopt.
FakeDialogs& FakeDialogs::shopsAnswer(std::optional<ShopsSetup> shops) {
    Reply r{Kind::ShopOrder, Answer::OK, {}};
    r.withShops = true;
    r.shops = std::move(shops);
    script_.push_back(std::move(r));
    return *this;
}

FakeDialogs& FakeDialogs::choiceAnswer(std::optional<std::size_t> choice) {
    Reply r{Kind::Choice, Answer::OK, {}};
    r.choice = choice;
    script_.push_back(std::move(r));
    return *this;
}

namespace {

const char* nameOf(FakeDialogs::Kind k) {
    switch (k) {
        case FakeDialogs::Kind::Message:
            return "a message box";
        case FakeDialogs::Kind::Input:
            return "an input box";
        case FakeDialogs::Kind::OpenFile:
            return "a file dialog";
        case FakeDialogs::Kind::ShopOrder:
            return "the shop order box";
        case FakeDialogs::Kind::Phone:
            return "the phone box";
        case FakeDialogs::Kind::Choice:
            return "a choice box";
        case FakeDialogs::Kind::Amount:
            return "the amount box";
    }
    return "a box";
}

}  // namespace

std::optional<FakeDialogs::Reply> FakeDialogs::next(Kind kind, const std::string& box) {
    if (script_.empty()) {
        ADD_FAILURE() << "no answer left for " << nameOf(kind) << " " << box;
        return std::nullopt;
    }
    // On a mismatch the reply stays at the front, so a later box of the right kind can still take
    // it. ADD_FAILURE does not stop the test, so callers must turn nullopt into some answer.
    if (script_.front().kind != kind) {
        ADD_FAILURE() << "out of order: " << nameOf(kind) << " " << box
                      << " came, but the next scripted answer is for "
                      << nameOf(script_.front().kind);
        return std::nullopt;
    }
    Reply r = std::move(script_.front());
    script_.pop_front();
    return r;
}

Answer FakeDialogs::msgBox(const MessageBoxRequest& box) {
    shown.push_back({Kind::Message, box, {}, {}, {}, {}});
    // Runs before the script is read, so the callback can still queue the answer for this very
    // box.
    if (whileShown)
        whileShown(box);
    // Returns without calling next(), so an OK reply queued for such a box would stay at the front
    // and meet the following box.
    if (answerOkBoxes && box.buttons == Buttons::OK)
        return Answer::OK;
    const auto r = next(Kind::Message, "\"" + box.title + "\": " + box.text);
    if (!r)
        return box.buttons == Buttons::OK ? Answer::OK : Answer::Cancel;
    return r->answer;
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
    return inputBox(prompt, title, defaultText, 0);
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText, std::size_t maxLength) {
    shown.push_back({Kind::Input, {}, prompt, title, defaultText, {}, maxLength});
    const auto r = next(Kind::Input, "\"" + title + "\": " + prompt);
    return r ? r->text : std::string();
}

std::string FakeDialogs::openFile(const OpenFileRequest& request) {
    shown.push_back({Kind::OpenFile, {}, {}, request.title, request.fileName, request});
    const auto r = next(Kind::OpenFile, "\"" + request.title + "\"");
    return r ? r->text : std::string();
}

std::optional<std::vector<std::string>> FakeDialogs::shopOrderBox(
    const std::vector<std::string>& categories) {
    Shown s{Kind::ShopOrder, {}, {}, "Shop Order", {}, {}};
    s.categories = categories;
    shown.push_back(std::move(s));
    const auto r = next(Kind::ShopOrder, "\"Shop Order\"");
    // No reply at all and a reply scripted as Cancel both come back as nullopt.
    return r ? r->order : std::nullopt;
}

std::optional<AmountAnswer> FakeDialogs::amountBox(const AmountRequest& request) {
    Shown s{Kind::Amount, {}, {}, "Set Amount", {}, {}};
    s.amount = request;
    shown.push_back(std::move(s));
    const auto r = next(Kind::Amount, "\"Set Amount\"");
    return r ? r->amount : std::nullopt;
}

std::optional<ShopsSetup> FakeDialogs::shopOrderBox(const ShopsSetup& shops) {
    // Only peeks at the script. Unless a shopsAnswer reply is at the front, the base class handles
    // the call and nothing has been recorded or taken yet.
    if (script_.empty() || script_.front().kind != Kind::ShopOrder || !script_.front().withShops)
        return Dialogs::shopOrderBox(shops);
    Shown s{Kind::ShopOrder, {}, {}, "Shop Order", {}, {}};
    s.categories = shops.shops.at(shops.current).categories;
    s.shops = shops;
    shown.push_back(std::move(s));
    const auto r = next(Kind::ShopOrder, "\"Shop Order\"");
    return r ? r->shops : std::nullopt;
}

std::optional<std::size_t> FakeDialogs::choiceBox(const std::string& prompt,
                                                  const std::string& title,
                                                  const std::vector<std::string>& choices,
                                                  std::size_t current) {
    Shown s{Kind::Choice, {}, prompt, title, {}, {}};
    s.choices = choices;
    s.current = current;
    shown.push_back(std::move(s));
    const auto r = next(Kind::Choice, "\"" + title + "\": " + prompt);
    return r ? r->choice : std::nullopt;
}

// Takes nothing from the script. The page is built once, at opening, so shown keeps the HTML as it
// was then.
PhoneServed FakeDialogs::phoneBox(const PhoneServing& serving) {
    Shown s{Kind::Phone, {}, {}, "Send List to Phone", {}, {}};
    s.pageHtml = serving.page ? serving.page() : std::string();
    shown.push_back(std::move(s));
    phone = serving;
    PhoneServed served{serving.address, false};
    // portWasTaken has to be worked out before the port is overwritten. Asking for port 0 gives
    // phonePort and false; asking for 8080 while phonePortTaken is set gives phonePort and true.
    if (served.address.port == 0 || phonePortTaken) {
        served.portWasTaken = served.address.port != 0;
        served.address.port = phonePort;
    }
    // A generated token is a count padded to 32 characters: the first is 31 zeros and a 1, the
    // tenth 30 zeros and 10. A token supplied by the caller is kept and does not move the count.
    if (served.address.token.empty()) {
        const std::string n = std::to_string(++phoneTokens);
        served.address.token = std::string(32 - n.size(), '0') + n;
    }
    return served;
}

void FakeDialogs::stopPhone() {
    phone.reset();
    ++phoneStops;
}

bool FakePrinter::endDoc() {
    ++endDocCalls;
    // With refuse set and acceptFirst at 2, two documents are stored and the third call returns
    // false. The refused lines are dropped, so they cannot run into the next document.
    if (refuse && documents.size() >= acceptFirst) {
        current = {};
        return false;
    }
    documents.push_back(std::move(current));
    current = {};
    return true;
}

std::vector<std::string> FakePrinter::texts(std::size_t doc) const {
    std::vector<std::string> out;
    for (const auto& l : documents.at(doc).lines) out.push_back(l.text);
    return out;
}

TempFolder::TempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("provendle-test-" + std::to_string(rd()));
        // create_directory returns false when the folder already exists, and another number is
        // tried. The folder is therefore new, which matters because the destructor deletes
        // everything in it.
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Tests may take write permission away; give it back so the folder can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    // A subfolder gets its permissions back in the loop body, before the iterator's next step has
    // to open it.
    for (auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(const std::string& name) const {
    // A file that cannot be opened reads as an empty string; exists() tells it from an empty file.
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

// The UID counter lives inside the lambda, so each Harness starts again at entry-1.
Harness::Harness() {
    program.place.programFolder = folder.path().string();
    // Two runs of the same steps write the same bytes: the UIDs count up, the clock stands still.
    program.sharingCommands.makers = {[n = 0]() mutable { return "entry-" + std::to_string(++n); },
                                      [] { return std::int64_t{1'798'200'000}; }};
}

// The body of a destructor runs before the members are destroyed, so the working directory is
// moved before folder's destructor deletes the files.
Harness::~Harness() {
    // Leave the folder before it is removed.
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
}

void Harness::load() {
    screen.form.move(450, 825, 9015, 5910);
    screen.form.setClientSize(8895, 5220);
    program.startupCommands.startUp();
}

// Records follow each other with no separator, so two names give 60 bytes.
std::string categories(std::initializer_list<std::string> names) {
    std::string out;
    for (const auto& n : names) out += fixedField(n, 30);
    return out;
}

// The category field comes first, then the item: the second record starts at byte 60 and its item
// at byte 90.
std::string items(std::initializer_list<std::pair<std::string, std::string>> records) {
    std::string out;
    for (const auto& [c, i] : records) out += fixedField(c, 30) + fixedField(i, 30);
    return out;
}

}  // namespace pv::test
