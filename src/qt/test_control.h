#pragma once
// For whole-program checks only: where no input can be injected (a headless Wayland compositor has
// no seat), PROVENDLE_TEST_CONTROL=SOCKET makes the program listen on that local socket for a few
// line commands, each answered by lines ending in ".":
//
//   platform       the name of Qt's platform ("wayland", "xcb")
//   windows        every visible top-level window: object name, title, "modal" or "-"
//   menu NAME      chooses the menu item with that name string, as a click on it would
//   press TEXT     clicks the button with that text (without its "&") in the box open in front
//   texts          the texts of the labels of the box open in front
//   status         the texts of the main window's status bar, one panel a line
//   events         what the program noted for the check so far (note), one a line
//
// Commands that open something run after their answer, so that a box's own loop does not hold
// the answer back. Without the variable nothing listens.

#include <QObject>

class QLocalServer;
class QWidget;

namespace pv::qt {

class TestControl : public QObject {
  public:
    // Listens when PROVENDLE_TEST_CONTROL is set; `window` is the main window, whose menus it
    // reaches.
    static TestControl* fromEnvironment(QWidget& window);
    // Notes something the check cannot see on the screen (a request of a later start); nothing
    // happens without a hook.
    static void note(const QByteArray& event);

  private:
    TestControl(const QString& address, QWidget& window);
    QByteArray answer(const QByteArray& command);

    QLocalServer* server_;
    QWidget& window_;
    QByteArray events_;
};

}  // namespace pv::qt
