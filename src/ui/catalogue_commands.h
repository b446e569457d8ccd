#pragma once
// The catalogue's commands: the category and item lists, their maintenance, Find Item, purge,
// the upgrade merge, import and export.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog_files.h"
#include "catalog/records.h"

namespace pv {

class Catalogue;
class CatalogueFinder;
class FindIndex;
class ListBox;
class ListCommands;
class MainScreen;
class Selection;
class ShopCommands;
struct CatalogueChange;
struct Installation;
struct RecordsChange;
struct Services;

class CatalogueCommands {
  public:
    // `listCommands` puts what Find Item finds on today's list and empties the selection boxes
    // after a change; `shop` keeps the shop order in step with the category list.
    CatalogueCommands(Catalogue& catalogue, Selection& selection, ListCommands& listCommands,
                      ShopCommands& shop, const Installation& place, MainScreen& screen,
                      Services& svc);
    ~CatalogueCommands();
    CatalogueCommands(const CatalogueCommands&) = delete;
    CatalogueCommands& operator=(const CatalogueCommands&) = delete;

    // The record the "Edit Item" box was opened on: the move takes that one, as the double-click
    // on the target category picks that category first.
    ItemRecord editedItem;

    // ---- the lists, following the catalogue
    // Fills categoryList from category.lst, read afresh.
    void loadCategories();
    // Adds every record of category.lst, read afresh, to categoryList, in record order.
    void addCategoryRecords();
    // Fills itemList with the items of the picked category, std_item.lst read afresh.
    void loadItems();
    void onCategoryClick();
    // Brings the category list, the item list and the find index up to date with a change of the
    // catalogue: in place, entry by entry, where the list shows the bytes the change was made to
    // and the new entries' places are certain, else filled again from the bytes held.
    void show(const CatalogueChange& change);
    // The item list shows no category's items, until the next click on one.
    void showNoItems();
    // The find index of the catalogue as it stands: brought up to date with the changes the
    // commands told since it was made, built again after any other.
    const FindIndex& findIndex();
    // Starts building the find index off this thread, for a Find Item still to come: at the end
    // of the start, so that the first one finds it built. Nothing when the files cannot be read;
    // Find Item tells of that.
    void prepareFind();
    // A build of the index from the catalogue as it stands is under way or done, not yet taken.
    bool findIndexUnderWay() const;
    // Whether the find box's rows were found by a scan of the files while the index is built.
    bool findRowsScanned() const { return findShowsScan_; }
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
    void onItemMouseDown(int button);
    void onCategoryDoubleClick();
    void onCategoryKeyPress(int keyAscii);
    void onDeleteItemButtonClick();
    void onChangeNameButtonClick();
    void onEditItemCancelClick();
    void purgeOrphanItems();
    void showDataInformation();
    // Folds category.new and std_item.new into the catalogue, asking first unless automerge is 1.
    // False when a file error stopped it (the user has been told).
    bool mergeUpgrade(int automerge);
    void exportCatalogue();
    void importCatalogue();

    // What the commands work on.
    Catalogue& catalogue;
    Selection& selection;
    ListCommands& listCommands;
    ShopCommands& shop;
    const Installation& place;
    MainScreen& screen;
    Services& svc;

    // The catalogue change the find box's rows were found in.
    std::uint64_t catalogueGenerationShown() const;

  private:
    // The catalogue in the data folder.
    Catalogue& model();
    // What a list was last filled or brought up to date from: the generation of the file's held
    // bytes, the list's revision then, and for the item list the category.
    struct Shown {
        bool valid = false;
        std::uint64_t changedAt = 0;
        std::uint64_t revision = 0;
        std::string category;
    };
    bool showsAt(const Shown& shown, const ListBox& list, std::uint64_t from,
                 const std::string& category = {}) const;
    void showCategories(const RecordsChange& change);
    void showItems(const RecordsChange& change);
    // Fills a list again from the bytes held, reading them first where they may be stale.
    void fillCategories();
    void fillItems(bool afresh);
    // Brings the item list up to date entry by entry; false where it cannot be sure of the order.
    bool updateItemsInPlace(const RecordsChange& change);
    Shown categoriesShown_;
    Shown itemsShown_;
    // Gathers the picked category's items for the item list, its room kept from fill to fill.
    ItemGather itemGather_;

    // A build of the find index has ended: rows a scan found while it ran give way to its own.
    void findBuildLanded();
    // The find index, following the catalogue; the box's rows are found in what it gives.
    std::unique_ptr<CatalogueFinder> finder_;
    // Whether the find box's rows were found by a scan of the files while the index is built.
    bool findShowsScan_ = false;
    // The text the box's rows were last found for, in the index as it then stood.
    std::string findText_;
    bool findTextValid_ = false;
};

}  // namespace pv
