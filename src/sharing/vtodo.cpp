/*
 * Turns an entry into an iCalendar object holding one VTODO, and such an object back into an
 * entry. Writing starts from the base object handed in, where it is usable, and replaces the
 * properties an entry speaks for, so that unrelated ones remain. The exact text goes into a
 * property of its own beside the summary and category; reading uses it as long as those two still
 * agree with it and otherwise builds the text anew. `Component` owns the whole tree, and what is
 * added to the tree is freed with it.
 */
#include "sharing/vtodo.h"

#include <libical/ical.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>

#include "platform/text.h"
#include "platform/translate.h"

namespace pv {

namespace {

constexpr const char* kTextProperty = "X-PROVENDLE-TEXT";
constexpr const char* kAmountProperty = "X-PROVENDLE-AMOUNT";

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// libical's default stops the program on an error of the data; a hostile record must not.
void quietErrors() {
    static std::once_flag once;
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

icalproperty* xProperty(icalcomponent* todo, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(todo, ICAL_X_PROPERTY)) {
        const char* n = icalproperty_get_x_name(p);
        if (n && std::string_view(n) == name)
            return p;
    }
    return nullptr;
}

std::optional<std::string> xValue(icalcomponent* todo, const char* name) {
    icalproperty* p = xProperty(todo, name);
    if (!p)
        return std::nullopt;
    const char* v = icalproperty_get_x(p);
    return std::string(v ? v : "");
}

void removeAll(icalcomponent* todo, icalproperty_kind kind) {
    // Asks for the first one anew after each removal, so the component's iterator is never
    // followed from a freed property. Once removed, a property belongs to the caller, who has to
    // free it.
    while (icalproperty* p = icalcomponent_get_first_property(todo, kind)) {
        icalcomponent_remove_property(todo, p);
        icalproperty_free(p);
    }
}

void setX(icalcomponent* todo, const char* name, const std::string& value) {
    // All of that name go, not just the first, so a doubled property cannot leave an old value
    // behind. An empty value then leaves no property at all.
    while (icalproperty* p = xProperty(todo, name)) {
        icalcomponent_remove_property(todo, p);
        icalproperty_free(p);
    }
    if (value.empty())
        return;
    icalproperty* p = icalproperty_new_x(value.c_str());
    icalproperty_set_x_name(p, name);
    icalcomponent_add_property(todo, p);
}

int priorityOf(icalcomponent* todo) {
    icalproperty* p = icalcomponent_get_first_property(todo, ICAL_PRIORITY_PROPERTY);
    // An absent PRIORITY counts as 0, which iCalendar defines as no priority.
    return p ? icalproperty_get_priority(p) : 0;
}

// iCalendar priorities run from 1, the highest, to 9, so 0 and 5 to 9 read as unmarked.
bool isSpecialPriority(int priority) {
    return priority >= 1 && priority <= 4;
}

Component parse(std::string_view ical) {
    quietErrors();
    // The parser wants a terminated string, which a view does not promise.
    const std::string text(ical);
    return Component(icalparser_parse_string(text.c_str()));
}

// The VTODO of a parsed object: the object itself or the one inside its VCALENDAR.
icalcomponent* todoOf(icalcomponent* c) {
    if (!c)
        return nullptr;
    if (icalcomponent_isa(c) == ICAL_VTODO_COMPONENT)
        return c;
    if (icalcomponent_isa(c) != ICAL_VCALENDAR_COMPONENT)
        return nullptr;
    // The second call goes on from where the first left the component's iterator; a further VTODO
    // makes it unclear which one is meant, so the object is refused.
    icalcomponent* todo = icalcomponent_get_first_component(c, ICAL_VTODO_COMPONENT);
    if (!todo || icalcomponent_get_next_component(c, ICAL_VTODO_COMPONENT))
        return nullptr;
    return todo;
}

Component newCalendar() {
    Component cal(icalcomponent_new_vcalendar());
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Provendle//Shared list//EN"));
    icalcomponent_add_component(cal.get(), icalcomponent_new_vtodo());
    return cal;
}

std::string text(icalcomponent* c) {
    // The _r form hands over memory that the caller has to free.
    char* s = icalcomponent_as_ical_string_r(c);
    std::string out(s ? s : "");
    std::free(s);
    return out;
}

}  // namespace

std::int64_t secondsNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string vtodoFor(const SharedEntry& entry, std::string_view base, std::int64_t stamp) {
    Component cal;
    if (!base.empty()) {
        cal = parse(base);
        // A bare VTODO is put inside a VCALENDAR. release() passes its ownership to `whole`;
        // otherwise both would free it.
        if (cal && icalcomponent_isa(cal.get()) == ICAL_VTODO_COMPONENT) {
            Component whole(icalcomponent_new_vcalendar());
            icalcomponent_add_property(whole.get(), icalproperty_new_version("2.0"));
            icalcomponent_add_property(whole.get(),
                                       icalproperty_new_prodid("-//Provendle//Shared list//EN"));
            icalcomponent_add_component(whole.get(), cal.release());
            cal = std::move(whole);
        }
        // A base that cannot be parsed or does not hold exactly one VTODO is dropped for a new
        // object.
        if (!todoOf(cal.get()))
            cal.reset();
    }
    if (!cal)
        cal = newCalendar();
    icalcomponent* todo = todoOf(cal.get());

    icalcomponent_set_uid(todo, entry.uid.c_str());
    removeAll(todo, ICAL_DTSTAMP_PROPERTY);
    icalcomponent_add_property(
        todo, icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                  static_cast<std::time_t>(stamp), 0, icaltimezone_get_utc_timezone())));
    icalcomponent_set_summary(todo, utf8FromCp1252(entry.item).c_str());

    removeAll(todo, ICAL_CATEGORIES_PROPERTY);
    if (!entry.category.empty())
        icalcomponent_add_property(
            todo, icalproperty_new_categories(utf8FromCp1252(entry.category).c_str()));

    // A priority that already says the same is kept: 3 stays 3 on a marked entry, 7 stays 7 on an
    // unmarked one. Marking the one with 7 makes it 1; unmarking the one with 3 removes the
    // property.
    const int priority = priorityOf(todo);
    if (entry.special != isSpecialPriority(priority)) {
        removeAll(todo, ICAL_PRIORITY_PROPERTY);
        if (entry.special)
            icalcomponent_add_property(todo, icalproperty_new_priority(1));
    }

    const bool wasCompleted = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED;
    removeAll(todo, ICAL_STATUS_PROPERTY);
    icalcomponent_add_property(
        todo,
        icalproperty_new_status(entry.bought ? ICAL_STATUS_COMPLETED : ICAL_STATUS_NEEDSACTION));
    if (entry.bought != wasCompleted) {
        removeAll(todo, ICAL_PERCENTCOMPLETE_PROPERTY);
        removeAll(todo, ICAL_COMPLETED_PROPERTY);
    }

    // In quotes: a reader trims the spaces at the ends of a value, and an entry's text may have
    // them.
    setX(todo, kTextProperty, "\"" + utf8FromCp1252(entry.text) + "\"");
    // entryFromVtodo reads the amount back from this property; DESCRIPTION is rewritten from the
    // amount each time and not read back.
    setX(todo, kAmountProperty, utf8FromCp1252(entry.amount));
    removeAll(todo, ICAL_DESCRIPTION_PROPERTY);
    if (!entry.amount.empty())
        icalcomponent_set_description(todo, utf8FromCp1252(entry.amount).c_str());
    return text(cal.get());
}

std::optional<SharedEntry> entryFromVtodo(std::string_view ical, const CatalogueLookup& lookup,
                                          std::string* error) {
    auto fail = [&](std::string why) -> std::optional<SharedEntry> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    // Checked before parsing, so an oversized record costs no parse.
    if (ical.size() > kMaxVtodoBytes)
        return fail(translate("Sharing", "the record is too large"));
    Component cal = parse(ical);
    icalcomponent* todo = todoOf(cal.get());
    if (!todo)
        return fail(translate("Sharing", "the record is not one task"));
    const char* uid = icalcomponent_get_uid(todo);
    if (!uid || !*uid)
        return fail(translate("Sharing", "the task has no UID"));
    const char* summary = icalcomponent_get_summary(todo);
    if (!summary || !*summary)
        return fail(translate("Sharing", "the task has no summary"));

    const std::string item = cp1252FromUtf8(summary);
    std::string category;
    if (icalproperty* p = icalcomponent_get_first_property(todo, ICAL_CATEGORIES_PROPERTY))
        if (const char* c = icalproperty_get_categories(p))
            category = cp1252FromUtf8(c);

    SharedEntry e;
    const std::string quoted = xValue(todo, kTextProperty).value_or(std::string());
    // A lone quote is both front and back, so the length is tested too; without that, size() - 2
    // would wrap around.
    bool exact = quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"';
    if (exact) {
        e = sharedEntry(cp1252FromUtf8(std::string_view(quoted).substr(1, quoted.size() - 2)));
        // A phone that renamed the item or moved it to another category changed only these.
        // CATEGORIES is a list: a label with a comma in it reads back as its first part.
        exact =
            e.item == trim(item) &&
            trim(std::string_view(e.category).substr(0, e.category.find(','))) == trim(category);
    }
    // With a text of Dairy and Milk and a summary changed to Butter, the items differ and the text
    // is rebuilt from Dairy and Butter: the catalogue's own if the lookup finds it, else a
    // one-time item. This replaces the whole entry, so UID, marks and amount are set after it.
    if (!exact)
        e = sharedEntry(entryTextFor(category, item, lookup));
    e.uid = uid;
    e.special = isSpecialPriority(priorityOf(todo));
    e.bought = icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED ||
               icalcomponent_get_first_property(todo, ICAL_COMPLETED_PROPERTY) != nullptr;
    if (auto amount = xValue(todo, kAmountProperty))
        e.amount = cp1252FromUtf8(*amount);
    return e;
}

}  // namespace pv
