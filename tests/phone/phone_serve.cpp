// Serves a list through the real "Send List to Phone" box on loopback, for
// scripts/phone-check.sh: saves the QR code the box shows, prints the address and the page's
// size, and serves until it is ended (SIGTERM or SIGINT), when the box closes.
//
//   phone_serve QR_PNG [ENTRIES]
//
// Without ENTRIES the list is a small one with headings, specials, markup and accented bytes;
// with it, ENTRIES entries in 40 categories, for measuring.

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <string>

#include "catalog/shop_order.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "platform/list_box.h"
#include "platform/text.h"
#include "qt/phone_dialog.h"

namespace {

int signalPipe[2];

void onSignal(int) {
    const char c = 1;
    (void)!::write(signalPipe[1], &c, 1);
}

std::string entry(const std::string& category, const std::string& item) {
    return category + std::string(1, pv::kSeparator) + " " + item;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: phone_serve QR_PNG [ENTRIES]\n");
        return 2;
    }
    pv::ListBox list("TmpList", true, true);
    // The shop order's walk, as the option gives it: produce first, frozen last.
    list.setRank(pv::ShopRanks({"Produce", "Dairy", "Bakery & <Bread>", "Frozen"}));
    if (argc > 2) {
        const int n = std::atoi(argv[2]);
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item %05d", i);
            texts.push_back(entry("Category " + std::to_string(i % 40), name));
        }
        list.addItems(texts);
        for (int i = 0; i < n; i += 7) list.setChecked(i, true);
    } else {
        for (const auto& e :
             {entry("Frozen", "Peas"), entry("Produce", "Apples"), entry("Produce", "Pears"),
              entry("Dairy",
                    "Cr\xe8me fra\xee"
                    "che"),
              entry("Bakery & <Bread>", "\"Rolls\" & <jam>"), entry("special", "Candles \x80 2"),
              entry("Dairy", "Milk")})
            list.addItem(e);
        list.setChecked(list.findSorted(entry("special", "Candles \x80 2")), true);
    }
    const std::string html =
        pv::phonePageHtml(pv::printEntries(list.entries()), {"My Shopping List", "12-21-2026"});

    const QHostAddress loopback(QHostAddress::LocalHost);
    pv::qt::PhoneDialog box(QByteArray::fromStdString(html), {loopback, {loopback}, false, true});
    if (box.address().isEmpty()) {
        std::fprintf(stderr, "phone_serve: nothing is served\n");
        return 1;
    }
    box.findChild<QLabel*>(QStringLiteral("PhoneCode"))
        ->pixmap()
        .save(QString::fromLocal8Bit(argv[1]));
    std::printf("address %s\nbytes %zu\nentries %d\n", qPrintable(box.address()), html.size(),
                list.count());
    std::fflush(stdout);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &box, [&box] { box.reject(); });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    box.exec();
    std::printf("closed\n");
    return 0;
}
