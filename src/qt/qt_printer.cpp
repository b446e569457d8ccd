// PLACEHOLDER: replaced by the printing work.
#include "qt/qt_printer.h"
namespace pv::qt {
void QtPrinter::setFont(const PrintFont&) {}
void QtPrinter::printLine(const std::string&) {}
bool QtPrinter::endDoc() { return true; }
}  // namespace pv::qt
