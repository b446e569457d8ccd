#pragma once
// One widget kept in step with one control model, and what the binder of a control kind needs
// from the window that holds it.

#include <QFont>
#include <QPalette>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/control.h"
#include "qt/twips.h"

class QWidget;

namespace pv {
class MainScreen;
}

namespace pv::qt {

class ListModel;
class ListView;

struct Binding {
    Control* model = nullptr;
    QWidget* widget = nullptr;
    std::function<void(Binding&)> sync;
    ListModel* listModel = nullptr;
    ListView* view = nullptr;
    std::function<int()> current;  // the model's current row, for lists
    bool placed = false;           // takes its geometry from the model
    QPalette basePalette;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> colors;
    bool dirty = true;
    bool indexDirty = false;
    bool focus = false;
    bool pending = false;
};

class BindingHost {
  public:
    virtual ~BindingHost() = default;
    // Makes `widget` the one that shows `model`; `sync` brings it up to date after a change.
    virtual Binding& bind(Control& model, QWidget* widget, std::function<void(Binding&)> sync) = 0;
    // Runs a gesture or handler the way user actions run, widgets brought up to date afterwards.
    virtual void handle(const std::function<void()>& handler) = 0;
    // While widgets follow their models, their signals are not the user's.
    virtual bool syncing() const = 0;
    // The resolution of the area the controls are placed in.
    virtual Resolution resolution() const = 0;
    virtual QFont controlFont(bool bold) const = 0;
    virtual MainScreen& screen() = 0;
};

QColor colorOf(std::uint32_t rgb);

// The palette of a control with the background `back` and the text `fore` (0xRRGGBB, or
// Control::kSystemColor for the desktop's own) over the desktop's palette: a fixed background
// brings a fixed text, a fixed text stays readable on the desktop's background, and a list's
// selection is strong only while it has the focus.
QPalette controlPalette(const QPalette& desktop, std::uint32_t back, std::uint32_t fore,
                        const QWidget& w);

// `font`, or the same a little smaller where a label's or push button's caption would not fit its
// control otherwise.
QFont fittedFont(const QWidget& w, const QFont& font);

// What every control has: geometry, enabled, tool tip, font, colours, visibility.
void syncCommon(BindingHost& host, Binding& b);

// Binds `widget` to `model`, placed by the model's geometry; each sync brings the common
// properties up to date, then runs `own` for those of the widget's kind.
template <typename W>
W* placeWidget(BindingHost& host, Control& model, W* widget, std::function<void()> own = {}) {
    Binding& b = host.bind(model, widget, [&host, own = std::move(own)](Binding& bound) {
        syncCommon(host, bound);
        if (own)
            own();
    });
    b.placed = true;
    return widget;
}

// Creates, binds and connects the widget of `c` under `parent`; nullptr for a kind that has no
// widget of its own here (toolbar, status bar, menus).
QWidget* bindControl(BindingHost& host, Control& c, QWidget* parent);

}  // namespace pv::qt
