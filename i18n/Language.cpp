#include "Language.h"

#include "Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace i18n {

namespace {

// The program's catalogues are embedded under this folder, one per language.
constexpr char kCatalogueFolder[] = ":/i18n";
constexpr char kCataloguePrefix[] = "quorvane_";

struct Catalogues {
    std::unique_ptr<QTranslator> own; // the program's texts
    std::unique_ptr<QTranslator> qt;  // Qt's dialogs and buttons; may stay empty
    QString language;
    bool installed = false;
};

Catalogues& Loaded()
{
    static Catalogues c;
    return c;
}

// The plain C++ parts' texts, from the program's catalogue.
std::string FromCatalogue(const char* context, const char* source)
{
    const Catalogues& c = Loaded();
    if (c.own) {
        const QString t = c.own->translate(context, source);
        if (!t.isEmpty())
            return t.toStdString();
    }
    return source;
}

bool Take(std::unique_ptr<QTranslator> own, const QString& qtLanguage, const QString& name)
{
    Unload();
    Catalogues& c = Loaded();
    c.own = std::move(own);
    c.language = name;
    if (!qtLanguage.isEmpty()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + qtLanguage,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            c.qt = std::move(qt);
    }
    SetTranslator(&FromCatalogue);
    Install();
    return true;
}

// "zh-Hant-TW" -> language "zh", script "Hant", region "TW".
struct LocaleName {
    QString language, script, region;
};

LocaleName Parse(const QString& name)
{
    LocaleName n;
    // An encoding or modifier ("de_DE.UTF-8", "ca_ES@valencia") is no part of the name.
    QString plain = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    plain.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = plain.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return n;
    n.language = parts.front().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            n.script = parts[i];
        else if (n.region.isEmpty())
            n.region = parts[i].toUpper();
    }
    return n;
}

bool IsTraditionalChinese(const LocaleName& n)
{
    return n.language == QLatin1String("zh") &&
           (n.script == QLatin1String("Hant") || n.region == QLatin1String("TW") ||
            n.region == QLatin1String("HK") || n.region == QLatin1String("MO"));
}

// True when every variable the desktop's language is read from says English
// or the C locale (or is not set): the answer is English whatever their
// order, and Qt's locale need not be asked.
bool DesktopSaysEnglish()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        for (const QByteArray& part : value.split(':')) {
            if (!(part.isEmpty() || part == "C" || part == "POSIX" || part.startsWith("C.") ||
                  part == "en" || part.startsWith("en_") || part.startsWith("en-") ||
                  part.startsWith("en.") || part.startsWith("en@")))
                return false;
        }
    }
    return true;
}

} // namespace

QString CataloguePath(const QString& language)
{
    return QString::fromLatin1(kCatalogueFolder) + QLatin1Char('/') +
           QLatin1String(kCataloguePrefix) + language + QStringLiteral(".qm");
}

QStringList AvailableLanguages()
{
    // The build's list (QV_LANGUAGES), the catalogues it embeds: listing
    // the resource folder with a name pattern would cost start-up a
    // millisecond.
    return QStringLiteral(QV_LANGUAGES).split(QLatin1Char(' '));
}

QString ChooseLanguage(const QStringList& uiLanguages)
{
    // The catalogues are looked at only for a language other than English.
    QStringList available;
    bool looked = false;
    for (const QString& wanted : uiLanguages) {
        const LocaleName n = Parse(wanted);
        if (n.language.isEmpty())
            continue;
        // English, or the C locale's "C" and "POSIX": the texts as written.
        if (n.language == QLatin1String("en") || n.language == QLatin1String("c") ||
            n.language == QLatin1String("posix"))
            return {};
        if (!looked) {
            available = AvailableLanguages();
            looked = true;
        }
        if (!n.region.isEmpty() && available.contains(n.language + QLatin1Char('_') + n.region))
            return n.language + QLatin1Char('_') + n.region;
        if (available.contains(n.language))
            return n.language;
        // Another region's catalogue of the same language ("pt" reads
        // Brazilian Portuguese); Simplified Chinese is no catalogue for a
        // reader of Traditional characters.
        if (IsTraditionalChinese(n))
            continue;
        for (const QString& a : available) {
            if (a.section(QLatin1Char('_'), 0, 0) == n.language)
                return a;
        }
    }
    return {};
}

bool LoadLanguage(const QString& language)
{
    if (language.isEmpty()) {
        Unload();
        return false;
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(CataloguePath(language))) {
        Unload();
        return false;
    }
    return Take(std::move(own), language, language);
}

bool LoadDesktopLanguage()
{
    if (DesktopSaysEnglish())
        return false;
    return LoadLanguage(ChooseLanguage(QLocale::system().uiLanguages()));
}

bool LoadCatalogueFile(const QString& qmFile, const QString& qtLanguage)
{
    auto own = std::make_unique<QTranslator>();
    if (!own->load(qmFile)) {
        Unload();
        return false;
    }
    return Take(std::move(own), qtLanguage, QFileInfo(qmFile).completeBaseName());
}

void Install()
{
    Catalogues& c = Loaded();
    if (c.installed || !c.own || !QCoreApplication::instance())
        return;
    // The later one is asked first: the program's own texts before Qt's.
    if (c.qt)
        QCoreApplication::installTranslator(c.qt.get());
    QCoreApplication::installTranslator(c.own.get());
    c.installed = true;
}

void Unload()
{
    Catalogues& c = Loaded();
    SetTranslator(nullptr);
    if (c.installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(c.own.get());
        if (c.qt)
            QCoreApplication::removeTranslator(c.qt.get());
    }
    c = Catalogues{};
}

QString CurrentLanguage()
{
    return Loaded().language;
}

} // namespace i18n
