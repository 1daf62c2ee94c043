#include "CalculatorDlg.h"

#include "SaveDialog.h"
#include "Setting.h"
#include "StartupPhases.h"
#include "Variant.h"

#include "controls/AboutDlg.h"
#include "controls/DialogUnits.h"
#include "controls/MessageBox.h"
#include "controls/PushLike.h"
#include "controls/Utf8.h"
#include "controls/WindowSystem.h"
#include "controls/accessible/AccessibleButton.h"
#include "i18n/Text.h"
#include "res/DialogTemplates.h"
#include "res/Icons.h"
#include "storage/DataFiles.h"
#include "storage/FileReplace.h"
#include "storage/Report.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace app {

using namespace calc;

namespace {

constexpr const char* kEditTemplateItem = QT_TRANSLATE_NOOP("Calculator", "Edit template...");
// The first of the panel's fields in its tab order.
constexpr int kPanelFirstField = IDC_COEFFICIENT;
constexpr const char* kTopUnavailable =
    QT_TRANSLATE_NOOP("Calculator", "Always on top is not available on this desktop");

// Tooltips, in the order the tools are registered. The edit fields and the
// panel have none.
constexpr const char* kToolTipContext = "CalculatorToolTips";
struct ToolTip {
    int id;
    const char* text;
};
constexpr ToolTip kToolTips[] = {
    {IDC_MODE_UNIVERSAL, QT_TRANSLATE_NOOP("CalculatorToolTips", "Smart calculate mode")},
    {IDC_MODE_OPENPOS, QT_TRANSLATE_NOOP("CalculatorToolTips", "Open position")},
    {IDC_MODE_STOPLOSS, QT_TRANSLATE_NOOP("CalculatorToolTips", "Stop Loss")},
    {IDC_MODE_TAKEPROFIT, QT_TRANSLATE_NOOP("CalculatorToolTips", "Take Profit")},
    {IDC_MODE_LOTS, QT_TRANSLATE_NOOP("CalculatorToolTips", "Quantity lots")},
    {IDC_MODE_LEVERAGE, QT_TRANSLATE_NOOP("CalculatorToolTips", "Leverage")},
    {IDC_MODE_LOSS, QT_TRANSLATE_NOOP("CalculatorToolTips", "Loss")},
    {IDC_MODE_PROFIT, QT_TRANSLATE_NOOP("CalculatorToolTips", "Profit")},
    {IDC_SAVE, QT_TRANSLATE_NOOP("CalculatorToolTips", "Save all info")},
    {IDC_TOP, QT_TRANSLATE_NOOP("CalculatorToolTips", "Top / Non-top toggle")},
    {IDC_RESULT, QT_TRANSLATE_NOOP("CalculatorToolTips", "Calculate (Enter)")},
    {IDC_CLEAR, QT_TRANSLATE_NOOP("CalculatorToolTips", "Clear work's cells")},
    {IDC_MORE, QT_TRANSLATE_NOOP("CalculatorToolTips", "Show / Hide more setting")},
    {IDC_BUY, QT_TRANSLATE_NOOP("CalculatorToolTips", "Buy lots")},
    {IDC_SELL, QT_TRANSLATE_NOOP("CalculatorToolTips", "Sell lots")},
    {IDC_TEMPLATE, QT_TRANSLATE_NOOP("CalculatorToolTips", "Tmplates")},
};

// The application's icon: the one the application object carries (read
// once, at its start), or read here for a window made without it.
QIcon ApplicationIcon()
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? res::LoadIconResource(res::IDR_MAINFRAME) : icon;
}

} // namespace

CCalculatorDlg::CCalculatorDlg(QWidget* parent)
    : controls::CDialog(res::IDD_CALCULATOR, parent), m_core(*this), m_hIcon(ApplicationIcon()),
      m_dlgEditTemplate(this)
{
}

CCalculatorDlg::~CCalculatorDlg()
{
    // The panel is an owned window of this one and goes with it.
    delete m_pSettingPanel;
}

// --- Start-up ------------------------------------------------------------------

bool CCalculatorDlg::OnInitDialog()
{
    startup::Mark("window's controls made");
    // Bind the template list and show the direction.
    m_pTemplateCombo = Item<QComboBox>(IDC_TEMPLATE);
    m_cbTemplate.Attach(m_pTemplateCombo);
    m_pAnnouncer = new controls::CAnnouncer(this);
    m_cbTemplate.KeepWheelOffLastItem(true);
    ShowDirection(m_core.IsBuy() ? 1 : 0, m_core.IsBuy() ? 0 : 1);

    // The About entry: in the window's context menu and on F1.
    const std::string about = res::LoadStringResource(res::IDS_ABOUTBOX);
    if (!about.empty()) {
        m_pAboutAction =
            new QAction(QCoreApplication::translate(res::kStringContext, about.c_str()), this);
        m_pAboutAction->setShortcut(QKeySequence(Qt::Key_F1));
        m_pAboutAction->setShortcutContext(Qt::WindowShortcut);
        addAction(m_pAboutAction);
    }
    setWindowIcon(m_hIcon);

    InitToolTips();

    m_strTemplatePath = storage::GetDataFilePath("template.dat");
    m_strPosPath = storage::GetDataFilePath("pos.dat");
    m_strDataPath = storage::GetDataFilePath("data.dat");

    m_templateSession = tmpl::LoadTemplatesForSession(m_strTemplatePath, tmpl::g_arrTemplates);
    startup::Mark("templates read");

    // The panel, created hidden.
    m_pSettingPanel = new CSetting(this);
    m_pSettingPanel->Create();
    m_panelDock.SetPanel(m_pSettingPanel);
    controls::SetAccessibleExpands(Item<QAbstractButton>(IDC_MORE), m_pSettingPanel);
    startup::Mark("panel made");

    ConnectMessageMap();
    InstallPaneKeys();

    SetChecked(IDC_MODE_UNIVERSAL, true);
    m_core.InitState();
    auto* top = Item<QPushButton>(IDC_TOP);
    ChoosePinFace();
    top->setIcon(PinIcon(false));
    // The pin fills the button, inside its frame, at a size it is drawn at.
    const int side =
        res::FittingIconSize(PinIcon(false), std::min(top->width(), top->height()) - 6);
    top->setIconSize(QSize(side, side));
    // A new palette or style may turn the face from light to dark or back.
    controls::FollowLook(top, [this] {
        ChoosePinFace();
        ShowTopMostPin();
    });
    // Where no window can stay on top, the button says so rather than
    // switching nothing; the stored state is kept for a desktop that can.
    if (!controls::CanKeepWindowsOnTop()) {
        top->setEnabled(false);
        const QString unavailable = QCoreApplication::translate("Calculator", kTopUnavailable);
        top->setToolTip(unavailable);
        top->setAccessibleDescription(unavailable);
    }
    SetItemFocus(IDC_OPENPOS);

    // Two font objects that look alike, so the result field of the mode can
    // be told apart from the others.
    m_resultFont = controls::FigureFont(font());
    m_fieldFont = m_resultFont;
    m_core.MarkResultField(FieldFont::Field, MODE_NONE, false);
    startup::Mark("figure font chosen");

    // What a save killed part-way in an earlier run left beside the files.
    for (const std::string* path : {&m_strTemplatePath, &m_strPosPath, &m_strDataPath})
        storage::RemoveStaleTemporaryFiles(*path);

    // Without "pos.dat" the window opens at the screen's top-left corner. Its
    // title bar always lands on a screen; a stored place off every screen is
    // replaced by the one it is moved to, so it is not saved back.
    int storedX = 0;
    int storedY = 0;
    const bool posLoaded = storage::LoadWindowPos(m_strPosPath, storedX, storedY);
    m_panelDock.OpenWindowAt(QPoint(storedX, storedY), posLoaded);

    bool panelHidden = m_panelDock.PanelHidden();
    storage::LoadStateData(m_strDataPath, tmpl::g_nTemplate, m_bTopMost, panelHidden);
    m_panelDock.SetPanelHidden(panelHidden);
    // An index that names no template is brought into the list, so start-up
    // never selects "Edit template..." (which would open the Edit dialog).
    tmpl::ClampTemplateIndex(tmpl::g_arrTemplates, tmpl::g_nTemplate);
    FillTemplateList();
    if (tmpl::g_nTemplate >= 0 && tmpl::g_nTemplate < static_cast<int>(tmpl::g_arrTemplates.size()))
        ApplyTemplate(tmpl::g_nTemplate);

    startup::Mark("state read, template applied");
    startup::MarkFirstPaint(this, "window paint begins");
    startup::MarkFirstPaint(m_pSettingPanel, "panel paint begins");
    // Puts the window in its band and shows it.
    ApplyTopMost();
    startup::Mark(m_panelDock.PanelHidden() ? "window shown" : "window shown, panel docked");
    // Shown, the window may have its frame already (or gets it from the
    // window manager a little later), which may reach past the place worked
    // out without it.
    m_panelDock.KeepWindowOnScreens();
    // A template file that cannot be used is said once, over the window.
    const std::string notice = tmpl::StartupNotice(m_strTemplatePath, m_templateSession);
    if (!notice.empty())
        controls::MessageBox(this, notice, QV_TR("Calculator", "Calculator"),
                             controls::MsgButtons::Ok);
    return true;
}

void CCalculatorDlg::ConnectMessageMap()
{
    struct Clicked {
        int id;
        void (CCalculatorDlg::*handler)();
    };
    // clang-format off
    static constexpr Clicked kClicked[] = {
        {IDC_RESULT, &CCalculatorDlg::OnResult},
        {IDC_TOP, &CCalculatorDlg::OnTop},
        {IDC_MORE, &CCalculatorDlg::OnMoreSettings},
        {IDC_CLEAR, &CCalculatorDlg::OnClear},
        {IDC_SAVE, &CCalculatorDlg::OnSave},
    };
    // clang-format on
    for (const Clicked& c : kClicked)
        connect(Item<QAbstractButton>(c.id), &QAbstractButton::clicked, this, c.handler);
    // The mode buttons from the core's table of modes; Buy and Sell go to the core.
    for (const int id : kModeButtonIds)
        connect(Item<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this, id] { OnModeButton(id); });
    struct Direction {
        int id;
        void (CCalculatorCore::*handler)();
    };
    static constexpr Direction kDirection[] = {{IDC_BUY, &CCalculatorCore::OnBuy},
                                               {IDC_SELL, &CCalculatorCore::OnSell}};
    for (const Direction& d : kDirection)
        connect(Item<QAbstractButton>(d.id), &QAbstractButton::clicked, this,
                [this, h = d.handler] { (m_core.*h)(); });
    connect(m_pTemplateCombo, &QComboBox::activated, this, &CCalculatorDlg::OnSelchangeTemplate);
    connect(&m_cbTemplate, &tmplui::CTemplateCombo::MenuCommandChosen, this,
            &CCalculatorDlg::OnTemplateMenu);
    connect(m_pSettingPanel, &CSetting::ResultRequested, this, &CCalculatorDlg::OnResult);
    if (m_pAboutAction)
        connect(m_pAboutAction, &QAction::triggered, this,
                [this] { OnSysCommand(res::IDM_ABOUTBOX); });
}

void CCalculatorDlg::InstallPaneKeys()
{
    // F6 and Shift+F6, the desktop's keys for the next and previous pane, move
    // the keyboard between this window and the panel (the only two panes).
    // One key for both windows: Qt counts a tool window's keys as its owner's
    // too, so a key of each would be ambiguous. A modal window blocks it.
    auto* a = new QAction(this);
    a->setObjectName(QStringLiteral("switch-pane"));
    a->setShortcuts({QKeySequence(Qt::Key_F6), QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    a->setShortcutContext(Qt::ApplicationShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, &CCalculatorDlg::OnSwitchPane);
    // With the panel part of this window, the window's own last focus may
    // lie in the panel: the calculator's last one is kept apart.
    if (m_panelDock.PanelEmbedded())
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && isAncestorOf(now) && !m_pSettingPanel->isAncestorOf(now))
                m_pCalculatorFocus = now;
        });
}

void CCalculatorDlg::OnSwitchPane()
{
    // The panel part of this window has the keyboard when one of its
    // controls has the focus.
    const bool embedded = m_panelDock.PanelEmbedded();
    QWidget* focus = QApplication::focusWidget();
    if (embedded ? (focus && m_pSettingPanel->isAncestorOf(focus))
                 : QApplication::activeWindow() == m_pSettingPanel) {
        // Back to the control of this window that had the keyboard last.
        activateWindow();
        if (QWidget* f = embedded ? m_pCalculatorFocus.data() : focusWidget())
            f->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // A hidden panel opens first, as ">>" opens it.
    if (m_panelDock.PanelHidden())
        OnMoreSettings();
    m_pSettingPanel->activateWindow();
    QWidget* f = m_pSettingPanel->focusWidget();
    if (embedded && !f)
        f = m_pSettingPanel->GetDlgItem(kPanelFirstField);
    if (f)
        f->setFocus(Qt::ShortcutFocusReason);
}

void CCalculatorDlg::InitToolTips()
{
    for (const ToolTip& t : kToolTips) {
        if (QWidget* w = GetDlgItem(t.id))
            w->setToolTip(QCoreApplication::translate(kToolTipContext, t.text));
    }
}

// --- Close ---------------------------------------------------------------------

void CCalculatorDlg::OnClose()
{
    // Each step runs whatever the one before it did.
    const tmpl::CloseReport templates =
        tmpl::SaveTemplatesForSession(m_strTemplatePath, m_templateSession, tmpl::g_arrTemplates);
    m_closeOutcome.templatesSaved = templates.saved;
    // A state file that cannot be written is skipped without a message.
    // Where windows cannot be placed their place is never known: "pos.dat"
    // keeps the last place a desktop that can place them recorded.
    m_closeOutcome.windowPosSaved =
        controls::CanPlaceWindows() && storage::SaveWindowPos(m_strPosPath, WindowX(), WindowY());
    m_closeOutcome.stateSaved = storage::SaveStateData(m_strDataPath, tmpl::g_nTemplate, m_bTopMost,
                                                       m_panelDock.PanelHidden());
    // Templates not saved, or another version kept beside the file: a silent
    // loss (or move) of the trader's templates would be worse than a message.
    const std::string notice = tmpl::CloseNotice(m_strTemplatePath, templates);
    if (!notice.empty())
        controls::MessageBox(this, notice, QV_TR("Calculator", "Calculator"),
                             controls::MsgButtons::Ok);
    EndDialog(controls::IDCANCEL);
}

// --- About -----------------------------------------------------------------------

void CCalculatorDlg::OnSysCommand(unsigned id)
{
    if ((id & 0xFFF0u) == static_cast<unsigned>(res::IDM_ABOUTBOX)) {
        controls::CAboutDlg dlg(this);
        dlg.DoModal();
    }
}

void CCalculatorDlg::contextMenuEvent(QContextMenuEvent* event)
{
    // Only the window's background carries the menu; the controls keep their own.
    if (!m_pAboutAction || childAt(event->pos()) != nullptr) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.addAction(m_pAboutAction);
    menu.exec(event->globalPos());
}

// --- Form operations ------------------------------------------------------------

const controls::CDialog* CCalculatorDlg::DialogOf(int id) const
{
    if (GetDlgItem(id))
        return this;
    if (m_pSettingPanel && m_pSettingPanel->GetDlgItem(id))
        return m_pSettingPanel;
    return nullptr;
}

controls::CDialog* CCalculatorDlg::DialogOf(int id)
{
    return const_cast<controls::CDialog*>(std::as_const(*this).DialogOf(id));
}

std::string CCalculatorDlg::GetFieldText(int id) const
{
    const controls::CDialog* d = DialogOf(id);
    return d ? d->GetDlgItemText(id) : std::string();
}

void CCalculatorDlg::SetFieldText(int id, const std::string& text)
{
    if (controls::CDialog* d = DialogOf(id)) {
        if (m_bInResult)
            m_resultWrites.push_back({id, d->GetDlgItemText(id)});
        d->SetDlgItemText(id, text);
    }
}

void CCalculatorDlg::SetSel(int id, int start, int end)
{
    if (controls::CDialog* d = DialogOf(id))
        d->controls::CDialog::SetSel(id, start, end);
}

void CCalculatorDlg::ScrollCaret(int id)
{
    if (controls::CDialog* d = DialogOf(id))
        d->controls::CDialog::ScrollCaret(id);
}

bool CCalculatorDlg::SetFocus(int id)
{
    controls::CDialog* d = DialogOf(id);
    if (!d)
        return false;
    // The calculation moves the keyboard only to a field at fault.
    m_bResultFailed = true;
    // The field takes the keyboard with its window, whichever of the two
    // windows was active (a command can come over the accessibility bus
    // while the other one is).
    if (QApplication::activeWindow() != d)
        d->activateWindow();
    d->SetItemFocus(id);
    return true;
}

void CCalculatorDlg::MessageBoxOk(const std::string& text, const std::string& caption)
{
    m_bResultFailed = true;
    // The core's messages are English texts of the "CalcCore" context.
    controls::MessageBox(this, i18n::Tr("CalcCore", text.c_str()),
                         i18n::Tr("CalcCore", caption.c_str()), controls::MsgButtons::Ok);
}

void CCalculatorDlg::MoveCursorToControl(int id)
{
    const controls::CDialog* d = DialogOf(id);
    const QWidget* w = d ? d->GetDlgItem(id) : nullptr;
    if (!w)
        return;
    // The centre of the control's window rectangle (right and bottom exclusive).
    const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
    const int left = topLeft.x();
    const int top = topLeft.y();
    const int right = left + w->width();
    const int bottom = top + w->height();
    QCursor::setPos(w->screen(), (left + right) / 2, (top + bottom) / 2);
}

void CCalculatorDlg::EnableField(int id, bool enable)
{
    if (controls::CDialog* d = DialogOf(id))
        d->EnableItem(id, enable);
}

void CCalculatorDlg::SetReadOnly(int id, bool readOnly)
{
    if (controls::CDialog* d = DialogOf(id))
        d->SetItemReadOnly(id, readOnly);
}

void CCalculatorDlg::SetFieldFont(int id, FieldFont font)
{
    controls::CDialog* d = DialogOf(id);
    QWidget* w = d ? d->GetDlgItem(id) : nullptr;
    if (!w)
        return;
    switch (font) {
    case FieldFont::Result:
        w->setFont(m_resultFont);
        w->setProperty("figureFont", QStringLiteral("result"));
        break;
    case FieldFont::Field:
        w->setFont(m_fieldFont);
        w->setProperty("figureFont", QStringLiteral("field"));
        break;
    case FieldFont::SystemFont:
        // A font with nothing set: the field takes its window's font again.
        w->setFont(QFont());
        w->setProperty("figureFont", QStringLiteral("system"));
        break;
    }
}

void CCalculatorDlg::ShowDirection(int nBuy, int nSell)
{
    SetChecked(IDC_BUY, nBuy != 0);
    SetChecked(IDC_SELL, nSell != 0);
}

int CCalculatorDlg::RunVersionBox()
{
    CVariant box(this);
    box.DoModal();
    return g_nVersionChoice;
}

// --- Calculation ------------------------------------------------------------------

void CCalculatorDlg::OnResult()
{
    m_resultWrites.clear();
    m_bResultFailed = false;
    m_bInResult = true;
    m_core.OnResult();
    m_bInResult = false;
    if (!m_bResultFailed)
        m_pAnnouncer->Announce(DescribeResult());
    m_resultWrites.clear();
}

QString CCalculatorDlg::DescribeResult() const
{
    QStringList mine, panel;
    std::vector<int> told;
    for (const Written& w : m_resultWrites) {
        if (std::find(told.begin(), told.end(), w.id) != told.end())
            continue;
        told.push_back(w.id);
        const std::string now = GetFieldText(w.id);
        if (now == w.before)
            continue;
        const controls::CDialog* d = DialogOf(w.id);
        const QWidget* field = d ? d->GetDlgItem(w.id) : nullptr;
        if (!field)
            continue;
        (d == this ? mine : panel)
            .append(field->accessibleName() + QLatin1Char(' ') + controls::Qs(now));
    }
    mine.append(panel);
    // A press that computed no figure anew (the same figures again, or
    // nothing to find) says so: the trader hears that the press was taken.
    return mine.isEmpty() ? QCoreApplication::translate("Calculator", "No figure changed")
                          : mine.join(QStringLiteral(", "));
}

QString CCalculatorDlg::LastAnnouncement() const
{
    return m_pAnnouncer ? m_pAnnouncer->Message() : QString();
}

void CCalculatorDlg::OnMoreSettings()
{
    m_panelDock.OnMoreSettings();
    m_pAnnouncer->Announce(m_panelDock.PanelHidden()
                               ? QCoreApplication::translate("Calculator", "More settings closed")
                               : QCoreApplication::translate("Calculator", "More settings open"));
}

void CCalculatorDlg::OnModeButton(int button)
{
    m_core.OnModeButton(button);
    CheckModeButton();
}

void CCalculatorDlg::CheckModeButton()
{
    if (const ModeInfo* m = FindMode(m_core.Mode()))
        SetChecked(m->button, true);
}

void CCalculatorDlg::OnClear()
{
    for (const int id : {IDC_OPENPOS, IDC_TAKEPROFIT, IDC_STOPLOSS, IDC_LOSS, IDC_PROFIT})
        SetFieldText(id, "");
    for (const int id : {IDC_ONE_PIP, IDC_PROFIT_PIPS, IDC_LOSS_PIPS, IDC_PROFIT_LOSS})
        SetFieldText(id, "");
    SetItemFocus(IDC_RESULT);
}

// --- Always on top --------------------------------------------------------------------

void CCalculatorDlg::OnTop()
{
    m_bTopMost = !m_bTopMost;
    ApplyTopMost();
}

void CCalculatorDlg::ApplyTopMost()
{
    // Where no window can stay on top, none is: the button shows that state.
    const bool onTop = m_bTopMost && controls::CanKeepWindowsOnTop();
    // The window keeps its native window, which owns the panel's.
    if (controls::CanKeepWindowsOnTop())
        controls::SetStaysOnTop(this, onTop);
    show();
    raise();
    activateWindow();
    // The window's place is settled again: a shown panel docks beside it.
    OnWindowPosChanged();

    ShowTopMostPin();
}

void CCalculatorDlg::ChoosePinFace()
{
    // The pins that stand out from the Top button's face as its style draws it.
    const auto* top = Item<QPushButton>(IDC_TOP);
    m_pinFace =
        controls::IsDarkFace(controls::DrawnFace(*top)) ? res::Face::Dark : res::Face::Light;
    m_hIconTopMost = QIcon();
    m_hIconNotTopMost = QIcon();
}

const QIcon& CCalculatorDlg::PinIcon(bool onTop)
{
    QIcon& icon = onTop ? m_hIconTopMost : m_hIconNotTopMost;
    if (icon.isNull())
        icon = res::LoadIconResource(onTop ? res::IDI_TOPMOST : res::IDI_NOT_TOPMOST, m_pinFace);
    return icon;
}

void CCalculatorDlg::ShowTopMostPin()
{
    // Where no window can stay on top, none is: the button shows that state.
    const bool onTop = m_bTopMost && controls::CanKeepWindowsOnTop();
    auto* top = Item<QPushButton>(IDC_TOP);
    top->setIcon(PinIcon(onTop));
    controls::SetAccessibleChecked(top, onTop);
}

// --- Templates -----------------------------------------------------------------------

void CCalculatorDlg::FillTemplateList()
{
    // The list changes only in the Edit Template dialog, after which this
    // runs again: the names are read from it, not copied.
    tmplui::ShowTemplateNames(tmpl::g_arrTemplates, m_pTemplateCombo);
    m_pTemplateCombo->addItem(QCoreApplication::translate("Calculator", kEditTemplateItem));
    m_pTemplateCombo->setCurrentIndex(tmpl::g_nTemplate);
}

void CCalculatorDlg::OnSelchangeTemplate()
{
    m_pTemplateCombo = Item<QComboBox>(IDC_TEMPLATE);
    ApplyTemplate(m_pTemplateCombo->currentIndex());
}

bool CCalculatorDlg::ApplyTemplate(int i)
{
    const int n = m_pTemplateCombo->count();
    if (i == n - 1) {
        // "Edit template...": however the dialog closes, the list is rebuilt
        // and the template chosen then is applied.
        m_dlgEditTemplate.DoModal();
        ShowTemplatesAgain();
        return true;
    }
    if (i < 0 || i >= static_cast<int>(tmpl::g_arrTemplates.size()))
        return false;
    tmpl::g_nTemplate = i;
    std::vector<std::string> figures;
    const bool all =
        tmpl::SplitTemplateFigures(tmpl::g_arrTemplates[static_cast<std::size_t>(i)], figures);
    const std::size_t count = std::min(figures.size(), tmpl::kTemplateFieldIds.size());
    for (std::size_t k = 0; k < count; ++k)
        SetFieldText(tmpl::kTemplateFieldIds[k], figures[k]);
    return all;
}

void CCalculatorDlg::ShowTemplatesAgain()
{
    tmpl::ClampTemplateIndex(tmpl::g_arrTemplates, tmpl::g_nTemplate);
    FillTemplateList();
    if (tmpl::g_nTemplate >= 0 && tmpl::g_nTemplate < static_cast<int>(tmpl::g_arrTemplates.size()))
        ApplyTemplate(tmpl::g_nTemplate);
}

void CCalculatorDlg::OnTemplateMenu(tmplui::CTemplateCombo::MenuCommand command)
{
    using Command = tmplui::CTemplateCombo::MenuCommand;
    switch (command) {
    case Command::Edit:
        // The Edit Template dialog, on the template the list shows, as its
        // last item opens it.
        m_dlgEditTemplate.DoModal();
        ShowTemplatesAgain();
        break;
    case Command::New:
    case Command::Duplicate: {
        // The New Template dialog, empty or filled with the chosen template,
        // as the Edit Template dialog's "New" and "Clone" open it: its OK
        // adds the template at the end of the list, its Cancel adds nothing.
        tmpl::g_bCloneTemplate = command == Command::Duplicate;
        {
            tmplui::CNewTemplate dlg(this);
            dlg.DoModal();
        }
        FillTemplateList();
        break;
    }
    case Command::Delete:
        // As the Edit Template dialog's "Delete": the last template stays
        // (a beep); otherwise the chosen one goes, the one before it (or the
        // new first) is chosen and applied.
        if (tmpl::g_arrTemplates.size() < 2) {
            controls::MessageBeep();
            break;
        }
        tmpl::DeleteTemplate(tmpl::g_arrTemplates, tmpl::g_nTemplate);
        ShowTemplatesAgain();
        break;
    }
    m_pTemplateCombo->setFocus(Qt::OtherFocusReason);
}

// --- Report ----------------------------------------------------------------------------

std::string CCalculatorDlg::BuildReport() const
{
    storage::ReportTexts texts;
    texts.comment = GetFieldText(IDC_COMMENTS);
    for (std::size_t i = 0; i < storage::kReportLeftIds.size(); ++i)
        texts.left[i] = GetFieldText(storage::kReportLeftIds[i]);
    for (std::size_t i = 0; i < storage::kReportRightIds.size(); ++i)
        texts.right[i] = GetFieldText(storage::kReportRightIds[i]);
    return storage::BuildReportText(std::time(nullptr), texts);
}

void CCalculatorDlg::OnSave()
{
    const std::string report = BuildReport();
    if (controls::MessageBox(this, report, QV_TR("Calculator", "Save info"),
                             controls::MsgButtons::OkCancel,
                             controls::MsgText::Columns) == controls::IDOK)
        SaveReport(report);
    SetItemFocus(IDC_RESULT);
}

bool CCalculatorDlg::SaveReport(const std::string& report)
{
    const std::string folderFile = storage::GetDataFilePath(storage::kReportFolderFile);
    const std::optional<std::string> path = AskReportFile(this, folderFile);
    if (!path)
        return false;
    std::string error;
    if (!storage::AppendReport(*path, report, &error)) {
        controls::MessageBox(
            this,
            i18n::Arg(QV_TR("Calculator", "The report could not be saved to %1: %2"),
                      {*path, error}),
            QV_TR("Calculator", "Save info"), controls::MsgButtons::Ok);
        return false;
    }
    // A folder that cannot be kept only means the next dialog opens elsewhere.
    RememberReportFolder(folderFile, *path);
    return true;
}

} // namespace app
