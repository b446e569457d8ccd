#pragma once
// The splash window of start-up: a picture and the maker's notice, shown and closed as the
// Splash model says; closing it by hand runs its unload event.

#include <QWidget>

#include "ui/splash.h"

class QLabel;

namespace pv::qt {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(Splash& splash, QWidget* parent = nullptr);
    ~SplashWindow() override;

    QLabel* notice() const { return notice_; }

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void follow();
    Splash& splash_;
    QLabel* notice_ = nullptr;
};

}  // namespace pv::qt
