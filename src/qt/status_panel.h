#pragma once
// A panel of the status bar: a label that, when its text is wider than the panel, shows it cut
// with an ellipsis at the end rather than cut off mid-letter. Its text stays whole (for tool tips,
// screen readers and the program's checks); only what is painted is shortened.

#include <QLabel>

namespace pv::qt {

class StatusPanel : public QLabel {
  public:
    using QLabel::QLabel;
    // What the panel paints: the text, or as much of it as fits followed by an ellipsis.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pv::qt
