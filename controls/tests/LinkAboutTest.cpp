// The hyperlink control, the About box and the program's icons, on real
// widgets (offscreen platform).
#include "GuiTestSupport.h"
#include "RowTag.h"
#include "controls/AboutDlg.h"
#include "controls/Dialog.h"
#include "controls/Link.h"
#include "res/DialogTemplates.h"
#include "res/Icons.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using controls::CAboutDlg;
using controls::CLink;

namespace {

// Expected link colours: kLinkText is the text colour of an idle link, and kHoverText and
// kHoverBack are the text colour and painted background while the mouse is over it. The hover test
// compares these exactly, so they must match the values the link applies.
const QColor kLinkText(50, 50, 200);
const QColor kHoverText(50, 50, 50);
const QColor kHoverBack(180, 190, 220);

// The idle link's background is expected to be the palette's Button colour. It is read from the
// application palette at call time, so it follows whatever palette the offscreen platform
// supplies.
QColor ButtonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

// The tooltip a user resting the mouse on `label` sees, as plain text; empty
// when none shows.
QString ShownTooltip(QLabel* label)
{
    // A tooltip left visible by an earlier call would let the check below pass without this label
    // raising one. So it is hidden first and waited out for up to 5000 ms.
    if (QToolTip::isVisible()) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000))
            ADD_FAILURE() << "an earlier tooltip stays";
    }
    // The help event goes to (2, 2) inside the label, with the global position mapped from that
    // point, as if the mouse rested there. sendEvent delivers it synchronously, so the tooltip
    // state can be read right after.
    const QPoint at(2, 2);
    QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
    QApplication::sendEvent(label, &help);
    if (!QToolTip::isVisible())
        return {};
    // Converting the tooltip through QTextDocumentFragment compares what the user reads rather
    // than its HTML source. This matters for link text that looks like markup, such as
    // "<b>Home</b> &amp;".
    return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
}

// Colour of the label's background as painted, and of its text.
QColor PaintedBackground(QLabel* label)
{
    // Pixel (1, 1) lies just inside the corner, away from the centred text, so it samples the
    // background fill and not glyphs.
    return label->grab().toImage().pixelColor(1, 1);
}
QColor TextColour(QLabel* label)
{
    // The text colour is read from the palette rather than from pixels, because glyph edges are
    // antialiased and give no single colour.
    return label->palette().color(QPalette::WindowText);
}

// Records what the links hand to the URL opener instead of starting a browser.
class OpenerHook {
  public:
    // The hook is global to CLink, so while this object lives every link opens through the
    // recorder. Returning true reports the open as succeeded. The destructor clears the hook for
    // all links, so two recorders alive at once would stop recording when the inner one goes.
    OpenerHook()
    {
        CLink::SetOpenHook([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }
    // Clearing the hook lets later tests, such as the OpenLink one that installs none, reach the
    // real opener again.
    ~OpenerHook() { CLink::SetOpenHook({}); }
    // Copying is disabled because the installed lambda captures this, so a copy would still record
    // into the original object.
    OpenerHook(const OpenerHook&) = delete;
    OpenerHook& operator=(const OpenerHook&) = delete;
    // Every target handed to the opener, in order. Tests compare the whole vector, so one click
    // must give exactly one entry.
    std::vector<std::string> opened;
};

// A shown window with one label, 100 x 20 pixels at (10, 10), to bind a link to.
class LinkTest : public ::testing::Test {
  protected:
    // The window is placed, shown and waited on until exposed, because hover, grab and clicks need
    // a mapped window. With the label at (10, 10) and 100 x 20 in size, label point (50, 10) is on
    // the link and host point (150, 60) is off it.
    void SetUp() override
    {
        m_host = std::make_unique<QWidget>();
        m_host->setGeometry(100, 100, 200, 80);
        label = new QLabel(m_host.get());
        label->setGeometry(10, 10, 100, 20);
        label->setAlignment(Qt::AlignCenter);
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }
    // Tooltips are application-wide, so one left showing would leak into the next test. The host
    // is destroyed here, taking the label with it, while link and hook are still alive.
    void TearDown() override
    {
        QToolTip::hideText();
        m_host.reset();
    }
    // A link bound to the label showing `text`.
    void Bind(const char* text)
    {
        // The text is set before SubclassDlgItem because binding reads the label's text to build
        // both the tooltip and the target, as the tooltip cases check.
        label->setText(QString::fromUtf8(text));
        link.SubclassDlgItem(label);
    }
    QLabel* label = nullptr;
    // Members are destroyed in reverse order, so hook goes before link. Both outlive the label,
    // which TearDown deletes with its host.
    CLink link;
    OpenerHook hook;

  private:
    std::unique_ptr<QWidget> m_host;
};

// --- Tooltip and target taken from the label's text --------------------------------

struct TooltipCase {
    const char* tag;
    const char* text;
    bool tooltipOn; // the tooltip switch before binding
    // What TooltipText() reports after binding, even when the tooltip switch is off and nothing
    // shows.
    const char* tooltip;
    const char* shown; // what hovering shows; empty: no tooltip
};

// Joins the shown-label fixture with the table of cases below.
class LinkTooltipRules : public LinkTest, public ::testing::WithParamInterface<TooltipCase> {};

TEST_P(LinkTooltipRules, BindingTakesTooltipAndTargetFromTheText)
{
    const TooltipCase& c = GetParam();
    // The switch is set before binding, so the binding itself has to honour it.
    link.EnableTooltip(c.tooltipOn);
    Bind(c.text);
    EXPECT_EQ(link.TooltipText(), c.tooltip);
    // The target is the label text unchanged in every case, prefixes and capitals included; only
    // the tooltip strips a prefix.
    EXPECT_EQ(link.Target(), c.text);
    EXPECT_EQ(ShownTooltip(label), QString::fromUtf8(c.shown));
    // A click in the middle of the label must hand the unchanged text to the opener exactly once,
    // whether or not a tooltip shows.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(hook.opened, std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LinkTooltipRules,
    ::testing::Values(
        TooltipCase{"plain_text", "Home page", true, "Go to Home page", "Go to Home page"},
        TooltipCase{"http_prefix", "http://www.quorvane.example/", true,
                    "Go to www.quorvane.example/", "Go to www.quorvane.example/"},
        TooltipCase{"mailto_prefix", "mailto:support@quorvane.example", true,
                    "E-mail support@quorvane.example", "E-mail support@quorvane.example"},
        TooltipCase{"http_in_capitals", "HTTP://www.quorvane.example/", true,
                    "Go to HTTP://www.quorvane.example/", "Go to HTTP://www.quorvane.example/"},
        TooltipCase{"mailto_in_capitals", "MAILTO:support@quorvane.example", true,
                    "Go to MAILTO:support@quorvane.example",
                    "Go to MAILTO:support@quorvane.example"},
        TooltipCase{"shorter_than_prefix", "http:/", true, "Go to http:/", "Go to http:/"},
        TooltipCase{"prefix_only", "mailto:", true, "E-mail ", "E-mail "},
        TooltipCase{"markup_shown_as_text", "<b>Home</b> &amp;", true, "Go to <b>Home</b> &amp;",
                    "Go to <b>Home</b> &amp;"},
        TooltipCase{"tooltip_off", "http://www.quorvane.example/", false,
                    "http://www.quorvane.example/", ""}),
    qvtest::RowTag());

// --- SetLink and SetTooltipText after binding --------------------------------------------

struct SetLinkCase {
    const char* tag;
    const char* target; // may be null
    // What Target() reports afterwards; a null target becomes the empty string.
    const char* expected;
};

class LinkSetLink : public LinkTest, public ::testing::WithParamInterface<SetLinkCase> {};

TEST_P(LinkSetLink, ChangesTheTargetAndKeepsTheTooltip)
{
    const SetLinkCase& c = GetParam();
    Bind("Home page");
    link.SetLink(c.target);
    EXPECT_EQ(link.Target(), c.expected);
    // The tooltip built at binding stays "Go to Home page" although the target now differs, so
    // SetLink must not rebuild it from the new target.
    EXPECT_EQ(link.TooltipText(), "Go to Home page");
    EXPECT_EQ(ShownTooltip(label), QStringLiteral("Go to Home page"));
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(50, 10));
    // Even with a null target the click reaches the opener once, with an empty string.
    EXPECT_EQ(hook.opened, std::vector<std::string>{c.expected});
}

// The rows cover a web address, a mail address and a null pointer, which is expected to become the
// empty target.
INSTANTIATE_TEST_SUITE_P(
    Targets, LinkSetLink,
    ::testing::Values(SetLinkCase{"web_address", "http://www.quorvane.example/",
                                  "http://www.quorvane.example/"},
                      SetLinkCase{"mail_address", "mailto:support@quorvane.example",
                                  "mailto:support@quorvane.example"},
                      SetLinkCase{"null_is_empty", nullptr, ""}),
    qvtest::RowTag());

struct SetTooltipCase {
    const char* tag;
    bool tooltipOn; // the switch before SetTooltipText
    const char* text;
    // Expected TooltipText() and shown tooltip alike; empty means none appears.
    const char* shown;
};

class LinkSetTooltip : public LinkTest, public ::testing::WithParamInterface<SetTooltipCase> {};

TEST_P(LinkSetTooltip, ReplacesTheShownTooltipAndTurnsItOn)
{
    const SetTooltipCase& c = GetParam();
    Bind("Support");
    // Turning the switch off after binding sets up the second row, where SetTooltipText must turn
    // it back on.
    link.EnableTooltip(c.tooltipOn);
    link.SetTooltipText(c.text);
    // The switch is on even for a null text, which gives an empty tooltip; ShownTooltip then
    // returns empty because none becomes visible.
    EXPECT_TRUE(link.TooltipEnabled());
    EXPECT_EQ(link.TooltipText(), c.shown);
    EXPECT_EQ(ShownTooltip(label), QString::fromUtf8(c.shown));
    // Setting the tooltip never touches the target taken from the label text at binding.
    EXPECT_EQ(link.Target(), "Support");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinkSetTooltip,
    ::testing::Values(SetTooltipCase{"replaces_built_text", true, "Send email to support",
                                     "Send email to support"},
                      SetTooltipCase{"turns_tooltip_on", false, "Send email to support",
                                     "Send email to support"},
                      SetTooltipCase{"null_is_empty_and_shows_nothing", true, nullptr, ""}),
    qvtest::RowTag());

// --- Clicks ------------------------------------------------------------------------------

struct ClickCase {
    const char* tag;
    Qt::MouseButton button;
    QPoint release; // where the button is let go (pressed at (50, 10))
    // Whether exactly one open of the web address is expected.
    bool opens;
};

class LinkClick : public LinkTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(LinkClick, LeftButtonReleasedOverTheLinkOpensTheTarget)
{
    const ClickCase& c = GetParam();
    Bind("Home page");
    link.SetLink("http://www.quorvane.example/");
    // Press and release are sent separately so the release point can differ from the press. Only a
    // left-button release over the link opens the target.
    QTest::mousePress(label, c.button, {}, QPoint(50, 10));
    QTest::mouseRelease(label, c.button, {}, c.release);
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{"http://www.quorvane.example/"}
                : std::vector<std::string>{};
    EXPECT_EQ(hook.opened, expected);
}

// (150, 12) lies beyond the label's 100-pixel width, so that release is outside although the press
// was inside. Right and middle buttons released inside must open nothing.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LinkClick,
    ::testing::Values(ClickCase{"left_inside", Qt::LeftButton, QPoint(60, 12), true},
                      ClickCase{"left_released_outside", Qt::LeftButton, QPoint(150, 12), false},
                      ClickCase{"right_inside", Qt::RightButton, QPoint(60, 12), false},
                      ClickCase{"middle_inside", Qt::MiddleButton, QPoint(60, 12), false}),
    qvtest::RowTag());

// From the keyboard: Tab reaches the link, Enter or Space opens it, other keys do not.
struct KeyCase {
    const char* tag;
    Qt::Key key;
    bool opens;
};

class LinkKey : public LinkTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(LinkKey, EnterOrSpaceOnTheFocusedLinkOpensTheTarget)
{
    const KeyCase& c = GetParam();
    Bind("Home page");
    link.SetLink("http://www.quorvane.example/");
    // Tab focus is checked as a precondition. keyClick below is sent straight to the label without
    // moving focus, so this check is what shows the key path can be reached from the keyboard.
    EXPECT_TRUE(label->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(label, c.key);
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{"http://www.quorvane.example/"}
                : std::vector<std::string>{};
    EXPECT_EQ(hook.opened, expected);
}

// Both Return and the keypad's Enter open the link, as does Space. A letter is the row where
// nothing must open.
INSTANTIATE_TEST_SUITE_P(Keys, LinkKey,
                         ::testing::Values(KeyCase{"enter", Qt::Key_Return, true},
                                           KeyCase{"keypad_enter", Qt::Key_Enter, true},
                                           KeyCase{"space", Qt::Key_Space, true},
                                           KeyCase{"letter", Qt::Key_A, false}),
                         qvtest::RowTag());

// Assistive technology sees a link whose action opens it as a click does,
// once the action's call has returned.
TEST_F(LinkTest, AccessibleActionOpensTheTargetAsAClickDoes)
{
    Bind("Home page");
    link.SetLink("http://www.quorvane.example/");
    // The interface is looked up for the label itself. Its Name is expected to be the label text
    // and its Description the tooltip built at binding.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Home page"));
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("Go to Home page"));
    ASSERT_NE(iface->actionInterface(), nullptr);
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press action is expected to only queue the open, so the vector is still empty here.
    // processEvents then runs the queued work and the target arrives.
    EXPECT_TRUE(hook.opened.empty()) << "opened inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(hook.opened, std::vector<std::string>{"http://www.quorvane.example/"});
}

// No OpenerHook is installed here, so the real opening path runs. It must refuse texts without a
// scheme, the empty string included, by returning false.
TEST(LinkOpen, AddressWithoutSchemeIsNotHandedToTheDesktop)
{
    // No hook: the desktop's opener would take a bare text for a file name.
    EXPECT_FALSE(CLink::OpenLink("Home page"));
    EXPECT_FALSE(CLink::OpenLink(""));
}

// --- Hover -------------------------------------------------------------------------------

TEST_F(LinkTest, HoverColoursFollowTheMouseAndTheHandCursorStays)
{
    // Before any mouse move: idle colours, and no hand cursor. WA_SetCursor being unset shows the
    // label has no cursor of its own yet.
    Bind("Home page");
    EXPECT_FALSE(link.IsHover());
    EXPECT_EQ(TextColour(label), kLinkText);
    EXPECT_EQ(PaintedBackground(label), ButtonFace());
    EXPECT_FALSE(link.HasHandCursor());
    EXPECT_FALSE(label->testAttribute(Qt::WA_SetCursor));

    // Onto the link.
    QTest::mouseMove(label, QPoint(50, 10));
    // Hover is noticed asynchronously, so the test waits up to 5000 ms for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.IsHover(); }, 5000));
    EXPECT_EQ(TextColour(label), kHoverText);
    EXPECT_EQ(PaintedBackground(label), kHoverBack);
    // The hand cursor first appears with the hover, set on the label itself.
    EXPECT_TRUE(link.HasHandCursor());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

    // Resting over it: the timer's ticks keep the hover.
    QTest::qWait(350);
    EXPECT_TRUE(link.IsHover());
    EXPECT_EQ(PaintedBackground(label), kHoverBack);

    // Off the link, onto the window around it: back to normal after a tick.
    QTest::mouseMove(label->window(), QPoint(150, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.IsHover(); }, 5000));
    // Leaving restores both the idle text colour and the button-face background.
    EXPECT_EQ(TextColour(label), kLinkText);
    EXPECT_EQ(PaintedBackground(label), ButtonFace());
    // The hand cursor is kept for the life of the link.
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
}

// --- The About box -----------------------------------------------------------------------

struct AboutLinkCase {
    const char* tag;
    // Dialog item id of the label the link is bound to, looked up with Item<QLabel>.
    int id;
    const char* text;
    const char* target;
    const char* tooltip;
};

class AboutLinks : public ::testing::TestWithParam<AboutLinkCase> {};

TEST_P(AboutLinks, CarryTheirTargetsAndTooltips)
{
    const AboutLinkCase& c = GetParam();
    // The hook is installed before the dialog exists, so clicking a link inside it is recorded
    // instead of opening a browser.
    OpenerHook hook;
    CAboutDlg dlg;
    QString text, shown;
    // DoModal blocks, so the checks are queued through AnswerNextModal to run on the dialog once
    // it shows. Results are captured into locals and checked after DoModal returns.
    guitest::AnswerNextModal([&](QWidget* modal) {
        auto* label = qobject_cast<CAboutDlg*>(modal)->Item<QLabel>(c.id);
        text = label->text();
        shown = ShownTooltip(label);
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        // The tooltip raised by ShownTooltip is hidden before closing so it does not outlast the
        // dialog.
        QToolTip::hideText();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), controls::IDOK);
    // Confirms the queued callback really ran on the dialog, so the captured values come from it.
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(shown, QString::fromUtf8(c.tooltip));
    EXPECT_EQ(hook.opened, std::vector<std::string>{c.target});
}

// The support link targets a mail address, but its expected tooltip is not the "E-mail " text
// binding would build. The home page keeps the built "Go to Home page".
INSTANTIATE_TEST_SUITE_P(
    Links, AboutLinks,
    ::testing::Values(AboutLinkCase{"support", controls::IDC_SUPPORT, "Support",
                                    "mailto:support@quorvane.example", "Send email to support"},
                      AboutLinkCase{"home_page", controls::IDC_HOMEPAGE, "Home page",
                                    "http://www.quorvane.example/", "Go to Home page"}),
    qvtest::RowTag());

struct AboutCloseCase {
    const char* tag;
    // Closes the shown dialog in one particular way.
    void (*close)(QWidget* modal);
    // The value DoModal must return for that way.
    int result;
};

class AboutClose : public ::testing::TestWithParam<AboutCloseCase> {};

// No way of closing may open a link, so the recorder must stay empty.
TEST_P(AboutClose, EndsWithTheRightResult)
{
    const AboutCloseCase& c = GetParam();
    OpenerHook hook;
    CAboutDlg dlg;
    guitest::AnswerNextModal([&](QWidget* modal) { c.close(modal); });
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_TRUE(guitest::LastAnswerRan());
    EXPECT_TRUE(hook.opened.empty());
}

// Enter and the OK button end with IDOK; Escape and closing the window end with IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutClose,
    ::testing::Values(
        AboutCloseCase{"enter", [](QWidget* m) { QTest::keyClick(m, Qt::Key_Return); },
                       controls::IDOK},
        AboutCloseCase{"ok_button", [](QWidget* m) { guitest::ClickButton(m, "OK"); },
                       controls::IDOK},
        AboutCloseCase{"escape", [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); },
                       controls::IDCANCEL},
        AboutCloseCase{"close_box", [](QWidget* m) { m->close(); }, controls::IDCANCEL}),
    qvtest::RowTag());

// Collects the caption, every non-empty label text and whether any label carries a picture, then
// closes with Escape.
TEST(AboutBox, ShowsNameVersionMakerAndPicture)
{
    CAboutDlg dlg;
    QString caption;
    QStringList texts;
    bool picture = false;
    guitest::AnswerNextModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        for (QLabel* l : modal->findChildren<QLabel*>()) {
            if (!l->text().isEmpty())
                texts << l->text();
            // A label with a non-null pixmap counts as the picture.
            if (!l->pixmap().isNull())
                picture = true;
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_EQ(caption, QStringLiteral("About Quorvane"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Quorvane Version 1.0")));
    // Exactly one label may mention the maker's name.
    EXPECT_TRUE(texts.filter(QStringLiteral("Brindlecove")).size() == 1);
    EXPECT_TRUE(picture);
}

// --- Icons --------------------------------------------------------------------------------

struct IconCase {
    const char* tag;
    int id;
    // Light unless a row asks for the dark face.
    res::Face face = res::Face::Light;
};

class Icons : public ::testing::TestWithParam<IconCase> {};

TEST_P(Icons, DrawnAtEverySizeOnATransparentGround)
{
    const QIcon icon = res::LoadIconResource(GetParam().id, GetParam().face);
    ASSERT_FALSE(icon.isNull());
    // The windows show them at 16 to 32 pixels with the usual fonts, on normal
    // and double-density screens; the largest picture is 64 pixels.
    const struct {
        // Logical side in pixels.
        int size;
        // Device pixel ratio the pixmap is requested at.
        qreal dpr;
    } shown[] = {{16, 1.0}, {32, 1.0}, {64, 1.0}, {16, 2.0}, {32, 2.0}};
    for (const auto [size, dpr] : shown) {
        SCOPED_TRACE(testing::Message() << size << " px at " << dpr << "x");
        // Each pixmap is requested at a logical size and ratio. It must come back with size times
        // ratio physical pixels; for example 32 at 2.0 gives 64 x 64.
        const QPixmap pm = icon.pixmap(QSize(size, size), dpr);
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        const int px = static_cast<int>(size * dpr);
        ASSERT_EQ(img.size(), QSize(px, px));
        EXPECT_EQ(pm.devicePixelRatio(), dpr);
        // All four corners must be fully transparent, so the icon sits on a transparent ground.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(px - 1, 0), QPoint(0, px - 1), QPoint(px - 1, px - 1)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << corner.x() << "," << corner.y();
        // More than a twentieth of the pixels must be fully opaque, so a blank picture fails. At
        // 16 px that is 256 / 20 = 12 in integer division, so at least 13 of 256 pixels must be
        // opaque.
        int opaque = 0;
        for (int y = 0; y < px; ++y)
            for (int x = 0; x < px; ++x)
                opaque += qAlpha(img.pixel(x, y)) == 255;
        EXPECT_GT(opaque, px * px / 20);
    }
}

// The pins are also checked on the dark face; the other icons only on the light one.
INSTANTIATE_TEST_SUITE_P(
    Ids, Icons,
    ::testing::Values(IconCase{"application", res::IDR_MAINFRAME},
                      IconCase{"pin_unpinned", res::IDI_NOT_TOPMOST},
                      IconCase{"pin_pinned", res::IDI_TOPMOST},
                      IconCase{"pin_unpinned_on_dark", res::IDI_NOT_TOPMOST, res::Face::Dark},
                      IconCase{"pin_pinned_on_dark", res::IDI_TOPMOST, res::Face::Dark},
                      IconCase{"about", res::IDI_ABOUT}),
    qvtest::RowTag());

TEST(IconPins, UnpinnedAndPinnedDiffer)
{
    // The two pin states must differ at each of 16, 32 and 64 pixels.
    for (const int size : {16, 32, 64}) {
        const QImage flat =
            res::LoadIconResource(res::IDI_NOT_TOPMOST).pixmap(QSize(size, size), 1.0).toImage();
        const QImage pinned =
            res::LoadIconResource(res::IDI_TOPMOST).pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_NE(flat, pinned) << size;
    }
}

// On a dark face each pin is the same drawing at every size: the same pixels
// drawn, its black outline white (but for a shade where the larger, smoothed
// pictures blend it with the blue).
TEST(IconPins, OnADarkFaceTheSameDrawingsOutlinedInWhite)
{
    for (const int id : {res::IDI_NOT_TOPMOST, res::IDI_TOPMOST}) {
        const QIcon light = res::LoadIconResource(id, res::Face::Light);
        const QIcon dark = res::LoadIconResource(id, res::Face::Dark);
        // The dark face must offer exactly the sizes of the light one, so the pixel comparison
        // runs over the same pictures.
        ASSERT_EQ(dark.availableSizes(), light.availableSizes()) << id;
        for (const QSize& size : light.availableSizes()) {
            SCOPED_TRACE(testing::Message() << id << " at " << size.width() << " px");
            const QImage l =
                light.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage d =
                dark.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(d.size(), l.size());
            int outline = 0;
            for (int y = 0; y < l.height(); ++y)
                for (int x = 0; x < l.width(); ++x) {
                    // Equal alpha at every pixel means the same pixels are drawn in both faces.
                    ASSERT_EQ(qAlpha(d.pixel(x, y)), qAlpha(l.pixel(x, y))) << x << "," << y;
                    // Opaque pure black in the light face marks the outline. In the dark face each
                    // of red, green and blue there must be at least 0xf0 (240), so near white.
                    if (l.pixel(x, y) == qRgba(0, 0, 0, 255)) {
                        ++outline;
                        EXPECT_GE(std::min({qRed(d.pixel(x, y)), qGreen(d.pixel(x, y)),
                                            qBlue(d.pixel(x, y))}),
                                  0xf0)
                            << x << "," << y;
                    }
                }
            // At least one outline pixel per size, so the whiteness check is never empty.
            EXPECT_GT(outline, 0);
        }
    }
}

// Icons are shown at sizes they have pictures of, so they are never scaled.
struct FitCase {
    const char* tag;
    // Side in pixels the icon may take.
    int room;
    // Side FittingIconSize must choose.
    int side;
};

class IconFitting : public ::testing::TestWithParam<FitCase> {};

// Every icon must give the largest drawn side not above the room, or its smallest side when none
// fits. For example, room 29 gives 24, so each icon has a 24-pixel picture and none between 24 and
// 29. Room 10 gives the smallest, 16, and room 200 the largest, 64.
TEST_P(IconFitting, LargestDrawnSizeThatFits)
{
    for (const int id :
         {res::IDR_MAINFRAME, res::IDI_NOT_TOPMOST, res::IDI_TOPMOST, res::IDI_ABOUT})
        EXPECT_EQ(res::FittingIconSize(res::LoadIconResource(id), GetParam().room), GetParam().side)
            << id;
}

INSTANTIATE_TEST_SUITE_P(Rooms, IconFitting,
                         ::testing::Values(FitCase{"below_smallest", 10, 16},
                                           FitCase{"smallest", 16, 16},
                                           FitCase{"between_sizes", 29, 24},
                                           FitCase{"exact_size", 32, 32},
                                           FitCase{"above_window_sizes", 200, 64}),
                         qvtest::RowTag());

TEST(IconSizes, WindowIconSizesOnlyUpTo64Pixels)
{
    // Every listed size is sent to the display server with each window.
    for (const int id :
         {res::IDR_MAINFRAME, res::IDI_NOT_TOPMOST, res::IDI_TOPMOST, res::IDI_ABOUT}) {
        // Each icon must list at least one size, and none wider than 64 pixels.
        const QList<QSize> sizes = res::LoadIconResource(id).availableSizes();
        EXPECT_FALSE(sizes.isEmpty()) << id;
        for (const QSize& size : sizes)
            EXPECT_LE(size.width(), 64) << id;
    }
}

TEST(IconIds, UnknownIdGivesNoIcon)
{
    // Each of these ids must load as a null icon.
    for (const int id : {0, 101, 129, 135, 138})
        EXPECT_TRUE(res::LoadIconResource(id).isNull()) << id;
}

} // namespace
