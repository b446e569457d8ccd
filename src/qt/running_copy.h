#pragma once
// One copy of the program for each data folder. The copy that holds the folder listens on a local
// socket whose name is made from the folder; a second start on the same folder, which ends after
// saying so, first asks that copy to bring its window to the front. The socket lies in the user's
// private runtime folder, and only the user may connect to it.
//
// Only the desktop may let a window take the focus from another program. On Wayland it does so
// for an activation token (xdg-activation) that the launcher gives the program it starts in
// XDG_ACTIVATION_TOKEN; the later start hands its token on with its request, and the running copy
// asks to be raised with it. A desktop that offers no activation (Weston) leaves the window where
// it is; X11 raises it as before.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QWidget;

namespace pv::qt {

// The socket's path for `dataFolder`: the same for every spelling of one folder (a trailing
// separator, "." and ".." parts), another for every other folder.
QString runningCopyAddress(const QString& dataFolder);

class RunningCopyListener : public QObject {
  public:
    // Listens for the folder; `onAsked` runs for each later start that asks, with the activation
    // token it handed on (empty when it had none). A socket left by a copy that stopped without
    // removing it is taken over: this copy holds the folder now.
    RunningCopyListener(const QString& dataFolder,
                        std::function<void(const QByteArray& token)> onAsked,
                        QObject* parent = nullptr);
    ~RunningCopyListener() override;
    RunningCopyListener(const RunningCopyListener&) = delete;
    RunningCopyListener& operator=(const RunningCopyListener&) = delete;

    bool listening() const;

  private:
    QLocalServer* server_;
    std::function<void(const QByteArray&)> onAsked_;
};

// Asks the copy that listens for `dataFolder` to show its window, handing on `token` (this start's
// XDG_ACTIVATION_TOKEN, if any); false when none answered within `timeoutMs`.
bool askRunningCopyToShow(const QString& dataFolder, const QByteArray& token = {},
                          int timeoutMs = 2000);

// Shows `window` in front of the others, out of the task bar if it was minimised; on Wayland with
// the activation token a later start handed on.
void bringToFront(QWidget& window, const QByteArray& token = {});

}  // namespace pv::qt
