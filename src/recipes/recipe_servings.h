#pragma once
// How many a recipe serves and the amounts of its ingredients, kept beside its ingredient file
// in a file of their own (name + ".rcp.serves"), so that the ingredient file stays a plain copy
// of today's list, byte for byte. A recipe that says neither has no such file.
//
// The file: "Serves=" and the count on the first line when there is one, then a line for each
// ingredient with an amount, its text, a tab and the amount (CR LF, Windows-1252).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pv {

inline constexpr const char* kServingsSuffix = ".serves";
// The most a serving count may be; a count past it is a typing slip.
inline constexpr int kMostServings = 999;

struct RecipeServings {
    // 0 when the recipe does not say.
    int serves = 0;
    // By ingredient line, as the ingredient file holds it.
    std::map<std::string, std::string> amounts;
    bool empty() const { return serves == 0 && amounts.empty(); }
    friend bool operator==(const RecipeServings&, const RecipeServings&) = default;
};

// Lines it cannot read (no tab, a count that is no number in range) are left out; no bytes give
// an empty record.
RecipeServings parseServings(std::string_view bytes);
std::string formatServings(const RecipeServings& servings);

// A serving count as typed: a whole number from 1 to kMostServings, spaces around it allowed.
std::optional<int> parseServingCount(std::string_view typed);

// The amounts for `forHowMany` of a recipe for `servings.serves` (scaleAmount of each); for a
// recipe that does not say how many it serves, the amounts as they are.
std::map<std::string, std::string> scaledAmounts(const RecipeServings& servings, int forHowMany);

// The side file of recipe `name` in `folder`, beside its ingredient file.
std::filesystem::path servingsFile(const std::filesystem::path& folder, const std::string& name);
// What the side file holds; an empty record when there is none. Throws FileError.
RecipeServings readServings(const std::filesystem::path& folder, const std::string& name);
// Replaces the side file, or removes it when `servings` is empty. Throws FileError.
void saveServings(const std::filesystem::path& folder, const std::string& name,
                  const RecipeServings& servings);

}  // namespace pv
