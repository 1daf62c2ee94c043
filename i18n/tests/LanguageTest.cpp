// The calculator in every language: which catalogue the desktop's languages
// choose; every window (and every message box) built in each language, and in
// the test pseudo-language, with every text translated and none cut off,
// covered or touching its neighbour; and the files, the report and the
// figures the same bytes whatever the language.
#include "i18n/Language.h"
#include "RowTag.h"
#include "app/tests/CalcWindowTest.h"
#include "calc/Trade.h"
#include "controls/DialogUnits.h"
#include "controls/MessageBox.h"
#include "controls/WindowSystem.h"
#include "i18n/Text.h"
#include "res/DialogTemplates.h"
#include "storage/FileErrors.h"
#include "storage/Report.h"
#include "templates/TemplateList.h"
#include "templates/TemplateSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtMath>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace {

// --- Which catalogue ---------------------------------------------------------------

struct ChoiceCase {
    const char* tag;
    QStringList uiLanguages; // most wanted first
    const char* chosen;      // "" for English
};

const ChoiceCase kChoices[] = {
    {"german", {"de"}, "de"},
    {"german_of_austria", {"de-AT", "de"}, "de"},
    {"posix_name_with_encoding", {"ja_JP.UTF-8"}, "ja"},
    {"brazilian", {"pt-BR"}, "pt_BR"},
    {"portuguese_reads_brazilian", {"pt-PT"}, "pt_BR"},
    {"simplified_chinese", {"zh-Hans-CN"}, "zh_CN"},
    {"traditional_chinese_is_not_simplified", {"zh-Hant-TW", "zh-TW"}, ""},
    {"english_first_wins", {"en-US", "de"}, ""},
    {"first_with_a_catalogue", {"nl-NL", "nl", "fr-FR"}, "fr"},
    {"turkish", {"tr-TR"}, "tr"},
    {"c_locale", {"C"}, ""},
    {"none", {}, ""},
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FirstWantedLanguageWithACatalogueOrEnglish)
{
    EXPECT_EQ(i18n::ChooseLanguage(GetParam().uiLanguages).toStdString(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(Choice, LanguageChoice, ::testing::ValuesIn(kChoices), qvtest::RowTag());

TEST(Catalogues, EveryLanguageIsEmbedded)
{
    const QStringList expected = {"de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "tr", "zh_CN"};
    QStringList available = i18n::AvailableLanguages();
    available.sort();
    EXPECT_EQ(available, expected);
    for (const QString& language : available)
        EXPECT_TRUE(QFile::exists(i18n::CataloguePath(language))) << language.toStdString();
}

struct ArgCase {
    const char* tag;
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

const ArgCase kArgs[] = {
    {"in_order", "%1: %2", {"a", "b"}, "a: b"},
    {"reordered", "%2 (%1)", {"a", "b"}, "b (a)"},
    {"replacement_not_searched_again", "%1 and %2", {"%2", "x"}, "%2 and x"},
    {"unknown_number_stays", "%3 %", {"a"}, "%3 %"},
};

class ArgTest : public ::testing::TestWithParam<ArgCase> {};

TEST_P(ArgTest, FillsNumberedPlacesInOnePass)
{
    const ArgCase& c = GetParam();
    std::vector<std::string_view> views(c.args.begin(), c.args.end());
    std::string text;
    switch (views.size()) {
    case 1: text = i18n::Arg(c.pattern, {views[0]}); break;
    default: text = i18n::Arg(c.pattern, {views[0], views[1]}); break;
    }
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Arg, ArgTest, ::testing::ValuesIn(kArgs), qvtest::RowTag());

// --- Languages and the fonts their desktops use ---------------------------------

struct Language {
    const char* tag;
    const char* name; // catalogue, or "pseudo"
    const char* family;
    qreal points;
};

// Each language in the fonts the tests install: Latin and Cyrillic scripts in
// a wide face (DejaVu Sans) and a narrow one (Liberation Sans), Japanese and
// Chinese in Noto Sans CJK, and in a Latin face that leaves them to it.
// clang-format off
const Language kLanguages[] = {
    {"de", "de", "DejaVu Sans", 9},
    {"de_liberation", "de", "Liberation Sans", 10},
    {"fr", "fr", "DejaVu Sans", 9},
    {"fr_liberation", "fr", "Liberation Sans", 10},
    {"es", "es", "DejaVu Sans", 9},
    {"es_liberation", "es", "Liberation Sans", 10},
    {"it", "it", "DejaVu Sans", 9},
    {"it_liberation", "it", "Liberation Sans", 10},
    {"pt_BR", "pt_BR", "DejaVu Sans", 9},
    {"pt_BR_liberation", "pt_BR", "Liberation Sans", 10},
    {"ru", "ru", "DejaVu Sans", 9},
    {"ru_liberation", "ru", "Liberation Sans", 10},
    {"pl", "pl", "DejaVu Sans", 9},
    {"pl_liberation", "pl", "Liberation Sans", 10},
    {"tr", "tr", "DejaVu Sans", 9},
    {"tr_liberation", "tr", "Liberation Sans", 10},
    {"ja", "ja", "Noto Sans CJK JP", 10},
    {"zh_CN", "zh_CN", "Noto Sans CJK SC", 10},
    // A desktop whose font has no Japanese or Chinese letters: they come from
    // Noto Sans CJK, beside the font's own Latin letters and figures.
    {"ja_latin_font", "ja", "DejaVu Sans", 9},
    {"zh_CN_latin_font", "zh_CN", "Liberation Sans", 10},
    {"pseudo", "pseudo", "DejaVu Sans", 9},
    {"pseudo_liberation", "pseudo", "Liberation Sans", 10},
};
// clang-format on

void PrintTo(const Language& l, std::ostream* os)
{
    *os << l.tag;
}

bool IsPseudo(const Language& l)
{
    return QLatin1String(l.name) == QLatin1String("pseudo");
}

bool Load(const Language& l)
{
    return IsPseudo(l) ? i18n::LoadCatalogueFile(QStringLiteral(QV_PSEUDO_QM))
                       : i18n::LoadLanguage(QString::fromLatin1(l.name));
}

// The texts a catalogue keeps as they are in English ("Stop Loss", "OK").
QSet<QString> KeptInEnglish(const char* language)
{
    QSet<QString> kept;
    QFile f(QStringLiteral(QV_CATALOGUE_DIR "/quorvane_%1.ts").arg(QLatin1String(language)));
    if (!f.open(QIODevice::ReadOnly))
        return kept;
    QXmlStreamReader xml(&f);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(source);
    }
    return kept;
}

bool HasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// --- The texts a window shows or says --------------------------------------------

struct Shown {
    QString where;
    QString text;
};

void Add(std::vector<Shown>& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty())
        texts.push_back({where, text});
}

// Every text of `window`: its title, and of each of its widgets the caption,
// tooltip and accessible name and description; of the template list, its
// fixed last item (the other items are the trader's template names). The
// fields' contents are figures and data, not texts of the program.
std::vector<Shown> TextsOf(QWidget* window)
{
    std::vector<Shown> texts;
    Add(texts, QStringLiteral("title"), window->windowTitle());
    Add(texts, QStringLiteral("name"), window->accessibleName());
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->isWindow() && w->isHidden())
            continue;
        const QString where =
            w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
        if (auto* l = qobject_cast<QLabel*>(w))
            Add(texts, where + QStringLiteral(" text"), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            Add(texts, where + QStringLiteral(" text"), b->text());
        if (auto* c = qobject_cast<QComboBox*>(w); c && w->objectName() == QLatin1String("1023"))
            Add(texts, where + QStringLiteral(" last item"), c->itemText(c->count() - 1));
        Add(texts, where + QStringLiteral(" tooltip"), w->toolTip());
        Add(texts, where + QStringLiteral(" name"), w->accessibleName());
        Add(texts, where + QStringLiteral(" description"), w->accessibleDescription());
    }
    return texts;
}

// Every text is the language's: marked at both ends in the pseudo-language;
// in a language, different from the English text of the same place, unless
// the catalogue keeps that text in English on purpose.
void ExpectTranslated(const std::vector<Shown>& shown, const std::vector<Shown>& english,
                      const Language& l, const QSet<QString>& kept)
{
    ASSERT_EQ(shown.size(), english.size()) << "the windows differ in " << l.tag;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QString& t = shown[i].text;
        if (!HasLetters(english[i].text))
            continue;
        if (IsPseudo(l)) {
            EXPECT_TRUE(t.startsWith(QStringLiteral("«")) && t.endsWith(QStringLiteral("»")))
                << shown[i].where.toStdString() << ": \"" << t.toStdString()
                << "\" is not translated";
        } else if (t == english[i].text) {
            EXPECT_TRUE(kept.contains(t)) << l.tag << " " << shown[i].where.toStdString() << ": \""
                                          << t.toStdString() << "\" still in English";
        }
    }
}

// The texts of the menu a right click on the template list opens.
std::vector<Shown> TemplateMenuTexts(QComboBox* combo)
{
    std::vector<Shown> texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts, &timer]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        timer.stop();
        for (const QAction* a : menu->actions())
            Add(texts, QStringLiteral("template menu"), a->text());
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    timer.start();
    QTest::mouseClick(combo, Qt::RightButton, {}, combo->rect().center());
    (void)QTest::qWaitFor([&texts]() { return !texts.empty(); }, 2000);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return texts;
}

// --- Laid out right ----------------------------------------------------------------

// The room a button leaves its caption, two pixels of air on either side.
int CaptionRoom(const QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    if (b->autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 4;
}

// The height of a text's line as it is drawn, the faces that stand in for
// letters its font lacks included.
int LaidOutHeight(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    return qCeil(line.height());
}

// The air drawn between a label's text and the nearest widget to its right
// on its rows, in device pixels; -1 when there is none.
int AirRightOf(const QLabel* label, const QImage& picture)
{
    const QWidget* parent = label->parentWidget();
    const QRect r = label->geometry();
    const QWidget* next = nullptr;
    for (const QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = w->geometry();
        if (w != label && !w->isWindow() && w->isVisible() && g.left() > r.left() &&
            g.top() <= r.bottom() && g.bottom() >= r.top() && (!next || g.left() < next->x()))
            next = w;
    }
    if (!next)
        return -1;
    const qreal dpr = picture.devicePixelRatio();
    const QRgb background = parent->palette().color(QPalette::Window).rgb();
    const int end = qRound(next->x() * dpr);
    int ink = qRound(r.left() * dpr) - 1;
    for (int y = qRound(r.top() * dpr); y < qRound((r.bottom() + 1) * dpr); ++y)
        for (int x = ink + 1; x < end && x < picture.width(); ++x)
            if (picture.pixel(x, y) != background)
                ink = x;
    return end - ink - 1;
}

// The captions of a window's labels and buttons, in the order of its widgets
// (the same in every language); empty for other widgets.
std::vector<QString> CaptionsOf(QWidget* window)
{
    std::vector<QString> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            captions.push_back(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            captions.push_back(b->text());
        else
            captions.emplace_back();
    }
    return captions;
}

// The places where the English caption already takes most of its room: the
// pseudo-language's 40 % more does not fit there even in the smaller size,
// and a translation must be as short (see the glossaries). Anywhere else the
// pseudo-language must fit, as every language must everywhere.
const QSet<QString> kTightInEnglish = {
    // The calculator's mode buttons, Clear and Save.
    "Open Pos", "Stop Loss", "Take Profit", "Leverage", "Universal Mode", "Clear", "Save",
    // The panel's and the template dialogs' labels.
    "Coefficient:", "Commission:", "Profit pips:", "  Profit / Loss:", "Pips coeff.:",
    "Pips coeff:", "Size of lot:", "Leverage:",
    // Version calculate, and the About box's links.
    "Profit version", "Loss version", "Support", "Home page"};

// No text of the dialog is cut off or drawn below the readable floor (three
// quarters of the dialog font), no label touches the control after it, and
// no control covers another or leaves the window. `english` holds the
// window's captions in English (CaptionsOf); in the pseudo-language a text
// may be cut where the English one is tight already (kTightInEnglish).
// `templateId` is the template the dialog was built from.
void ExpectLaidOut(controls::CDialog& dlg, int templateId, const char* language,
                   const std::vector<QString>& english, bool pseudo)
{
    const QList<QWidget*> all = dlg.findChildren<QWidget*>();
    const auto mayBeCut = [&](const QWidget* w) {
        const qsizetype i = all.indexOf(const_cast<QWidget*>(w));
        return pseudo && i >= 0 && static_cast<std::size_t>(i) < english.size() &&
               kTightInEnglish.contains(english[static_cast<std::size_t>(i)]);
    };
    const std::string where = std::string(language) + " " + dlg.objectName().toStdString();
    const qreal floor = dlg.font().pointSizeF() * 0.75 - 0.01;
    const QImage picture = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int air = qRound(dlg.Units().X(2) * picture.devicePixelRatio());
    for (const QLabel* l : dlg.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->text().isEmpty() || !l->isVisible())
            continue;
        const std::string text = where + ": " + l->text().toStdString();
        const QFontMetricsF fm(l->font());
        if (!mayBeCut(l)) {
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->width() + 0.01) << text;
        }
        EXPECT_LE(LaidOutHeight(l->text(), l->font()), l->height()) << text;
        EXPECT_GE(l->font().pointSizeF(), floor) << text;
        EXPECT_TRUE(dlg.rect().contains(l->geometry())) << text;
        const int drawn = AirRightOf(l, picture);
        EXPECT_TRUE(drawn < 0 || drawn >= air) << text << ": " << drawn << " device pixels of air";
    }
    for (const QPushButton* b : dlg.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->text().isEmpty() || !b->isVisible())
            continue;
        QString caption = b->text();
        caption.remove(QLatin1Char('&'));
        const std::string text = where + ": " + caption.toStdString();
        const QFontMetricsF fm(b->font());
        if (!mayBeCut(b)) {
            EXPECT_LE(fm.horizontalAdvance(caption), CaptionRoom(b)) << text;
        }
        EXPECT_LE(fm.height(), b->height()) << text;
        EXPECT_GE(b->font().pointSizeF(), floor) << text;
    }
    std::vector<const QWidget*> placed;
    for (const res::ControlTemplate& ct : res::GetDialogTemplate(templateId).controls)
        if (ct.id != res::IDC_STATIC)
            placed.push_back(dlg.GetDlgItem(ct.id));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(dlg.rect().contains(placed[i]->geometry()))
            << where << ": " << placed[i]->objectName().toStdString();
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed[i]->geometry().intersects(placed[j]->geometry()))
                << where << ": " << placed[i]->objectName().toStdString() << " "
                << placed[j]->objectName().toStdString();
    }
}

// A message box shows its whole text and title, on the screen, its buttons'
// captions whole. Prose wraps to fit the screen; the report's columns (the
// same text in every language) are as tall as the report is.
void ExpectBoxLaidOut(QMessageBox* box, const char* language, bool prose = true)
{
    const std::string where = std::string(language) + " box " + box->windowTitle().toStdString();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    if (label->wordWrap())
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where;
    else
        EXPECT_LE(label->sizeHint().width(), label->width()) << where;
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().width(), screen.width()) << where;
    if (prose) {
        EXPECT_LE(box->frameGeometry().height(), screen.height()) << where;
    }
    for (const QAbstractButton* b : box->buttons()) {
        const QFontMetricsF fm(b->font());
        EXPECT_LE(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))), b->width() - 4)
            << where << ": " << b->text().toStdString();
    }
}

// --- The windows in every language ---------------------------------------------------

class Languages : public apptest::CalcWindowTest, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override
    {
        apptest::CalcWindowTest::SetUp();
        m_desktopFont = QApplication::font();
        QFont font(QString::fromLatin1(GetParam().family));
        font.setPointSizeF(GetParam().points);
        ASSERT_EQ(QFontInfo(font).family(), QString::fromLatin1(GetParam().family))
            << "font not installed (scripts/install-deps.sh installs it)";
        QApplication::setFont(font);
    }
    void TearDown() override
    {
        i18n::Unload();
        QApplication::setFont(m_desktopFont);
        apptest::CalcWindowTest::TearDown();
        controls::ResetDesktopForTesting();
    }
    // The texts and captions of a dialog built from its template, in the
    // language loaded now; laid out as `english` says it must be, when given.
    static std::pair<std::vector<Shown>, std::vector<QString>>
    FixedDialogTexts(const apptest::FixedWindowCase& w, const std::vector<QString>* english)
    {
        std::unique_ptr<controls::CDialog> dlg = apptest::MakeFixedDialog(w.templateId, nullptr);
        if (!dlg)
            return {};
        dlg->Create();
        dlg->show();
        if (english) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
            ExpectLaidOut(*dlg, w.templateId, GetParam().tag, *english, IsPseudo(GetParam()));
        }
        return {TextsOf(dlg.get()), CaptionsOf(dlg.get())};
    }
    QFont m_desktopFont;
};

TEST_P(Languages, EveryWindowIsTranslatedAndLaidOut)
{
    const Language& l = GetParam();
    const QSet<QString> kept = KeptInEnglish(l.name);
    // The calculator and its panel, open.
    Start();
    if (Panel().isHidden())
        Click(calc::IDC_MORE);
    const std::vector<Shown> englishMain = TextsOf(&Dlg());
    const std::vector<Shown> englishPanel = TextsOf(&Panel());
    const std::vector<QString> mainCaptions = CaptionsOf(&Dlg());
    const std::vector<QString> panelCaptions = CaptionsOf(&Panel());
    const std::vector<Shown> englishMenu = TemplateMenuTexts(TemplateList());
    ASSERT_FALSE(englishMenu.empty());
    m_dlg.reset();
    ASSERT_TRUE(Load(l));
    Start();
    if (Panel().isHidden())
        Click(calc::IDC_MORE);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel()));
    ExpectTranslated(TemplateMenuTexts(TemplateList()), englishMenu, l, kept);
    ExpectTranslated(TextsOf(&Dlg()), englishMain, l, kept);
    ExpectTranslated(TextsOf(&Panel()), englishPanel, l, kept);
    ExpectLaidOut(Dlg(), res::IDD_CALCULATOR, l.tag, mainCaptions, IsPseudo(l));
    ExpectLaidOut(Panel(), res::IDD_SETTING, l.tag, panelCaptions, IsPseudo(l));
    // Version calculate, Edit Template, New Template, About.
    for (const apptest::FixedWindowCase& w : apptest::kFixedWindows) {
        if (w.templateId == res::IDD_CALCULATOR)
            continue;
        i18n::Unload();
        const auto [english, captions] = FixedDialogTexts(w, nullptr);
        ASSERT_TRUE(Load(l));
        ExpectTranslated(FixedDialogTexts(w, &captions).first, english, l, kept);
    }
}

// Where the desktop neither places the windows, nor keeps one on top, nor
// draws their captions (Wayland without XWayland): the caption bar the
// windows draw, its buttons, and "Top" saying why it is off, in the language.
TEST_P(Languages, OwnCaptionsAndTopOffAreTranslated)
{
    const Language& l = GetParam();
    const QSet<QString> kept = KeptInEnglish(l.name);
    controls::SetDesktopForTesting({false, false, false});
    Start();
    if (Panel().isHidden())
        Click(calc::IDC_MORE);
    const std::vector<Shown> english = TextsOf(&Dlg());
    const std::vector<QString> mainCaptions = CaptionsOf(&Dlg());
    const std::vector<QString> panelCaptions = CaptionsOf(&Panel());
    m_dlg.reset();
    ASSERT_TRUE(Load(l));
    Start();
    if (Panel().isHidden())
        Click(calc::IDC_MORE);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg()));
    ASSERT_NE(Dlg().findChild<QWidget*>(QStringLiteral("caption")), nullptr);
    ExpectTranslated(TextsOf(&Dlg()), english, l, kept);
    ExpectLaidOut(Dlg(), res::IDD_CALCULATOR, l.tag, mainCaptions, IsPseudo(l));
    ExpectLaidOut(Panel(), res::IDD_SETTING, l.tag, panelCaptions, IsPseudo(l));
}

// The message boxes the calculator shows, each with its English text.
struct Box {
    const char* tag;
    std::string text;
    std::string caption;
};

std::vector<Box> MessageBoxes(const std::string& path)
{
    using calc::DirectionError;
    std::vector<Box> boxes;
    for (DirectionError e : {DirectionError::TakeProfitNotAbove, DirectionError::TakeProfitNotBelow,
                             DirectionError::StopLossNotBelow, DirectionError::StopLossNotAbove})
        boxes.push_back({"direction", i18n::Tr("CalcCore", calc::DirectionErrorText(e)),
                         i18n::Tr("CalcCore", calc::DirectionErrorCaption(e))});
    const std::string calculator = QV_TR("Calculator", "Calculator");
    tmpl::CloseReport changed;
    changed.backupPath = path + ".bak";
    changed.changedElsewhere = true;
    boxes.push_back({"changed_elsewhere", tmpl::CloseNotice(path, changed), calculator});
    tmpl::CloseReport kept;
    kept.backupPath = path + ".bak";
    kept.saved = false;
    kept.error = path + ": " + QV_TR("FileIo", "cannot write") + ": No space left on device";
    boxes.push_back({"kept_not_saved", tmpl::CloseNotice(path, kept), calculator});
    // Templates a close could not save, kept in a file of their own: here
    // because another calculator held the save's lock too long.
    tmpl::CloseReport unsaved;
    unsaved.saved = false;
    unsaved.unsavedPath = path + ".unsaved";
    unsaved.error = storage::LockWaitText(path, std::chrono::seconds(10));
    boxes.push_back({"unsaved_kept", tmpl::CloseNotice(path, unsaved), calculator});
    // A first run that could not create the template file.
    tmpl::TemplateSession notCreated;
    notCreated.status = tmpl::LoadStatus::CreateFailed;
    notCreated.createError = path + ": " + QV_TR("FileIo", "cannot create") + ": Permission denied";
    boxes.push_back({"not_created", tmpl::StartupNotice(path, notCreated), calculator});
    boxes.push_back(
        {"save_failed",
         i18n::Arg(QV_TR("Calculator", "The report could not be saved to %1: %2"),
                   {path, i18n::Arg(QV_TR("FileIo", "the folder %1 does not exist"), {"/x"})}),
         QV_TR("Calculator", "Save info")});
    return boxes;
}

TEST_P(Languages, EveryMessageBoxIsTranslatedAndWhole)
{
    const Language& l = GetParam();
    const QSet<QString> kept = KeptInEnglish(l.name);
    const std::string path = apptest::DataPath("template.dat");
    const std::vector<Box> english = MessageBoxes(path);
    // A template file with a zero byte between its lines is named at start-up.
    std::string unusable = "EURUSD|1|1|1|1|1|1|1|1|1|1|\r\n";
    unusable += '\0';
    unusable += "\r\nEURCHF|1|1|1|1|1|1|1|1|1|1|\r\n";
    apptest::WriteBytes(path, unusable);
    tmpl::TemplateList scratch;
    const std::string englishStartup =
        tmpl::StartupNotice(path, tmpl::LoadTemplatesForSession(path, scratch));
    ASSERT_FALSE(englishStartup.empty());
    ASSERT_TRUE(Load(l));
    const std::vector<Box> boxes = MessageBoxes(path);
    ASSERT_EQ(boxes.size(), english.size());
    const auto check = [&l, &kept](QWidget* modal, const std::string& englishText,
                                   const std::string& englishCaption) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ExpectBoxLaidOut(box, l.tag);
        ExpectTranslated(
            {{QStringLiteral("title"), box->windowTitle()}, {QStringLiteral("text"), box->text()}},
            {{QStringLiteral("title"), QString::fromStdString(englishCaption)},
             {QStringLiteral("text"), QString::fromStdString(englishText)}},
            l, kept);
        box->button(QMessageBox::Ok)->click();
    };
    guitest::AnswerNextModal([&](QWidget* modal) { check(modal, englishStartup, "Calculator"); });
    Start();
    EXPECT_TRUE(guitest::LastAnswerRan());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        guitest::AnswerNextModal(
            [&, i](QWidget* modal) { check(modal, english[i].text, english[i].caption); });
        controls::MessageBox(&Dlg(), boxes[i].text, boxes[i].caption, controls::MsgButtons::Ok);
        EXPECT_TRUE(guitest::LastAnswerRan()) << boxes[i].tag;
    }
    // "Save info": the report itself is a file format and stays in English;
    // the title is the language's, and so are Qt's buttons.
    guitest::AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ExpectBoxLaidOut(box, l.tag, false);
        ExpectTranslated({{QStringLiteral("title"), box->windowTitle()}},
                         {{QStringLiteral("title"), QStringLiteral("Save info")}}, l, kept);
        if (!IsPseudo(l)) {
            EXPECT_NE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"))
                << "Qt's own catalogue is not loaded";
        }
        box->button(QMessageBox::Cancel)->click();
    });
    Click(calc::IDC_SAVE);
    EXPECT_TRUE(guitest::LastAnswerRan());
}

// What the calculator tells a screen reader unasked: ">>" opening and closing
// the panel, and a press of "Result" that changed no figure.
TEST_P(Languages, AnnouncementsAreTranslated)
{
    const Language& l = GetParam();
    const QSet<QString> kept = KeptInEnglish(l.name);
    const auto announcements = [this]() {
        std::vector<Shown> said;
        Start();
        for (int i = 0; i < 2; ++i) {
            Button(calc::IDC_MORE)->click();
            Add(said, QStringLiteral(">> press"), Dlg().LastAnnouncement());
        }
        Edit(calc::IDC_OPENPOS)->setText(QStringLiteral("1.08450"));
        Edit(calc::IDC_STOPLOSS)->setText(QStringLiteral("1.08334"));
        Edit(calc::IDC_TAKEPROFIT)->setText(QStringLiteral("1.08780"));
        Button(calc::IDC_RESULT)->click();
        Add(said, QStringLiteral("Result, the same figures"), Dlg().LastAnnouncement());
        m_dlg.reset();
        return said;
    };
    const std::vector<Shown> english = announcements();
    ASSERT_EQ(english.size(), 3U);
    ASSERT_TRUE(Load(l));
    ExpectTranslated(announcements(), english, l, kept);
}

INSTANTIATE_TEST_SUITE_P(Languages, Languages, ::testing::ValuesIn(kLanguages), qvtest::RowTag());

// --- The same bytes in every language ---------------------------------------------

struct Outcome {
    std::map<std::string, std::string> fields; // every figure field after "Result"
    std::string report;                        // the date masked
    std::map<std::string, std::string> files;  // the data folder after the close
};

class SameBytes : public apptest::CalcWindowTest,
                  public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override
    {
        i18n::Unload();
        apptest::CalcWindowTest::TearDown();
    }
    // A first run: an open price typed, "Result", the report previewed, the close box.
    Outcome Run()
    {
        guitest::ClearDataHome();
        Outcome o;
        Start();
        Type(calc::IDC_OPENPOS, QStringLiteral("1.08450"));
        Click(calc::IDC_RESULT);
        for (int id : storage::kReportLeftIds)
            o.fields[std::to_string(id)] = Text(id);
        for (int id : storage::kReportRightIds)
            o.fields[std::to_string(id)] = Text(id);
        guitest::AnswerNextModal([&o](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            o.report = box->text().toStdString();
            box->button(QMessageBox::Cancel)->click();
        });
        Click(calc::IDC_SAVE);
        static const QRegularExpression date(QStringLiteral(
            "[A-Za-z]+,\r\n date: \\d\\d\\.\\d\\d\\.\\d{4} time: \\d\\d:\\d\\d:\\d\\d "));
        EXPECT_TRUE(date.match(QString::fromStdString(o.report)).hasMatch()) << o.report;
        o.report =
            QString::fromStdString(o.report).replace(date, QStringLiteral("<date>")).toStdString();
        CloseBox();
        for (const std::string& name : apptest::DataFolderEntries())
            o.files[name] = apptest::ReadBytes(apptest::DataPath(name)).value_or("<unreadable>");
        return o;
    }
};

TEST_P(SameBytes, ReportFilesAndFiguresAreTheSameAsInEnglish)
{
    const Outcome english = Run();
    ASSERT_FALSE(english.files.empty());
    ASSERT_TRUE(std::string(GetParam()) == "pseudo"
                    ? i18n::LoadCatalogueFile(QStringLiteral(QV_PSEUDO_QM))
                    : i18n::LoadLanguage(QString::fromLatin1(GetParam())));
    const Outcome translated = Run();
    EXPECT_EQ(translated.fields, english.fields);
    EXPECT_EQ(translated.report, english.report);
    EXPECT_EQ(translated.files, english.files);
}

INSTANTIATE_TEST_SUITE_P(Languages, SameBytes,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "ru", "pl", "tr", "ja",
                                           "zh_CN", "pseudo"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param);
                         });

} // namespace
