// Serves a list through the real "Send List to Phone" box on loopback, for
// scripts/phone-check.sh: saves the QR code the box shows, prints the address and the page's
// size, and serves until it is ended (SIGTERM or SIGINT). The list is the one of FOLDER, kept
// there with its bought marks and its phone address as the program keeps them: a strike from the
// phone marks the entry bought, saves the list and prints "bought <on|off> <entry>"; a second run
// on the same folder serves the list again at the same address, with the marks it has.
//
//   phone_serve QR_PNG FOLDER [ENTRIES]
//
// Without ENTRIES a new list is a small one with headings, specials, markup and accented bytes;
// with it, ENTRIES entries in 40 categories, for measuring.

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/phone_addresses.h"
#include "catalog/shop_order.h"
#include "list/bought_file.h"
#include "list/todays_list.h"
#include "output/phone_page.h"
#include "output/print_layout.h"
#include "platform/files.h"
#include "platform/list_box.h"
#include "platform/text.h"
#include "qt/qt_services.h"

namespace {

int signalPipe[2];

void onSignal(int) {
    const char c = 1;
    (void)!::write(signalPipe[1], &c, 1);
}

std::string entry(const std::string& category, const std::string& item) {
    return category + std::string(1, pv::kSeparator) + " " + item;
}

void fill(pv::ListBox& list, int n) {
    if (n > 0) {
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Item %05d", i);
            texts.push_back(entry("Category " + std::to_string(i % 40), name));
        }
        list.addItems(texts);
        for (int i = 0; i < n; i += 7) list.setChecked(i, true);
        return;
    }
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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: phone_serve QR_PNG FOLDER [ENTRIES]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    pv::ListBox list("TmpList", true, true);
    // The shop order's walk, as the option gives it: produce first, frozen last.
    list.setRank(pv::ShopRanks({"Produce", "Dairy", "Bakery & <Bread>", "Frozen"}));
    pv::TodaysList today(list);
    today.setFile(folder / "My Shopping List.pvl", "My Shopping List");
    if (pv::fileExists(today.file())) {
        today.load();
    } else {
        fill(list, argc > 3 ? std::atoi(argv[3]) : 0);
        today.save();
    }

    // Loopback alone, whatever networks the machine has.
    qputenv("PROVENDLE_PHONE_ADDRESS", "127.0.0.1");
    pv::qt::QtDialogs dialogs;
    pv::PhoneServing serving;
    serving.page = [&] {
        pv::PhonePage page{"My Shopping List", "12-21-2026", {}};
        for (const pv::NamedEntry& e : pv::entryNames(list)) page.keys.push_back(pv::entryKey(e));
        return pv::phonePageHtml(pv::printEntries(list.entries()), page);
    };
    serving.strike = [&](const std::string& key, bool on) {
        const int at = pv::entryOfKey(list, key);
        if (at < 0)
            return false;
        // As the program does: the mark is set once the request is answered.
        QTimer::singleShot(0, &app, [&, key, on] {
            const int now = pv::entryOfKey(list, key);
            if (now < 0)
                return;
            today.setBought(now, on);
            today.save();
            std::printf("bought %s %s\n", on ? "on" : "off",
                        pv::trim(std::string(list.textAt(now))).c_str());
            std::fflush(stdout);
        });
        return true;
    };
    pv::PhoneAddresses kept = pv::readPhoneAddresses(folder);
    serving.address = kept.find(today.file()).value_or(pv::PhoneAddress{});
    const pv::PhoneServed served = dialogs.phoneBox(serving);
    if (served.address.port == 0 || !dialogs.phoneDialog()) {
        std::fprintf(stderr, "phone_serve: nothing is served\n");
        return 1;
    }
    if (kept.set(today.file(), served.address))
        pv::writePhoneAddresses(folder, kept);
    pv::qt::PhoneDialog& box = *dialogs.phoneDialog();
    box.findChild<QLabel*>(QStringLiteral("PhoneCode"))
        ->pixmap()
        .save(QString::fromLocal8Bit(argv[1]));
    std::printf("address %s\nbytes %zu\nentries %d\n", qPrintable(box.address()),
                serving.page().size(), list.count());
    std::fflush(stdout);

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        dialogs.stopPhone();
        app.quit();
    });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    // The box may be closed: the page stays served until the end.
    app.setQuitOnLastWindowClosed(false);
    app.exec();
    std::printf("closed\n");
    return 0;
}
