// The program in the desktop's language.
//
// The language is the first of the desktop's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as QLocale::system().uiLanguages() gives them) that is
// English or has a catalogue; without one, English. In English nothing is
// loaded and every text stays as written. Otherwise the program's catalogue
// (embedded, :/i18n/quorvane_<lang>.qm) and Qt's own for its dialogs and
// buttons (qtbase_<lang>.qm of Qt's translations folder, where installed) are
// loaded.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace i18n {

// The catalogues the program has, by name ("de", "pt_BR", ...), and where
// each is embedded.
QStringList AvailableLanguages();
QString CataloguePath(const QString& language);

// The catalogue for `uiLanguages` (most wanted first, "de-DE" or "de_DE"
// style): empty for English, or when none of them has a catalogue.
QString ChooseLanguage(const QStringList& uiLanguages);

// Loads the catalogues of `language` (a name AvailableLanguages gives), or of
// the desktop's language. May run before the application object exists: the
// plain C++ parts translate from then on, the windows once Install has run.
// False when the language has no catalogue (English: nothing is loaded).
bool LoadLanguage(const QString& language);
bool LoadDesktopLanguage();

// Loads a catalogue from a file (the test pseudo-language), with Qt's own
// catalogue of `qtLanguage` if there is one.
bool LoadCatalogueFile(const QString& qmFile, const QString& qtLanguage = QString());

// Hands the loaded catalogues to the application (once it exists; the
// loaders above do it themselves when it does).
void Install();

// Back to English: the catalogues are removed and freed.
void Unload();

// The name of the loaded language, empty for English.
QString CurrentLanguage();

} // namespace i18n
