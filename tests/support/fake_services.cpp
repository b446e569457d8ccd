#include "support/fake_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/text.h"

namespace pv::test {

FakeDialogs& FakeDialogs::answer(Answer a) {
    answers_.push_back(a);
    return *this;
}
FakeDialogs& FakeDialogs::input(std::string text) {
    inputs_.push_back(std::move(text));
    return *this;
}
FakeDialogs& FakeDialogs::openFileAnswer(std::string path) {
    files_.push_back(std::move(path));
    return *this;
}

Answer FakeDialogs::msgBox(const MessageBoxSpec& box) {
    shown.push_back({Kind::Message, box, {}, {}, {}, {}});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box \"" << box.title << "\": " << box.text;
        return box.buttons == Buttons::OK ? Answer::OK : Answer::Cancel;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::string FakeDialogs::inputBox(const std::string& prompt, const std::string& title,
                                  const std::string& defaultText) {
    shown.push_back({Kind::Input, {}, prompt, title, defaultText, {}});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box \"" << title << "\": " << prompt;
        return {};
    }
    std::string a = inputs_.front();
    inputs_.pop_front();
    return a;
}

std::string FakeDialogs::openFile(const OpenFileSpec& request) {
    shown.push_back({Kind::OpenFile, {}, {}, request.title, request.fileName, request});
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
        return {};
    }
    std::string a = files_.front();
    files_.pop_front();
    return a;
}

bool FakePrinter::endDoc() {
    ++endDocCalls;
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
        if (std::filesystem::create_directory(path_))
            break;
    }
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Tests may take write permission away; give it back so the folder can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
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
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

Harness::Harness() {
    screen.programFolder = folder.path().string();
}

Harness::~Harness() {
    // Leave the folder before it is removed.
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
}

void Harness::load() {
    screen.form.move(450, 825, 9015, 5910);
    screen.form.setClientSize(8895, 5220);
    screen.Form_Load();
}

std::string categories(std::initializer_list<std::string> names) {
    std::string out;
    for (const auto& n : names) out += fixedField(n, 30);
    return out;
}

std::string items(std::initializer_list<std::pair<std::string, std::string>> records) {
    std::string out;
    for (const auto& [c, i] : records) out += fixedField(c, 30) + fixedField(i, 30);
    return out;
}

}  // namespace pv::test
