// The print options of the Options menu: large print, two columns, page length.

#include <string>

#include "output/print_layout.h"
#include "platform/text.h"
#include "ui/main_screen.h"

namespace pv {

namespace {

void offsetMessage(MainScreen& s, int offset, const std::string& extra, const std::string& title) {
    s.svc.dialogs.msgBox(
        {"Page length is offset from default by " + std::to_string(offset) + " lines." + extra,
         title, Buttons::OK, Icon::Information, 1});
}

// Moves the offset by `step`, saves it and reports it, or reports the old value when the step
// would cross the bound it heads for. Going down from 0 in twos, -48 is the last value accepted,
// since -50 lies below the minimum of -49.
void changePageOffset(MainScreen& s, int step, const std::string& title) {
    const int now = s.settings.PageOffset();
    const int next = now + step;
    // An offset already out of bounds (from a file written elsewhere) may still move back in.
    if ((step < 0 && next < kMinPageOffset) || (step > 0 && next > kMaxPageOffset)) {
        const std::string which = step < 0 ? "shortest" : "longest";
        offsetMessage(s, now,
                      std::string(kCrLf) + kCrLf + "This is the " + which +
                          " page that can be printed; the offset did not change.",
                      "Page Length Unchanged");
        return;
    }
    // The offset is set before SaveConfig, so that the saved configuration includes it.
    s.settings.setPageOffset(static_cast<std::int16_t>(next));
    s.SaveConfig();
    offsetMessage(s, next, "", title);
}

}  // namespace

// The menu's tick is flipped first and the stored flag is read from it, so the setting follows
// what the menu shows.
void MainScreen::MU_LP_Click() {
    MU_LP.setChecked(!MU_LP.Checked());
    const char flag = flagOf(MU_LP.Checked());
    changeSettings([flag](SettingsRecord& r) { r.setLargePrint(flag); });
}

void MainScreen::mu_Print2Columns_Click() {
    mu_Print2Columns.setChecked(!mu_Print2Columns.Checked());
    const char flag = flagOf(mu_Print2Columns.Checked());
    changeSettings([flag](SettingsRecord& r) { r.setTwoColumns(flag); });
}

// Longer and shorter use equal steps, so one undoes the other unless a bound stopped it.
void MainScreen::mu_PrintLonger_Click() {
    changePageOffset(*this, 2, "Page Length Increased");
}

void MainScreen::mu_PrintShorter_Click() {
    changePageOffset(*this, -2, "Page Length Decreased");
}

}  // namespace pv
