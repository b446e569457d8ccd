#pragma once
// The recipe list: a view over the File1 file list model. A click on a recipe or a move with the
// arrow keys makes that entry the model's current one and then raises the list's click; a press
// of the right button is reported as a mouse-down and leaves the current entry where it is.

#include <functional>

#include "platform/file_list_box.h"
#include "qt/list_model.h"
#include "qt/list_view.h"

namespace pv::qt {

class RecipeListView : public ListView {
    Q_OBJECT
  public:
    explicit RecipeListView(FileListBox& model, QWidget* parent = nullptr);

    // After the current entry moved to the recipe the user chose.
    std::function<void()> onClick;
    // Button 1 left, 2 right; the position in twips of the list, as the handlers take it.
    std::function<void(int button, int shift, int x, int y)> onButtonDown;

    // Follows a change the model reports (its files re-read, its current entry moved).
    void follow(Change c);

  private:
    FileListBox& model_;
    FileListModel* rows_;
};

}  // namespace pv::qt
