#include "qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "platform/translate.h"
#include "qt/text_codec.h"

// Outside any namespace, as the resource initialiser is declared globally.
static void initTranslationResources() {
    Q_INIT_RESOURCE(translations);
}

namespace pv::qt {

namespace {

const QString kFolder = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("provendle_");

// The core's texts are Windows-1252, the catalogues' sources UTF-8: the English text is made a
// key the catalogue knows, and the answer goes back to Windows-1252, which German and French fit.
std::string translateCoreText(const char* context, const char* english) {
    const QByteArray key = toQString(english).toUtf8();
    const QString answer = QCoreApplication::translate(context, key.constData());
    return fromQString(answer);
}

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

Installed& installed() {
    static Installed i;
    return i;
}

void removeInstalled() {
    Installed& i = installed();
    setTranslation(nullptr);
    if (i.own)
        QCoreApplication::removeTranslator(i.own.get());
    if (i.qt)
        QCoreApplication::removeTranslator(i.qt.get());
    i.own.reset();
    i.qt.reset();
    i.language.clear();
}

}  // namespace

QString translatedMark(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

QString installedLanguage() {
    return installed().language;
}

QStringList translatedLanguages() {
    static const bool loaded = (initTranslationResources(), true);
    (void)loaded;
    QStringList out;
    for (const QString& f :
         QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
        out << f.mid(kPrefix.size(), f.size() - kPrefix.size() - 3);
    return out;
}

QString installTranslations(const QLocale& locale) {
    removeInstalled();
    const QStringList carried = translatedLanguages();
    // The user's languages in order; the first the program has wins, and English, which needs
    // no translation, wins where it comes first.
    QString language;
    for (const QString& wanted : locale.uiLanguages()) {
        const QString code = QLocale(wanted).name().section(QLatin1Char('_'), 0, 0);
        if (code == QLatin1String("en") || code == QLatin1String("C"))
            return {};
        if (carried.contains(code)) {
            language = code;
            break;
        }
    }
    if (language.isEmpty())
        return {};
    auto own = std::make_unique<QTranslator>();
    if (!own->load(kPrefix + language, kFolder))
        return {};
    // Qt's own texts: the buttons of the boxes, the file dialog, the print dialogs.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.get());
    else
        qt.reset();
    QCoreApplication::installTranslator(own.get());
    installed().own = std::move(own);
    installed().qt = std::move(qt);
    installed().language = language;
    setTranslation(&translateCoreText);
    return language;
}

}  // namespace pv::qt
