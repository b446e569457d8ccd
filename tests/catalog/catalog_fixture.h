#pragma once
// A started main window over a small catalogue, with the clicks the commands rely on and a check
// that today's list comes through every command untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/fake_services.h"
#include "support/list_clicks.h"
#include "support/list_texts.h"

namespace pv::test {

inline std::string pad(const std::string& s) {
    return fixedField(s, 30);
}

inline std::vector<std::string> padded(std::initializer_list<std::string> names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(pad(n));
    return out;
}

inline void expectBox(const FakeDialogs::Shown& s, const std::string& title,
                      const std::string& text, Buttons buttons, Icon icon, int defaultButton) {
    ASSERT_EQ(s.kind, FakeDialogs::Kind::Message);
    EXPECT_EQ(s.box.title, title);
    EXPECT_EQ(s.box.text, text);
    EXPECT_EQ(s.box.buttons, buttons);
    EXPECT_EQ(s.box.icon, icon);
    EXPECT_EQ(s.box.defaultButton, defaultButton);
}

inline void expectInput(const FakeDialogs::Shown& s, const std::string& title,
                        const std::string& prompt, const std::string& defaultText) {
    ASSERT_EQ(s.kind, FakeDialogs::Kind::Input);
    EXPECT_EQ(s.title, title);
    EXPECT_EQ(s.prompt, prompt);
    EXPECT_EQ(s.defaultText, defaultText);
}

class CatalogTest : public ::testing::Test {
  protected:
    // Writes the two catalogue files as given, starts the program and puts two entries, one of
    // them checked and current, on today's list.
    void start(const std::string& categoryBytes, const std::string& itemBytes) {
        h.folder.write("category.lst", categoryBytes);
        h.folder.write("std_item.lst", itemBytes);
        h.load();
        ASSERT_EQ(h.dialogs.shown.size(), 0u);
        s.screen.todaysList.addItem("Dairy" + std::string(1, kSeparator) + " " + pad("Milk"));
        s.screen.todaysList.addItem("special" + std::string(1, kSeparator) + " candles");
        s.screen.todaysList.setChecked(1, true);
        s.screen.todaysList.setCurrentIndex(1);
        today = s.screen.todaysList.entries();
        listFileBefore = listFile();
    }

    void TearDown() override {
        // Maintenance works on the catalogue only: today's list keeps its entries and marks.
        if (!today.empty()) {
            EXPECT_EQ(s.screen.todaysList.entries(), today);
            EXPECT_EQ(listFile(), listFileBefore);
        }
        EXPECT_EQ(h.dialogs.pending(), 0u) << "scripted answers left unused";
    }

    int indexIn(const ListBox& l, const std::string& name) {
        for (int i = 0; i < l.count(); ++i)
            if (l.textAt(i) == pad(name))
                return i;
        ADD_FAILURE() << "no entry " << name << " in " << l.name();
        return -1;
    }
    // The k-th entry of that name (from 0), for names that stand twice.
    void clickCategory(const std::string& name, int k = 0) {
        clickName(s.screen.categoryList, name, k);
    }
    void clickItem(const std::string& name) { clickName(s.screen.itemList, name); }
    void doubleClickCategory(const std::string& name) {
        doubleClickName(s.screen.categoryList, name);
    }

    std::string file(const std::string& name) { return h.folder.read(name); }
    // The list file's bytes, or a mark for its absence.
    std::string listFile() {
        return std::filesystem::exists(s.today.file())
                   ? h.folder.read(s.today.file().filename().string())
                   : "(none)";
    }

    Harness h;
    Program& s = h.program;
    std::vector<ListBox::Entry> today;
    std::string listFileBefore;
};

}  // namespace pv::test
