#pragma once
// The amount of an entry, as text in Windows-1252 bytes: "2", "500 g", "1½ l", "2–3", "a pinch".
//
// An amount is one or more terms joined by " + ". A term is a quantity or a text. A quantity
// is a number, or a range of two ("2-3", "2–3" with the en dash), with an optional unit. A
// number is an integer, a decimal with "." or ",", a fraction "1/2", one of the fraction
// characters ¼ ½ ¾, or a whole number and a fraction ("1 1/2", "1½", "1 ½"). The units are a
// table of kinds:
//
//   metric mass    mg g kg
//   metric volume  ml cl dl l
//   US volume      tsp tbsp fl oz cup pt qt gal
//   US weight      oz lb
//   count          no unit, x, pcs
//
// A word after the number that is not in the table is a unit of its own ("2 cloves"), which adds
// only to the same word. Anything else ("a pinch", "some") is kept as text: it never adds up and
// is shown as it was typed. Metric and US units are kinds of their own, so "500 g" and "1 lb"
// stand side by side rather than turn into a converted figure nobody wrote.

#include <string>
#include <string_view>
#include <vector>

namespace pv {

// `a` and `b` together. Quantities of one kind add up and are shown in the larger unit where
// that reads better ("500 g" + "1 kg" -> "1.5 kg"); different kinds stand side by side
// ("500 g" + "2 cups" -> "500 g + 2 cups"); "" + x -> x. Terms that did not take part in a sum
// keep the text they had.
std::string addAmounts(std::string_view a, std::string_view b);

// `amount` times numerator / denominator ("2 cups" x 3/2 -> "3 cups"), rounded to what reads
// well in a kitchen: quarters and thirds of cups ("1/3 cup"), whole grams, never "0.3333 cups".
// Texts are kept. A factor of one, or one that is not positive, gives the amount unchanged.
std::string scaleAmount(std::string_view amount, int numerator, int denominator);

// Whether `text` is an amount made of quantities only (no term kept as text).
bool isQuantity(std::string_view text);

// An amount typed before an item, as in Find Item: "2 milk" -> {"2", "milk"},
// "500 g flour" -> {"500 g", "flour"}, "1 1/2 cups sugar" -> {"1 1/2 cups", "sugar"}. The
// amount is a number or range with an optional unit of the table, followed by a space and at
// least one more character. A text that does not start so gives {"", text}.
struct LeadingAmount {
    std::string amount;
    std::string rest;
};
LeadingAmount splitLeadingAmount(std::string_view text);

// The number and the unit of a single quantity, as the Set Amount box shows them:
// "500 g" -> {"500", "g"}, "2 cups" -> {"2", "cups"}, "1 fl oz" -> {"1", "fl oz"}. Any other
// amount (a text, several terms) is all number: {"a pinch", ""}.
struct NumberAndUnit {
    std::string number;
    std::string unit;
};
NumberAndUnit splitNumberAndUnit(std::string_view amount);

// The units of the table as the Set Amount box offers them: none first, then kind by kind.
std::vector<std::string> amountUnits();

// The number and the unit joined back into one amount: ("500", "g") -> "500 g",
// ("2", "") -> "2", ("", "") -> "". Both are trimmed.
std::string joinNumberAndUnit(std::string_view number, std::string_view unit);

}  // namespace pv
