#pragma once
// The program launcher: the desktop's default application for an address or a file, started
// with the address as one argument and never through a command interpreter.

#include <QHash>
#include <QString>

#include "platform/services.h"

namespace pv::qt {

class QtShell : public Shell {
  public:
    // The Exec line of the default application; for a web address, of the handler of its
    // scheme (an https address falls back to the http handler, which browsers also register).
    std::string findExecutable(const std::string& target) override;
    bool execute(const std::string& program, const std::string& argument) override;

  private:
    // The commands found, as found: the logic holds them as single-byte text, which cannot
    // carry every character of a path.
    QHash<QString, QString> found_;
};

}  // namespace pv::qt
