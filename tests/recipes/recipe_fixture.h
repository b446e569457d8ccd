#pragma once
// A window on the fake services with its data folder ready for recipes, and the user's gestures
// on the recipe list and the notes editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/fake_services.h"

namespace pv::test {

class RecipeTest : public testing::Test {
  protected:
    void SetUp() override {
        s.place.dataFolder = h.folder.path().string() + "/";
        s.today.setFile(s.place.dataFolder + "My Shopping List.pvl", "My Shopping List");
        s.screen.recipeList.setPath(s.place.dataFolder);
    }
    void TearDown() override { EXPECT_EQ(h.dialogs.pending(), 0u) << "answers left unused"; }

    // A recipe's files as another run of the program left them.
    void recipe(const std::string& name, const std::string& ingredients,
                const std::string* notes = nullptr) {
        h.folder.write(name + ".rcp", ingredients);
        if (notes)
            h.folder.write(name + ".txt", *notes);
        s.screen.recipeList.refresh();
    }

    // A click on the recipe list: the current entry moves, then the list's Click runs.
    void select(const std::string& name) {
        const auto& files = s.screen.recipeList.files();
        const auto it = std::find(files.begin(), files.end(), name + ".rcp");
        ASSERT_NE(it, files.end()) << name;
        s.screen.recipeList.setCurrentIndex(static_cast<int>(it - files.begin()));
        s.recipeCommands.onRecipeClick();
    }

    // Typing in the notes editor: the text changes, then its Change event runs.
    void type(const std::string& text) {
        s.screen.notesEditor.setText(text);
        s.recipeCommands.onNotesChange();
    }

    void add(const std::string& text, bool special = false) {
        const int i = s.screen.todaysList.addItem(text);
        s.screen.todaysList.setChecked(i, special);
    }

    const MessageBoxRequest& lastBox() const { return h.dialogs.shown.back().box; }

    static void expectBox(const MessageBoxRequest& box, const std::string& text,
                          const std::string& title, Buttons buttons, Icon icon, int defaultButton) {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.icon, icon);
        EXPECT_EQ(box.defaultButton, defaultButton);
    }

    std::vector<std::string> folderFiles() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(h.folder.path()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    static const std::string& hint() {
        static const std::string text =
            "Hint - to categorize recipes, name them with a category prefix like this: \r\n\r\n"
            "\"Main Dish - [your title],\r\n\"Desert - [your title], etc.\r\n\r\n"
            "If you do this they will be listed by category! Note that you can always rename "
            "recipes later on.";
        return text;
    }

    static std::string saveError(const std::string& path) {
        return "Unable to save " + path +
               "\r\n\r\nPlease try again, making sure the name contains only letters, numbers, "
               "or spaces, and does not contain any punctuation.";
    }

    Harness h;
    Program& s = h.program;
    const std::string deg = std::string(1, kSeparator);
};

}  // namespace pv::test
