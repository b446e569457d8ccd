#pragma once
// The help engine: the program's manual, built into the program, in one help window that every
// call reuses.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "platform/services.h"
#include "qt/help_window.h"

namespace pv::qt {

class QtHelpEngine : public HelpEngine {
  public:
    explicit QtHelpEngine(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtHelpEngine() override;
    // The window the help belongs to; the help window opens over it.
    void setParent(QWidget* w) { owner_ = w; }

    void init(const std::string&) override {}
    void contents(const std::string& helpFile) override;
    void topic(const std::string& helpFile, int context) override;
    void quit() override;

    // The manual's page for a context number; the contents for a number without one.
    static QString pageFor(int context);
    // Null until help is first asked for.
    HelpWindow* window() const { return window_.get(); }

  private:
    HelpWindow& ensureWindow();

    QPointer<QWidget> owner_;
    std::unique_ptr<HelpWindow> window_;
};

}  // namespace pv::qt
