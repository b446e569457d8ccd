#pragma once
// The program in the desktop's language: its own translation (built into the program from the
// .ts sources of translations/) and Qt's for the standard dialogs and buttons, with the core's
// texts answered through the same translator.

#include <QLocale>
#include <QString>

namespace pv::qt {

// Loads the translations for `locale`'s languages, in the user's order of preference (LANGUAGE,
// then LC_ALL, LC_MESSAGES and LANG, as QLocale::system() reads them). English, or a language
// the program has no translation for, installs nothing: every text stays as written. Returns
// the language installed ("de", "fr"), or an empty string. Call it once the application object
// exists and before any window or Program is made; a second call replaces the first.
QString installTranslations(const QLocale& locale = QLocale::system());

// A text marked with QT_TR_NOOP or QT_TRANSLATE_NOOP where it is written, in the user's
// language; named apart from tr() so that the check of the marks knows it was marked there.
QString translatedMark(const char* context, const char* text);

// The languages the program carries a translation of, as "de", "fr", ...
QStringList translatedLanguages();

// The language installTranslations() installed last ("de", "fr"), or an empty string while
// every text is English.
QString installedLanguage();

}  // namespace pv::qt
