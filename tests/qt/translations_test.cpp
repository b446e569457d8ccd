// The program in German and French: the translation installed as main() installs it, read back
// from the window's menus, the core's boxes and a real message box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <set>

#include "output/phone_page.h"
#include "output/print_layout.h"
#include "qt/phone_dialog.h"
#include "qt/qt_help.h"
#include "qt/qt_services.h"
#include "qt/translations.h"
#include "ui/command_ids.h"
#include "window_fixture.h"

namespace pv::qt::test {
namespace {

// Installed before the window's models are made, as main() does, and English again after.
struct InLanguage {
    explicit InLanguage(const char* locale) : language(installTranslations(QLocale(locale))) {}
    ~InLanguage() { installTranslations(QLocale::c()); }
    QString language;
};
struct German : InLanguage {
    German() : InLanguage("de_DE") {}
};

class GermanWindowTest : public German, public WindowTest {};

QStringList menuTitles(QMainWindow& w) {
    QStringList out;
    for (QAction* a : w.menuBar()->actions()) out << a->text();
    return out;
}

QAction* menuAction(QMainWindow& w, const char* name) {
    return w.findChild<QAction*>(QString::fromLatin1(name));
}

TEST_F(GermanWindowTest, MenusStatusAndBoxesAreGermanAndTheCoreGetsWindows1252) {
    ASSERT_EQ(language, QStringLiteral("de"));
    writeCatalogue();
    start();
    EXPECT_EQ(menuTitles(*window),
              (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Artikel"),
                           QStringLiteral("&Rezepte"), QStringLiteral("&Optionen"),
                           QStringLiteral("&Hilfe")}));
    EXPECT_EQ(menuAction(*window, "Menu_Print")->text(), QStringLiteral("Einkaufsliste &drucken"));
    EXPECT_EQ(menuAction(*window, "mu_DataInformation")->text(), QStringLiteral("Daten&übersicht"));
    // The core holds the caption in Windows-1252, as every text of its own.
    EXPECT_EQ(s.screen.menuItem(Command::DataInformation).caption(),
              "Daten&\xFC"
              "bersicht");
    EXPECT_EQ(s.screen.statusBar.panelText("sb_today"),
              "0 Artikel auf der Liste: My Shopping List");

    // A confirmation of the core, and a prompt whose English breaks its lines with CR LF.
    h.dialogs.answer(Answer::No).input("");
    menuAction(*window, "mu_ClearList")->trigger();
    menuAction(*window, "mu_OneTime")->trigger();
    settle();
    ASSERT_EQ(h.dialogs.shown.size(), 2u);
    EXPECT_EQ(h.dialogs.shown[0].box.text, "My Shopping List leeren und neu beginnen?");
    EXPECT_EQ(h.dialogs.shown[0].box.title, "Best\xE4tigen");
    EXPECT_EQ(h.dialogs.shown[1].prompt,
              "Einmaliger Artikel...\r\n\r\n(ein Artikel hat h\xF6"
              "chstens 30 Zeichen)");

    // Printed dates in the language's order.
    EXPECT_EQ(printDate(Date{2026, 3, 7}), "07.03.2026");
}

// The real box: the core's text and Qt's own buttons, both German.
TEST_F(GermanWindowTest, AMessageBoxShowsItsTextAndQtsButtonsInGerman) {
    QtDialogs dialogs;
    QString text;
    QStringList buttons;
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            box->button(QMessageBox::No)->click();
        }
    });
    poll->start();
    const Answer a = dialogs.msgBox({translate("Clipboard", "Copy %1 to the Windows Clipboard?"),
                                     translate("Clipboard", "Copy list to clipboard"),
                                     Buttons::YesNo, Icon::Question, 1});
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(text, QStringLiteral("%1 in die Zwischenablage kopieren?"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

// The help opens in German at its contents and stays German along its links; a page the
// translation lacked would come in English, and English is back once the translation is gone.
TEST_F(GermanWindowTest, TheHelpOpensInGerman) {
    QtHelpEngine help;
    help.contents("");
    ASSERT_NE(help.window(), nullptr);
    QTextBrowser* browser = help.window()->browser();
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/de/contents.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Inhalt"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Das Hauptfenster")));
    EXPECT_EQ(help.window()->windowTitle(), QStringLiteral("Inhalt - Provendle!-Hilfe"));
    help.topic("", 310);
    EXPECT_EQ(browser->source(), QUrl(QStringLiteral("qrc:/help/de/file-menu.html")));
    EXPECT_EQ(browser->documentTitle(), QStringLiteral("Das Menü Datei"));
    help.quit();

    installTranslations(QLocale::c());
    EXPECT_EQ(HelpWindow::pageUrl(QStringLiteral("contents.html")),
              QUrl(QStringLiteral("qrc:/help/contents.html")));
}

// The phone box in German, and the page the phone is served: its words German, its language
// named so, and the core's Windows-1252 come out as UTF-8.
TEST_F(GermanWindowTest, ThePhoneBoxAndThePhonesPageAreGerman) {
    qputenv("PROVENDLE_PHONE_ADDRESS", "127.0.0.1");
    QtDialogs dialogs;
    PhoneServing serving;
    serving.page = [] { return std::string("<p>x</p>"); };
    ASSERT_NE(dialogs.phoneBox(serving).address.port, 0);
    qunsetenv("PROVENDLE_PHONE_ADDRESS");
    PhoneDialog* box = dialogs.phoneDialog();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Liste ans Handy senden"));
    EXPECT_TRUE(box->findChild<QLabel*>(QStringLiteral("PhoneHint"))
                    ->text()
                    .startsWith(QStringLiteral("Testadresse (PROVENDLE_PHONE_ADDRESS): ")));
    QStringList buttons;
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) buttons << b->text();
    EXPECT_EQ(
        buttons,
        (QStringList{QStringLiteral("Adresse kopieren"), QStringLiteral("Neue Adresse"),
                     QStringLiteral("Bereitstellung beenden"), QStringLiteral("Schlie\u00DFen")}));
    dialogs.stopPhone();

    PrintEntry milk;
    milk.item = "Milch";
    milk.special = true;
    const std::string page = phonePageHtml({milk}, {"Liste", "07.03.2026", {"1.0."}});
    for (const char* part :
         {"<html lang=\"de\">", "data-count=\"%1 von %2 gekauft\"", "&#9733; besonders</span>",
          "<footer>Tippen Sie auf einen Eintrag, sobald er im Korb liegt."}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    EXPECT_NE(phoneGonePageHtml().find("nicht mehr ge\xC3\xB6"
                                       "ffnet"),
              std::string::npos);
}

// The Set Amount box: its title, its labels with their keys and the names a screen reader gives
// its two fields, all German.
TEST_F(GermanWindowTest, TheAmountBoxIsGerman) {
    QtDialogs dialogs;
    QString title;
    QStringList labels, names;
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll->stop();
        poll->deleteLater();
        title = box->windowTitle();
        for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
        names << box->findChild<QLineEdit*>()->accessibleName()
              << box->findChild<QComboBox*>()->accessibleName();
        box->reject();
    });
    poll->start();
    EXPECT_FALSE(dialogs.amountBox({"Dairy\xB0 Milk", "2", "l", {"", "l"}}));
    EXPECT_EQ(title, QStringLiteral("Menge angeben"));
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels[0], QString::fromUtf8("Menge von Dairy\xC2\xB0 Milk:"));
    EXPECT_EQ(labels.mid(1, 2),
              (QStringList{QStringLiteral("&Menge:"), QStringLiteral("&Einheit:")}));
    EXPECT_TRUE(labels[3].startsWith(QStringLiteral("Eine Zahl wie 2, 1.5, 1/2 oder 2-3")))
        << labels[3].toStdString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Menge"), QStringLiteral("Einheit")}));
}

// In every translation no two entries of one menu (or two menu titles) share an access key, so
// that each key reaches its command.
TEST(Translations, EveryLanguageKeepsTheAccessKeysOfEachMenuApart) {
    const QStringList languages = translatedLanguages();
    EXPECT_TRUE(languages.contains(QStringLiteral("de")));
    EXPECT_TRUE(languages.contains(QStringLiteral("fr")));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        InLanguage in(language.toLatin1().constData());
        ASSERT_EQ(in.language, language);
        pv::test::Harness h;
        MainWindow window(h.program);
        const auto keysApart = [](const QList<QAction*>& actions) {
            std::set<int> keys;
            for (QAction* a : actions) {
                const int key = QKeySequence::mnemonic(a->text())[0].toCombined();
                if (key == 0)
                    continue;
                EXPECT_TRUE(keys.insert(key).second) << a->text().toStdString();
            }
        };
        keysApart(window.menuBar()->actions());
        for (QAction* title : window.menuBar()->actions()) keysApart(title->menu()->actions());
    }
}

}  // namespace
}  // namespace pv::qt::test
