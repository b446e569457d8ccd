/*
 * Creates the Qt widget of a Button model, an icon-only tool button when it has a picture and a
 * captioned push button otherwise. The kind is chosen once, at creation; later syncs refresh only
 * the icon or caption. Clicks go through the host, which brings the widgets up to date after the
 * handler.
 */
#include <QPushButton>
#include <QToolButton>

#include "platform/controls.h"
#include "platform/gestures.h"
#include "qt/binders.h"
#include "qt/icons.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

// 20 pixels at 96 dots per inch.
constexpr int kPictureIconTwips = 300;

QAbstractButton* createButton(BindingHost& host, Button& button, QWidget* parent) {
    if (!button.picture().empty()) {
        auto* tool = new QToolButton(parent);
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setAutoRaise(false);
        // Known by what its design tool tip says, also once tool tips are turned off.
        tool->setAccessibleName(toQString(button.toolTip()));
        return placeWidget(host, button, tool, [&host, tool, &button] {
            tool->setIcon(pictureIcon(button.picture()));
            const int side = host.resolution().xPixels(kPictureIconTwips);
            tool->setIconSize(QSize(side, side));
        });
    }
    auto* push = new QPushButton(parent);
    // In a dialog, an auto-default button would take the Enter key when focused.
    push->setAutoDefault(false);
    return placeWidget(host, button, push, [&host, push, &button] {
        push->setText(toQString(button.caption()));
        // syncCommon has already fitted the font, but to the previous caption, so it is fitted
        // again to the new one.
        const QFont f = fittedFont(*push, host.controlFont(button.bold()));
        if (push->font() != f)
            push->setFont(f);
    });
}

}  // namespace

QWidget* bindWidget(BindingHost& host, Button& button, QWidget* parent) {
    QAbstractButton* w = createButton(host, button, parent);
    QObject::connect(w, &QAbstractButton::clicked, w,
                     [&host, &button] { host.handle([&button] { gesture::click(button); }); });
    return w;
}

}  // namespace pv::qt
