/*
 * Turns help requests into pages of one window, which is created on the first request and reused
 * by later ones; the help file name callers pass is ignored.
 */
#include "qt/qt_help.h"

namespace pv::qt {

QtHelpEngine::~QtHelpEngine() = default;

QString QtHelpEngine::pageFor(int context) {
    switch (context) {
        case 20:
            return QStringLiteral("categories.html");
        case 30:
            return QStringLiteral("line-items.html");
        case 40:
            return QStringLiteral("todays-list.html");
        case 70:
            return QStringLiteral("edit-item.html");
        case 100:
            return QStringLiteral("recipe-panel.html");
        case 310:
            return QStringLiteral("file-menu.html");
        case 320:
            return QStringLiteral("options-menu.html");
        case 330:
            return QStringLiteral("help-menu.html");
        default:
            return QStringLiteral("contents.html");
    }
}

// The owner and its icon are read only at creation, so a later setParent does not reach an
// existing window.
HelpWindow& QtHelpEngine::ensureWindow() {
    if (!window_) {
        window_ = std::make_unique<HelpWindow>();
        window_->setOwner(owner_);
        if (owner_)
            window_->setWindowIcon(owner_->windowIcon());
    }
    return *window_;
}

void QtHelpEngine::contents(const std::string&) {
    // 0 has no case in pageFor, so it falls to the default, contents.html.
    ensureWindow().showPage(pageFor(0));
}

void QtHelpEngine::topic(const std::string&, int context) {
    ensureWindow().showPage(pageFor(context));
}

void QtHelpEngine::quit() {
    // Quitting before any help was shown creates no window.
    if (window_)
        window_->close();
}

}  // namespace pv::qt
