/*
 * Turns the text of a recipe's servings file into a RecipeServings and back, and scales its
 * amounts to another count. readServings passes the file's bytes through parseServings and
 * saveServings writes what formatServings makes, so those two must agree on the count's prefix,
 * the tab and the trimming. Nothing is held between calls.
 */
#include "recipes/recipe_servings.h"

#include <charconv>

#include "list/amount.h"
#include "platform/files.h"
#include "platform/text.h"
#include "recipes/recipe_files.h"

namespace pv {

namespace {

constexpr std::string_view kServesLine = "Serves=";

}  // namespace

std::optional<int> parseServingCount(std::string_view typed) {
    const std::string t = trim(typed);
    int n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // from_chars stops at the first character that is no digit, so the end check is what turns
    // down "4 people", which would else read as 4. "1000" reads whole but fails the range.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || n < 1 || n > kMostServings)
        return std::nullopt;
    return n;
}

RecipeServings parseServings(std::string_view bytes) {
    RecipeServings out;
    for (const std::string& line : splitLines(bytes)) {
        if (line.starts_with(kServesLine)) {
            // A count that does not read becomes 0, the same as none; a later such line replaces
            // an earlier one.
            out.serves =
                parseServingCount(std::string_view(line).substr(kServesLine.size())).value_or(0);
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        // The first tab parts the line, so further tabs stay inside the amount. A repeated
        // ingredient keeps its last amount.
        std::string ingredient = trim(std::string_view(line).substr(0, tab));
        std::string amount = trim(std::string_view(line).substr(tab + 1));
        if (!ingredient.empty() && !amount.empty())
            out.amounts[std::move(ingredient)] = std::move(amount);
    }
    return out;
}

std::string formatServings(const RecipeServings& servings) {
    std::string out;
    if (servings.serves > 0) {
        out += kServesLine;
        out += std::to_string(servings.serves);
        out += kCrLf;
    }
    for (const auto& [ingredient, amount] : servings.amounts) {
        out += trim(ingredient);
        out += '\t';
        out += trim(amount);
        out += kCrLf;
    }
    return out;
}

std::map<std::string, std::string> scaledAmounts(const RecipeServings& servings, int forHowMany) {
    if (servings.serves <= 0 || forHowMany <= 0)
        return servings.amounts;
    std::map<std::string, std::string> out;
    for (const auto& [ingredient, amount] : servings.amounts)
        out[ingredient] = scaleAmount(amount, forHowMany, servings.serves);
    return out;
}

std::filesystem::path servingsFile(const std::filesystem::path& folder, const std::string& name) {
    // += joins the suffix to the file name itself, where / would start a new path level.
    std::filesystem::path p = ingredientFile(folder, name);
    p += kServingsSuffix;
    return p;
}

RecipeServings readServings(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path p = servingsFile(folder, name);
    if (!fileExists(p))
        return {};
    return parseServings(readFile(p));
}

void saveServings(const std::filesystem::path& folder, const std::string& name,
                  const RecipeServings& servings) {
    const std::filesystem::path p = servingsFile(folder, name);
    if (servings.empty()) {
        deleteFile(p);
        return;
    }
    replaceFile(p, formatServings(servings));
}

}  // namespace pv
