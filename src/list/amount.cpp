#include "list/amount.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/text.h"

namespace pv {
namespace {

// Windows-1252 bytes the amounts read and write.
constexpr char kQuarter = static_cast<char>(0xBC);
constexpr char kHalf = static_cast<char>(0xBD);
constexpr char kThreeQuarters = static_cast<char>(0xBE);
constexpr char kEnDash = static_cast<char>(0x96);

// An exact number: n / d with d > 0, in lowest terms. Every operation checks for overflow and
// fails rather than wrap, so a figure too large to hold is kept as the text it was.
struct Ratio {
    std::int64_t n = 0;
    std::int64_t d = 1;
};

std::optional<Ratio> makeRatio(__int128 n, __int128 d) {
    if (d == 0)
        return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 a = n < 0 ? -n : n;
    __int128 b = d;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        n /= a;
        d /= a;
    }
    constexpr __int128 kMax = INT64_MAX;
    if (n > kMax || n < -kMax || d > kMax)
        return std::nullopt;
    return Ratio{static_cast<std::int64_t>(n), static_cast<std::int64_t>(d)};
}

std::optional<Ratio> add(Ratio a, Ratio b) {
    return makeRatio(static_cast<__int128>(a.n) * b.d + static_cast<__int128>(b.n) * a.d,
                     static_cast<__int128>(a.d) * b.d);
}
std::optional<Ratio> mul(Ratio a, Ratio b) {
    return makeRatio(static_cast<__int128>(a.n) * b.n, static_cast<__int128>(a.d) * b.d);
}
std::optional<Ratio> divide(Ratio a, std::int64_t by) {
    return makeRatio(a.n, static_cast<__int128>(a.d) * by);
}
bool less(Ratio a, Ratio b) {
    return static_cast<__int128>(a.n) * b.d < static_cast<__int128>(b.n) * a.d;
}
double toDouble(Ratio r) {
    return static_cast<double>(r.n) / static_cast<double>(r.d);
}

enum class Kind { MetricMass, MetricVolume, UsVolume, UsWeight, Count, Word };

// How the numbers of a unit read well: decimals of two places at most (metric), or a whole
// number and a fraction whose denominator is one of `dens` (US measures and counts).
struct Unit {
    std::string_view name;    // as shown
    std::string_view plural;  // as shown above one; "" when the same
    Kind kind;
    std::int64_t factor;  // in the smallest unit of its kind
    bool preferred;       // shown after a sum even when no term used it
    bool belowOne;        // "½ cup" reads well; "½ tbsp" does not
    std::array<int, 4> dens;
    bool attached;  // written without a space: "2x"
};

constexpr int kMetric = -1;  // dens[0] of a metric unit: decimals

constexpr std::array<Unit, 20> kUnits{{
    {"mg", "", Kind::MetricMass, 1, true, false, {kMetric, 0, 0, 0}, false},
    {"g", "", Kind::MetricMass, 1000, true, false, {kMetric, 0, 0, 0}, false},
    {"kg", "", Kind::MetricMass, 1000000, true, false, {kMetric, 0, 0, 0}, false},
    {"ml", "", Kind::MetricVolume, 1, true, false, {kMetric, 0, 0, 0}, false},
    {"cl", "", Kind::MetricVolume, 10, false, false, {kMetric, 0, 0, 0}, false},
    {"dl", "", Kind::MetricVolume, 100, false, false, {kMetric, 0, 0, 0}, false},
    {"l", "", Kind::MetricVolume, 1000, true, false, {kMetric, 0, 0, 0}, false},
    {"tsp", "", Kind::UsVolume, 1, true, true, {2, 3, 4, 8}, false},
    {"tbsp", "", Kind::UsVolume, 3, true, false, {2, 0, 0, 0}, false},
    {"fl oz", "", Kind::UsVolume, 6, false, false, {2, 0, 0, 0}, false},
    {"cup", "cups", Kind::UsVolume, 48, true, true, {2, 3, 4, 0}, false},
    {"pt", "", Kind::UsVolume, 96, false, true, {2, 4, 0, 0}, false},
    {"qt", "", Kind::UsVolume, 192, false, true, {2, 4, 0, 0}, false},
    {"gal", "", Kind::UsVolume, 768, false, true, {2, 4, 0, 0}, false},
    {"oz", "", Kind::UsWeight, 1, true, true, {2, 4, 0, 0}, false},
    {"lb", "", Kind::UsWeight, 16, true, true, {2, 4, 0, 0}, false},
    {"", "", Kind::Count, 1, true, true, {2, 3, 4, 0}, false},
    {"x", "", Kind::Count, 1, false, true, {2, 3, 4, 0}, true},
    {"pcs", "", Kind::Count, 1, false, true, {2, 3, 4, 0}, false},
    // The unit of a word that is not in the table: shown as typed.
    {"", "", Kind::Word, 1, false, true, {2, 3, 4, 0}, false},
}};
constexpr int kNoUnit = 16;
constexpr int kWordUnit = 19;

struct Alias {
    std::string_view text;  // lower case
    int unit;
};

// The spellings read, longest first where one begins another ("fl oz" before "oz").
constexpr std::array<Alias, 47> kAliases{{
    {"milligrams", 0}, {"milligram", 0}, {"mg", 0},          {"grams", 1},      {"gram", 1},
    {"gr", 1},         {"g", 1},         {"kilograms", 2},   {"kilogram", 2},   {"kilos", 2},
    {"kilo", 2},       {"kg", 2},        {"millilitres", 3}, {"millilitre", 3}, {"milliliters", 3},
    {"milliliter", 3}, {"ml", 3},        {"cl", 4},          {"dl", 5},         {"litres", 6},
    {"litre", 6},      {"liters", 6},    {"liter", 6},       {"l", 6},          {"teaspoons", 7},
    {"teaspoon", 7},   {"tsp", 7},       {"tablespoons", 8}, {"tablespoon", 8}, {"tbsp", 8},
    {"fl. oz.", 9},    {"fl oz", 9},     {"cups", 10},       {"cup", 10},       {"pints", 11},
    {"pint", 11},      {"pt", 11},       {"quarts", 12},     {"quart", 12},     {"qt", 12},
    {"gallons", 13},   {"gallon", 13},   {"gal", 13},        {"ounces", 14},    {"ounce", 14},
    {"oz", 14},        {"lbs", 15},
}};
constexpr std::array<Alias, 6> kMoreAliases{{
    {"lb", 15},
    {"pounds", 15},
    {"pound", 15},
    {"x", 17},
    {"pcs", 18},
    {"pieces", 18},
}};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isVulgar(char c) {
    return c == kQuarter || c == kHalf || c == kThreeQuarters;
}
Ratio vulgarValue(char c) {
    return c == kQuarter ? Ratio{1, 4} : c == kHalf ? Ratio{1, 2} : Ratio{3, 4};
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
bool isLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (lower(c) >= 'a' && lower(c) <= 'z') || u >= 0xC0;
}

// A run of digits at `pos`, at most `maxDigits` long; nullopt when there is none or more.
std::optional<std::int64_t> digits(std::string_view s, std::size_t& pos, int maxDigits) {
    std::size_t end = pos;
    while (end < s.size() && isDigit(s[end])) ++end;
    if (end == pos || end - pos > static_cast<std::size_t>(maxDigits))
        return std::nullopt;
    std::int64_t v = 0;
    for (std::size_t i = pos; i < end; ++i) v = v * 10 + (s[i] - '0');
    pos = end;
    return v;
}

struct Number {
    Ratio value;
    bool comma = false;
};

// A number at `pos`: 2, 1.5, 1,5, 1/2, ½, 1½, 1 ½, 1 1/2. Moves `pos` past it.
std::optional<Number> readNumber(std::string_view s, std::size_t& pos) {
    if (pos < s.size() && isVulgar(s[pos]))
        return Number{vulgarValue(s[pos++])};
    std::size_t p = pos;
    const auto whole = digits(s, p, 9);
    if (!whole)
        return std::nullopt;
    Number out{{*whole, 1}};
    if (p + 1 < s.size() && (s[p] == '.' || s[p] == ',') && isDigit(s[p + 1])) {
        out.comma = s[p] == ',';
        ++p;
        const std::size_t start = p;
        const auto frac = digits(s, p, 4);
        if (!frac)
            return std::nullopt;
        std::int64_t scale = 1;
        for (std::size_t i = start; i < p; ++i) scale *= 10;
        out.value = *makeRatio(static_cast<__int128>(*whole) * scale + *frac, scale);
    } else if (p + 1 < s.size() && s[p] == '/' && isDigit(s[p + 1])) {
        ++p;
        const auto den = digits(s, p, 4);
        if (!den || *den == 0)
            return std::nullopt;
        out.value = *makeRatio(*whole, *den);
    } else if (p < s.size() && isVulgar(s[p])) {
        out.value = *add(out.value, vulgarValue(s[p++]));
    } else if (p + 1 < s.size() && s[p] == ' ' && isVulgar(s[p + 1])) {
        out.value = *add(out.value, vulgarValue(s[p + 1]));
        p += 2;
    } else if (p + 1 < s.size() && s[p] == ' ' && isDigit(s[p + 1])) {
        // "1 1/2": a whole number, a space and a fraction; anything else leaves the space.
        std::size_t q = p + 1;
        const auto num = digits(s, q, 4);
        if (num && q + 1 < s.size() && s[q] == '/' && isDigit(s[q + 1])) {
            ++q;
            const auto den = digits(s, q, 4);
            if (den && *den != 0) {
                out.value = *add(out.value, *makeRatio(*num, *den));
                p = q;
            }
        }
    }
    pos = p;
    return out;
}

std::size_t skipSpaces(std::string_view s, std::size_t pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
    return pos;
}

// The unit of the table spelt at `pos` and ending there or at a space; its length in `len`.
int readUnit(std::string_view s, std::size_t pos, std::size_t& len) {
    auto tryList = [&](std::span<const Alias> list) {
        for (const Alias& a : list) {
            if (s.size() - pos < a.text.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < a.text.size() && same; ++i)
                same = lower(s[pos + i]) == a.text[i];
            const std::size_t end = pos + a.text.size();
            if (same && (end == s.size() || s[end] == ' ')) {
                len = a.text.size();
                return a.unit;
            }
        }
        return -1;
    };
    const int unit = tryList(kAliases);
    return unit >= 0 ? unit : tryList(kMoreAliases);
}

struct Quantity {
    Ratio lo;
    Ratio hi;
    bool range = false;
    bool comma = false;
    int unit = kNoUnit;
    std::string word;  // the unit of a Word quantity, as typed
};

// A number or a range of two at `pos`, moving `pos` past it.
std::optional<Quantity> readFigures(std::string_view s, std::size_t& pos) {
    std::size_t p = pos;
    const auto lo = readNumber(s, p);
    if (!lo)
        return std::nullopt;
    Quantity q;
    q.lo = q.hi = lo->value;
    q.comma = lo->comma;
    const std::size_t dash = skipSpaces(s, p);
    if (dash < s.size() && (s[dash] == '-' || s[dash] == kEnDash)) {
        std::size_t after = skipSpaces(s, dash + 1);
        const auto hi = readNumber(s, after);
        if (!hi || !less(lo->value, hi->value))
            return std::nullopt;
        q.hi = hi->value;
        q.range = true;
        q.comma = q.comma || hi->comma;
        p = after;
    }
    pos = p;
    return q;
}

// One term, the whole of `s`: a quantity, or nullopt for a text.
std::optional<Quantity> readQuantity(std::string_view s) {
    std::size_t pos = 0;
    auto q = readFigures(s, pos);
    if (!q)
        return std::nullopt;
    const std::size_t unitAt = skipSpaces(s, pos);
    if (unitAt == s.size())
        return q;
    std::size_t len = 0;
    const int unit = readUnit(s, unitAt, len);
    if (unit >= 0) {
        // "2 g flour" is not a quantity of "g flour".
        if (unitAt + len != s.size())
            return std::nullopt;
        q->unit = unit;
        return q;
    }
    if (unitAt > pos && isLetter(s[unitAt])) {
        q->unit = kWordUnit;
        q->word = std::string(s.substr(unitAt));
        return q;
    }
    return std::nullopt;
}

struct Term {
    std::string text;  // as typed, shown again when the term takes part in no sum
    std::optional<Quantity> quantity;
};

std::vector<Term> readTerms(std::string_view amount) {
    std::vector<Term> out;
    std::string_view rest = trimmedView(amount);
    while (!rest.empty()) {
        const std::size_t plus = rest.find(" + ");
        const std::string_view part = trimmedView(rest.substr(0, plus));
        if (!part.empty())
            out.push_back({std::string(part), readQuantity(part)});
        rest = plus == std::string_view::npos ? std::string_view{} : rest.substr(plus + 3);
    }
    return out;
}

std::string lowerWord(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

// Terms of one kind that add up: one group per kind, per word for the Word kind.
struct Group {
    Kind kind = Kind::Count;
    std::string word;       // lower case, for the Word kind
    std::string wordShown;  // as first typed
    Ratio lo;               // in the smallest unit of the kind
    Ratio hi;
    bool range = false;
    bool comma = false;
    int countUnit = kNoUnit;  // the first unit other than none of a Count group
    std::vector<int> used;    // units the terms were in
    int terms = 0;
    std::string firstText;
    bool failed = false;  // a figure grew too large; the terms stay side by side
};

bool sameGroup(const Group& g, const Quantity& q) {
    const Kind kind = kUnits[static_cast<std::size_t>(q.unit)].kind;
    return g.kind == kind && (kind != Kind::Word || g.word == lowerWord(q.word));
}

bool join(Group& g, const Quantity& q) {
    const Unit& u = kUnits[static_cast<std::size_t>(q.unit)];
    const auto lo = mul(q.lo, {u.factor, 1});
    const auto hi = mul(q.hi, {u.factor, 1});
    if (!lo || !hi)
        return false;
    const auto sumLo = add(g.lo, *lo);
    const auto sumHi = add(g.hi, *hi);
    if (!sumLo || !sumHi)
        return false;
    g.lo = *sumLo;
    g.hi = *sumHi;
    g.range = g.range || q.range;
    g.comma = g.comma || q.comma;
    if (g.kind == Kind::Count && g.countUnit == kNoUnit)
        g.countUnit = q.unit;
    if (std::find(g.used.begin(), g.used.end(), q.unit) == g.used.end())
        g.used.push_back(q.unit);
    ++g.terms;
    return true;
}

// --- Showing a number -------------------------------------------------------------------------

bool isWhole(Ratio r) {
    return r.d == 1;
}

std::string wholeText(std::int64_t n) {
    return std::to_string(n);
}

bool readsAsDecimal(Ratio v) {
    return 100 % v.d == 0;
}

// `v` to `places` decimals, without trailing zeros.
std::string decimalText(double v, int places, bool comma) {
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const auto scaled = std::llround(v * static_cast<double>(scale));
    std::string out = wholeText(scaled / scale);
    const std::int64_t frac = scaled % scale;
    if (frac != 0) {
        std::string f = std::to_string(frac);
        f.insert(0, static_cast<std::size_t>(places) - f.size(), '0');
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += comma ? ',' : '.';
        out += f;
    }
    return out;
}

std::string exactDecimalText(Ratio v, bool comma) {
    return decimalText(toDouble(v), 2, comma);
}

bool readsAsFraction(Ratio v, const Unit& u) {
    if (isWhole(v))
        return true;
    return std::find(u.dens.begin(), u.dens.end(), v.d) != u.dens.end();
}

std::string fractionText(Ratio v) {
    const std::int64_t whole = v.n / v.d;
    const Ratio frac{v.n % v.d, v.d};
    if (frac.n == 0)
        return wholeText(whole);
    std::string prefix = whole == 0 ? "" : wholeText(whole);
    if (frac.d == 2)
        return prefix + kHalf;
    if (frac.d == 4)
        return prefix + (frac.n == 1 ? kQuarter : kThreeQuarters);
    return (whole == 0 ? "" : prefix + " ") + wholeText(frac.n) + "/" + wholeText(frac.d);
}

bool reads(Ratio v, const Unit& u) {
    return u.dens[0] == kMetric ? readsAsDecimal(v) : readsAsFraction(v, u);
}

std::string exactText(Ratio v, const Unit& u, bool comma) {
    return u.dens[0] == kMetric ? exactDecimalText(v, comma) : fractionText(v);
}

// A figure that reads well in no unit, rounded: whole from 10, one place from 1, else two; a
// fraction of a US measure or count to its nearest readable fraction, or its decimal where
// that has two places at most.
std::string roundedText(Ratio v, const Unit& u, bool comma) {
    const double x = toDouble(v);
    if (u.dens[0] != kMetric && !readsAsDecimal(v)) {
        Ratio best{0, 1};
        double bestGap = x;
        const auto whole = static_cast<std::int64_t>(x);
        for (const int den : u.dens) {
            if (den <= 0)
                continue;
            for (std::int64_t n = 0; n <= den; ++n) {
                const auto candidate = makeRatio(static_cast<__int128>(whole) * den + n, den);
                if (!candidate)
                    continue;
                const double gap = std::abs(toDouble(*candidate) - x);
                if (gap < bestGap) {
                    bestGap = gap;
                    best = *candidate;
                }
            }
        }
        if (best.n > 0)
            return fractionText(best);
    }
    if (u.dens[0] != kMetric && readsAsDecimal(v))
        return exactDecimalText(v, comma);
    const int places = x >= 10 ? 0 : x >= 1 ? 1 : 2;
    const std::string text = decimalText(x, places, comma);
    return text == "0" ? decimalText(x, 4, comma) : text;
}

std::string unitText(const Unit& u, const Group& g, Ratio shown) {
    if (g.kind == Kind::Word)
        return " " + g.wordShown;
    if (u.name.empty())
        return "";
    const bool many = !u.plural.empty() && shown.n > shown.d;
    const std::string_view name = many ? u.plural : u.name;
    return (u.attached ? "" : " ") + std::string(name);
}

std::string figuresText(const Group& g, Ratio lo, Ratio hi, const Unit& u,
                        std::string (*text)(Ratio, const Unit&, bool)) {
    std::string out = text(lo, u, g.comma);
    if (g.range)
        out += kEnDash + text(hi, u, g.comma);
    return out + unitText(u, g, hi);
}

std::string exactTextFn(Ratio v, const Unit& u, bool comma) {
    return exactText(v, u, comma);
}
std::string roundedTextFn(Ratio v, const Unit& u, bool comma) {
    return roundedText(v, u, comma);
}

// The units a group may be shown in, largest first: those its kind prefers and those its terms
// were in.
std::vector<int> candidates(const Group& g) {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(kUnits.size()); ++i) {
        const Unit& u = kUnits[static_cast<std::size_t>(i)];
        if (u.kind != g.kind)
            continue;
        const bool used = std::find(g.used.begin(), g.used.end(), i) != g.used.end();
        if (g.kind == Kind::Count ? i == g.countUnit : g.kind == Kind::Word || u.preferred || used)
            out.push_back(i);
    }
    if (g.kind == Kind::Word && out.size() > 1)
        out.resize(1);
    std::sort(out.begin(), out.end(), [](int a, int b) {
        return kUnits[static_cast<std::size_t>(a)].factor >
               kUnits[static_cast<std::size_t>(b)].factor;
    });
    return out;
}

std::string groupText(const Group& g) {
    const std::vector<int> units = candidates(g);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = kUnits[static_cast<std::size_t>(units[i])];
        const Ratio lo = *divide(g.lo, u.factor);
        const Ratio hi = *divide(g.hi, u.factor);
        const bool last = i + 1 == units.size();
        const bool fits = !less(lo, {1, 1}) || last || (u.belowOne && !less(lo, {1, 4}));
        if (fits && reads(lo, u) && reads(hi, u))
            return figuresText(g, lo, hi, u, exactTextFn);
        // A US measure of more than one that does not read well whole: whole ones and the rest
        // in a smaller unit, as "1 cup + 1 tbsp".
        if (u.dens[0] != kMetric && !g.range && !less(lo, {1, 1}) && g.kind != Kind::Count &&
            g.kind != Kind::Word) {
            const std::int64_t whole = lo.n / lo.d;
            const auto restBase = add(g.lo, {-whole * u.factor, 1});
            for (std::size_t j = i + 1; restBase && j < units.size(); ++j) {
                const Unit& v = kUnits[static_cast<std::size_t>(units[j])];
                const Ratio rest = *divide(*restBase, v.factor);
                const bool restFits = !less(rest, {1, 1}) || j + 1 == units.size() || v.belowOne;
                if (restFits && reads(rest, v)) {
                    return figuresText(g, {whole, 1}, {whole, 1}, u, exactTextFn) + " + " +
                           figuresText(g, rest, rest, v, exactTextFn);
                }
            }
        }
    }
    // Nothing reads exactly: the largest unit of one or more, rounded.
    std::size_t pick = units.size() - 1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = kUnits[static_cast<std::size_t>(units[i])];
        if (!less(*divide(g.lo, u.factor), {1, 1})) {
            pick = i;
            break;
        }
    }
    const Unit& u = kUnits[static_cast<std::size_t>(units[pick])];
    return figuresText(g, *divide(g.lo, u.factor), *divide(g.hi, u.factor), u, roundedTextFn);
}

// The terms gathered into groups, in the order each kind first appears, texts in their places.
// `scale`, when given, multiplies every quantity.
std::string combine(const std::vector<Term>& terms, std::optional<Ratio> scale) {
    struct Slot {
        std::string text;
        int group = -1;
    };
    std::vector<Slot> slots;
    std::vector<Group> groups;
    for (const Term& t : terms) {
        if (!t.quantity) {
            slots.push_back({t.text, -1});
            continue;
        }
        const Quantity& q = *t.quantity;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return !g.failed && sameGroup(g, q); });
        if (it != groups.end()) {
            Group trial = *it;
            if (join(trial, q)) {
                *it = trial;
                continue;
            }
        }
        Group g;
        g.kind = kUnits[static_cast<std::size_t>(q.unit)].kind;
        g.word = lowerWord(q.word);
        g.wordShown = q.word;
        g.firstText = t.text;
        if (!join(g, q)) {
            slots.push_back({t.text, -1});
            continue;
        }
        slots.push_back({"", static_cast<int>(groups.size())});
        groups.push_back(std::move(g));
    }
    std::string out;
    for (const Slot& s : slots) {
        if (!out.empty())
            out += " + ";
        if (s.group < 0) {
            out += s.text;
            continue;
        }
        Group g = groups[static_cast<std::size_t>(s.group)];
        if (scale) {
            const auto lo = mul(g.lo, *scale);
            const auto hi = mul(g.hi, *scale);
            if (!lo || !hi) {
                out += g.firstText;
                continue;
            }
            g.lo = *lo;
            g.hi = *hi;
        }
        out += !scale && g.terms == 1 ? g.firstText : groupText(g);
    }
    return out;
}

}  // namespace

std::string addAmounts(std::string_view a, std::string_view b) {
    const std::string_view left = trimmedView(a);
    const std::string_view right = trimmedView(b);
    if (left.empty())
        return std::string(right);
    if (right.empty())
        return std::string(left);
    std::vector<Term> terms = readTerms(left);
    for (Term& t : readTerms(right)) terms.push_back(std::move(t));
    return combine(terms, std::nullopt);
}

std::string scaleAmount(std::string_view amount, int numerator, int denominator) {
    const std::string_view text = trimmedView(amount);
    if (numerator <= 0 || denominator <= 0 || numerator == denominator)
        return std::string(text);
    return combine(readTerms(text), *makeRatio(numerator, denominator));
}

bool isQuantity(std::string_view text) {
    const std::vector<Term> terms = readTerms(text);
    return !terms.empty() &&
           std::all_of(terms.begin(), terms.end(), [](const Term& t) { return t.quantity; });
}

LeadingAmount splitLeadingAmount(std::string_view text) {
    const std::string_view s = trimmedView(text);
    std::size_t pos = 0;
    if (!readFigures(s, pos) || pos >= s.size() || s[pos] != ' ')
        return {"", std::string(text)};
    std::size_t end = pos;
    std::size_t unitAt = skipSpaces(s, pos);
    std::size_t len = 0;
    if (readUnit(s, unitAt, len) >= 0) {
        if (unitAt + len == s.size())
            return {"", std::string(text)};  // an amount alone, such as "2 g"
        end = unitAt + len;
    }
    const std::string rest = trim(s.substr(end));
    if (rest.empty())
        return {"", std::string(text)};
    return {trim(s.substr(0, end)), rest};
}

NumberAndUnit splitNumberAndUnit(std::string_view amount) {
    const std::string_view s = trimmedView(amount);
    std::size_t pos = 0;
    const auto q = readQuantity(s);
    if (!q || !readFigures(s, pos))
        return {std::string(s), ""};
    return {trim(s.substr(0, pos)), trim(s.substr(pos))};
}

std::vector<std::string> amountUnits() {
    std::vector<std::string> out{""};
    for (const Unit& u : kUnits) {
        if (!u.name.empty())
            out.emplace_back(u.name);
    }
    return out;
}

std::string joinNumberAndUnit(std::string_view number, std::string_view unit) {
    const std::string n = trim(number);
    const std::string u = trim(unit);
    if (n.empty() || u.empty())
        return n.empty() ? u : n;
    return n + " " + u;
}

}  // namespace pv
