#pragma once
// The catalogue's commands: the category and item lists, their maintenance, Find Item, purge,
// the upgrade merge, import and export.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/installation.h"
#include "catalog/catalogue.h"
#include "catalog/find_index.h"
#include "catalog/records.h"
#include "platform/text.h"
#include "ui/main_screen.h"
#include "ui/services.h"

namespace pv {

class Program;
class ListCommands;
class ShopCommands;

class CatalogueCommands {
  public:
    explicit CatalogueCommands(Program& program);
    CatalogueCommands(const CatalogueCommands&) = delete;
    CatalogueCommands& operator=(const CatalogueCommands&) = delete;

    std::string selectedCategory = std::string(kNameLength, ' ');
    ItemRecord selectedItem;
    void loadCategories();
    // Adds every record of category.lst to categoryList, in record order.
    void addCategoryRecords();
    // Adds the records of category.lst's bytes to categoryList; a list that was empty now shows
    // just those bytes, which showingCategories keeps.
    void addCategoriesFrom(std::string categoryFileBytes);
    // categoryList now shows exactly these bytes of category.lst.
    void showingCategories(std::string categoryFileBytes);
    void loadItems();
    void onCategoryClick();
    // loadItems from the bytes held of std_item.lst, read again only when the file has changed.
    void reloadItems();
    // After record `before` of std_item.lst became `after` (either empty for none; `appended`
    // when `after` went at the end of the file): itemList as loadItems would leave it, updated by
    // one entry in place when it showed the file before the change (`listShowed`) and the new
    // entry's place is certain, else reloaded from the bytes held.
    void itemRecordChanged(bool listShowed, std::string_view before, std::string_view after,
                           bool appended);
    // The same after the records `removed` left the file.
    void itemRecordsRemoved(bool listShowed, const std::vector<std::string>& removed);
    // Runs `change` on the bytes held of std_item.lst (read first when they are not the file's
    // any more); `change` returns whether it wrote the file. `listShowed` says whether itemList
    // showed those bytes before the change. False after a file error, which has been shown.
    bool itemStep(bool& listShowed, const std::function<bool(std::string& itemBytes)>& change);
    // The find index of the catalogue as it stands, built again after a change.
    const FindIndex& findIndex();
    void findItem();
    void onFindTextChange();
    void onFindDoubleClick();
    void onFindKeyPress(int keyAscii);
    void newCategory();
    void editSelectedCategory();
    void deleteSelectedCategory();
    void newItem();
    void editSelectedItem();
    void deleteSelectedItem();
    void onItemMouseDown(int button, int shift, int x, int y);
    void onCategoryDoubleClick();
    void onCategoryKeyPress(int keyAscii);
    void onDeleteItemButtonClick();
    void onChangeNameButtonClick();
    void onEditItemCancelClick();
    // The category whose item the "Edit Item" box was opened on; the move takes that record, as
    // the double-click on the target category changes the selection holders first.
    std::string moveFromCategory;
    void purgeOrphanItems();
    void showDataInformation();
    // Folds category.new and std_item.new into the catalogue, asking first unless automerge is 1.
    // False when a file error stopped it (the user has been told).
    bool mergeUpgrade(int automerge);
    void exportCatalogue();
    void importCatalogue();

    // What the commands work on.
    Catalogue& catalogue;
    ListCommands& listCommands;
    Installation& place;
    MainScreen& screen;
    Services& svc;
    ShopCommands& shop;

    // The catalogue change the find box's rows were found in.
    std::uint64_t catalogueGenerationShown() const { return findIndexGeneration_; }

  private:
    FindIndex findIndex_;
    std::uint64_t findIndexGeneration_ = 0;
    bool findIndexBuilt_ = false;
    bool findIndexFailed_ = false;
};

}  // namespace pv
