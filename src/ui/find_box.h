#pragma once
// The find box over the item view: the text typed so far and the line items whose names hold it,
// one row each, with one more row offering a one-time item when no item bears that name.

#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/events.h"
#include "platform/translate.h"

namespace pv {

class FindIndex;

inline constexpr const char* kOfferOneTime = PV_MARK("FindBox", "Add as a one-time item");
inline constexpr int kKeyEscape = 27;

class FindBox : public Control, public ListEvents {
  public:
    explicit FindBox(std::string name) : Control(std::move(name)) {}

    const std::string& text() const { return text_; }
    void setText(std::string t) { set(text_, std::move(t)); }
    // The user changed the text.
    Event<> onChange;

    // An amount typed before the item ("2 milk", "500 g flour") goes with the entry added; the
    // rest of the text is what the rows are found by.
    const std::string& amount() const { return amount_; }
    const std::string& sought() const { return sought_; }
    void setSought(std::string amount, std::string sought) {
        amount_ = std::move(amount);
        sought_ = std::move(sought);
    }

    // The rows: the matches of `index`, then the offer when `offer` is set. The index must stay
    // as it is while the rows show it. The first row becomes current.
    void setRows(const FindIndex& index, std::vector<int> matches, bool offer);
    void clearRows();

    int count() const { return static_cast<int>(matches_.size()) + (offer_ ? 1 : 0); }
    std::string textAt(int row) const;
    int currentIndex() const { return listIndex_; }
    void setCurrentIndex(int i) { setIndex(listIndex_, i, count()); }
    // Whether `row` is the offer of a one-time item.
    bool offers(int row) const { return offer_ && row == static_cast<int>(matches_.size()); }
    // The index row a match row stands for.
    int match(int row) const { return matches_.at(static_cast<std::size_t>(row)); }
    const std::vector<int>& matches() const { return matches_; }
    // The index the rows stand for, none before the first rows.
    const FindIndex* index() const { return index_; }

  private:
    std::string text_;
    std::string amount_;
    std::string sought_;
    const FindIndex* index_ = nullptr;
    std::vector<int> matches_;
    bool offer_ = false;
    int listIndex_ = -1;
};

}  // namespace pv

namespace pv::gesture {

// The user typed in the find box: the text changes, then Change.
inline void type(FindBox& box, std::string text) {
    box.setText(std::move(text));
    box.onChange();
}

}  // namespace pv::gesture
