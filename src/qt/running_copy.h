#pragma once
// One copy of the program for each data folder. The copy that holds the folder listens on a local
// socket whose name is made from the folder; a second start on the same folder, which ends after
// saying so, first asks that copy to bring its window to the front. The socket lies in the user's
// private runtime folder, and only the user may connect to it.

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
    // Listens for the folder; `onAsked` runs for each later start that asks. A socket left by a
    // copy that stopped without removing it is taken over: this copy holds the folder now.
    RunningCopyListener(const QString& dataFolder, std::function<void()> onAsked,
                        QObject* parent = nullptr);
    ~RunningCopyListener() override;
    RunningCopyListener(const RunningCopyListener&) = delete;
    RunningCopyListener& operator=(const RunningCopyListener&) = delete;

    bool listening() const;

  private:
    QLocalServer* server_;
    std::function<void()> onAsked_;
};

// Asks the copy that listens for `dataFolder` to show its window; false when none answered within
// `timeoutMs`.
bool askRunningCopyToShow(const QString& dataFolder, int timeoutMs = 2000);

// Shows `window` in front of the others, out of the task bar if it was minimised.
void bringToFront(QWidget& window);

}  // namespace pv::qt
