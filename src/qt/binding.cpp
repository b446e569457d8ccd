#include "qt/binding.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <optional>

#include "platform/controls.h"
#include "platform/file_list_box.h"
#include "platform/list_box.h"
#include "qt/binders.h"
#include "qt/colors.h"
#include "qt/text_codec.h"

namespace pv::qt {

QColor colorOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QFont fittedFont(const QWidget& w, const QFont& font) {
    QString text;
    int flags = Qt::TextSingleLine;
    QSize room;
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        text = label->text();
        if (label->wordWrap())
            flags = Qt::TextWordWrap;
        room = label->contentsRect().size();
    } else if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
        text = button->text();
        // The button's bevel and the style's margin round the caption.
        const int margin = w.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &w) +
                           2 * w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
        room = w.size() - QSize(margin, 2);
    }
    if (text.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return font;
    // The controls have their design sizes; a caption that the desktop's font (in bold, or at a
    // large size) makes wider than its control is set a little smaller rather than cut.
    QFont f = font;
    constexpr double kSmallest = 6.0;
    const auto fits = [&](const QFont& candidate) {
        const QFontMetrics fm(candidate);
        const QRect need =
            fm.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 10000)), flags, text);
        return need.width() <= room.width() && need.height() <= room.height();
    };
    while (!fits(f) && f.pointSizeF() > kSmallest) f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

QPalette controlPalette(const QPalette& desktop, std::uint32_t back, std::uint32_t fore,
                        const QWidget& w) {
    QPalette p = desktop;
    // Lists and text boxes colour their text area only, not their scroll bars.
    const bool textArea =
        qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QLineEdit*>(&w);
    const QPalette::ColorRole backRole = textArea ? QPalette::Base : QPalette::Window;
    QColor background = p.color(backRole);
    if (back != Control::kSystemColor) {
        background = colorOf(back);
        p.setColor(backRole, background);
    }
    // A fixed background takes a fixed text with it: the desktop's text colour is made for the
    // desktop's background, and a dark scheme's light text vanishes on white or light cyan.
    std::optional<QColor> text;
    if (fore != Control::kSystemColor)
        text = colorOf(fore);
    else if (back != Control::kSystemColor)
        text = QColor(Qt::black);
    if (text) {
        // A fixed text on the desktop's background (the blue captions) is kept readable there.
        const QColor readable = readableOn(*text, background);
        p.setColor(QPalette::Text, readable);
        p.setColor(QPalette::WindowText, readable);
        if (qobject_cast<const QAbstractButton*>(&w))
            p.setColor(QPalette::ButtonText, readableOn(*text, p.color(QPalette::Button)));
    }
    if (qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QPlainTextEdit*>(&w)) {
        const QColor base = p.color(QPalette::Base);
        const QColor ink = p.color(QPalette::Text);
        setSelectionColors(p, base, ink);
        p.setColor(QPalette::PlaceholderText, readableOn(mix(ink, base, 0.5), base));
    }
    return p;
}

void syncCommon(BindingHost& host, Binding& b) {
    const Control& c = *b.model;
    QWidget* w = b.widget;
    if (b.placed) {
        const QRect g = host.resolution().pixels(c.geometry());
        if (w->geometry() != g)
            w->setGeometry(g);
    }
    w->setEnabled(c.enabled());
    const QString tip = toQString(c.toolTip());
    if (w->toolTip() != tip)
        w->setToolTip(tip);
    const QFont f = fittedFont(*w, host.controlFont(c.bold()));
    if (w->font() != f)
        w->setFont(f);

    const std::pair<std::uint32_t, std::uint32_t> colors{c.backColor(), c.foreColor()};
    if (b.colors != colors) {
        b.colors = colors;
        w->setPalette(controlPalette(b.basePalette, c.backColor(), c.foreColor(), *w));
    }
    if (w->isVisibleTo(w->parentWidget()) != c.visible())
        w->setVisible(c.visible());
}

namespace {

template <typename Kind, typename... More>
QWidget* bindAs(BindingHost& host, Control& c, QWidget* parent) {
    if (auto* x = dynamic_cast<Kind*>(&c))
        return bindWidget(host, *x, parent);
    if constexpr (sizeof...(More) > 0)
        return bindAs<More...>(host, c, parent);
    else
        return nullptr;
}

}  // namespace

QWidget* bindControl(BindingHost& host, Control& c, QWidget* parent) {
    return bindAs<ListBox, FileListBox, TextBox, Button, Label, Frame>(host, c, parent);
}

}  // namespace pv::qt
