#include "qt/termination.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace pv::qt {

#if defined(Q_OS_UNIX)

namespace {

// The signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[0], &c, 1);
}

}  // namespace

void closeOnTerminationRequest(QWidget& window) {
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char c;
        [[maybe_unused]] const auto n = ::read(signalPipe[1], &c, 1);
        // A second request while the first is still being handled changes nothing.
        notifier->setEnabled(false);
        window.close();
    });
    struct sigaction sa {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &sa, nullptr);
}

#else

void closeOnTerminationRequest(QWidget&) {}

#endif

}  // namespace pv::qt
