// The print options of the Options menu: large print, two columns, page length.

#include <string>

#include "app/options.h"
#include "output/print_layout.h"
#include "platform/text.h"
#include "platform/translate.h"
#include "ui/boxes.h"
#include "ui/main_screen.h"
#include "ui/option_commands.h"
#include "ui/services.h"

namespace pv {

namespace {

// Puts the offset into the text's %1 for both outcomes, so the caller chooses which number is
// reported: the new one after a move, the old one after a refusal.
void offsetMessage(OptionCommands& s, const std::string& text, int offset,
                   const std::string& title) {
    s.svc.dialogs.msgBox(
        {fillIn(text, {std::to_string(offset)}), title, Buttons::OK, Icon::Information, 1});
}

// Tests the stepped offset against the limit in the direction of travel, then either refuses or
// stores, saves and reports it. A step is taken whole or not at all: at kMaxPageOffset - 1, a step
// of 2 gives kMaxPageOffset + 1 and is refused, so the offset stays one short of the limit.
void changePageOffset(OptionCommands& s, int step, const std::string& title) {
    const int now = s.options.pageOffset();
    const int next = now + step;
    // An offset already out of bounds (from a file written elsewhere) may still move back in.
    if ((step < 0 && next < kMinPageOffset) || (step > 0 && next > kMaxPageOffset)) {
        // This box reports `now`, since nothing has been stored, and has its own title because the
        // caller's title announces a change.
        offsetMessage(s,
                      step < 0 ? translate("Options",
                                           "Page length is offset from default by %1 "
                                           "lines.\r\n\r\nThis is the shortest page that can "
                                           "be printed; the offset did not change.")
                               : translate("Options",
                                           "Page length is offset from default by %1 "
                                           "lines.\r\n\r\nThis is the longest page that can "
                                           "be printed; the offset did not change."),
                      now, translate("Options", "Page Length Unchanged"));
        return;
    }
    // The bounds were tested on the int sum, before this narrowing to 16 bits.
    s.options.setPageOffset(static_cast<std::int16_t>(next));
    s.saveSettings();
    offsetMessage(s, translate("Options", "Page length is offset from default by %1 lines."), next,
                  title);
}

}  // namespace

void OptionCommands::toggleLargePrint() {
    // The new value is worked out once, before the change, so the lambda sets a fixed state
    // instead of flipping whatever it finds.
    const bool on = !options.largePrint();
    changeSettings([on](Options& o) { o.setLargePrint(on); });
    // The check mark is read back from the options, not taken from `on`, so the menu shows what
    // they hold after the change.
    screen.menuItem(Command::LargePrint).setChecked(options.largePrint());
}

void OptionCommands::togglePrintTwoColumns() {
    // Works as the large print toggle does: the target value is fixed first, and the menu follows
    // the stored option.
    const bool on = !options.twoColumns();
    changeSettings([on](Options& o) { o.setTwoColumns(on); });
    screen.menuItem(Command::PrintTwoColumns).setChecked(options.twoColumns());
}

// One command moves the offset by two lines; the title passed here appears only if the move is
// accepted.
void OptionCommands::printLongerPage() {
    changePageOffset(*this, 2, translate("Options", "Page Length Increased"));
}

void OptionCommands::printShorterPage() {
    changePageOffset(*this, -2, translate("Options", "Page Length Decreased"));
}

}  // namespace pv
