#pragma once
// The system's default printer through Qt Print Support.

#include <QWidget>

#include "platform/printer.h"

namespace pv::qt {

class QtPrinter : public Printer {
public:
    explicit QtPrinter(QWidget* dialogParent = nullptr) : parent_(dialogParent) {}
    void setDialogParent(QWidget* w) { parent_ = w; }

    void setFont(const PrintFont& font) override;
    void printLine(const std::string& text) override;
    bool endDoc() override;

private:
    QWidget* parent_;
};

}  // namespace pv::qt
