#include "qt/splash_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include "qt/icons.h"
#include "qt/text_codec.h"
#include "qt/twips.h"

namespace pv::qt {

namespace {

// The design sizes, in twips.
constexpr Rect kWindow{0, 0, 6240, 3840};
constexpr Rect kPicture{0, 0, 6240, 3240};
constexpr Rect kNotice{120, 3480, 4815, 255};

// Draws the picture at whatever size and resolution the screen has.
class Picture : public QWidget {
  public:
    Picture(const QString& resource, QWidget* parent)
        : QWidget(parent), renderer_(resource, this) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&p, QRectF(rect()));
    }

  private:
    QSvgRenderer renderer_;
};

}  // namespace

SplashWindow::SplashWindow(Splash& splash, QWidget* parent)
    // A splash: no frame, no title bar buttons, no entry of its own in the task bar.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), splash_(splash) {
    loadResources();
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(toQString(splash_.form.caption()));
    setWindowIcon(QIcon(QStringLiteral(":/provendle.svg")));
    const Resolution r = Resolution::of(*this);
    setFixedSize(r.pixels(kWindow).size());

    auto* picture = new Picture(QStringLiteral(":/splash.svg"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(r.pixels(kPicture));

    notice_ = new QLabel(this);
    notice_->setTextFormat(Qt::PlainText);
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(8.5);
    f.setBold(true);
    notice_->setFont(f);
    notice_->setText(toQString(splash_.notice));
    notice_->setGeometry(r.pixels(kNotice));

    splash_.form.setObserver([this](Change c, int) {
        if (c == Change::Property)
            follow();
    });
    follow();
}

SplashWindow::~SplashWindow() {
    splash_.form.setObserver({});
}

void SplashWindow::follow() {
    setWindowTitle(toQString(splash_.form.caption()));
    notice_->setText(toQString(splash_.notice));
    if (splash_.form.visible() == isVisible())
        return;
    if (splash_.form.visible()) {
        if (const QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        show();
        raise();
    } else {
        hide();
        // A hidden window stays among the application's windows, and so in what assistive
        // technology reads of it; without its native window it is gone from there.
        destroy();
    }
}

void SplashWindow::closeEvent(QCloseEvent* e) {
    // Closed by the user: its unload event shows the main window; start-up goes on.
    e->accept();
    splash_.close();
}

}  // namespace pv::qt
