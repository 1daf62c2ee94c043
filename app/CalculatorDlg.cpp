#include "CalculatorDlg.h"

#include "Setting.h"
#include "Variant.h"

#include "controls/AboutDlg.h"
#include "res/DialogTemplates.h"
#include "res/Icons.h"
#include "storage/DataFiles.h"
#include "storage/Report.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

namespace app {

using namespace calc;

namespace {

constexpr const char* kEditTemplateItem = "Edit template...";

// The radio button of a calculation mode.
int ModeButton(int mode)
{
    switch (mode) {
    case MODE_UNIVERSAL: return IDC_MODE_UNIVERSAL;
    case MODE_LEVERAGE_BY_PROFIT:
    case MODE_LEVERAGE_BY_LOSS: return IDC_MODE_LEVERAGE;
    case MODE_OPEN_BY_PROFIT:
    case MODE_OPEN_BY_LOSS: return IDC_MODE_OPENPOS;
    case MODE_STOP_LOSS: return IDC_MODE_STOPLOSS;
    case MODE_TAKE_PROFIT: return IDC_MODE_TAKEPROFIT;
    case MODE_LOTS_BY_PROFIT:
    case MODE_LOTS_BY_LOSS: return IDC_MODE_LOTS;
    case MODE_LOSS: return IDC_MODE_LOSS;
    case MODE_PROFIT: return IDC_MODE_PROFIT;
    default: return 0;
    }
}

ScreenRect ToScreenRect(const QRect& r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// Tooltips, in the order the tools are registered. The edit fields and the
// panel have none.
struct ToolTip {
    int id;
    const char* text;
};
constexpr ToolTip kToolTips[] = {
    {IDC_MODE_UNIVERSAL, "Smart calculate mode"},
    {IDC_MODE_OPENPOS, "Open position"},
    {IDC_MODE_STOPLOSS, "Stop Loss"},
    {IDC_MODE_TAKEPROFIT, "Take Profit"},
    {IDC_MODE_LOTS, "Quantity lots"},
    {IDC_MODE_LEVERAGE, "Leverage"},
    {IDC_MODE_LOSS, "Loss"},
    {IDC_MODE_PROFIT, "Profit"},
    {IDC_SAVE, "Save all info"},
    {IDC_TOP, "Top / Non-top toggle"},
    {IDC_RESULT, "Calculate (Enter)"},
    {IDC_CLEAR, "Clear work's cells"},
    {IDC_MORE, "Show / Hide more setting"},
    {IDC_BUY, "Buy lots"},
    {IDC_SELL, "Sell lots"},
    {IDC_TEMPLATE, "Tmplates"},
};

} // namespace

CCalculatorDlg::CCalculatorDlg(QWidget* parent)
    : controls::CDialog(res::IDD_CALCULATOR, parent), m_core(*this),
      m_hIcon(res::LoadIconResource(res::IDR_MAINFRAME)),
      m_hIconTopMost(res::LoadIconResource(res::IDI_TOPMOST)),
      m_hIconNotTopMost(res::LoadIconResource(res::IDI_NOT_TOPMOST)), m_dlgEditTemplate(this)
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
    // Bind the template list and show the direction.
    m_pTemplateCombo = Item<QComboBox>(IDC_TEMPLATE);
    m_cbTemplate.Attach(m_pTemplateCombo);
    ShowDirection(m_core.m_nBuy, m_core.m_nSell);

    // The About entry: in the window's context menu and on F1.
    const std::string about = res::LoadStringResource(res::IDS_ABOUTBOX);
    if (!about.empty()) {
        m_pAboutAction = new QAction(controls::Qs(about), this);
        m_pAboutAction->setShortcut(QKeySequence(Qt::Key_F1));
        m_pAboutAction->setShortcutContext(Qt::WindowShortcut);
        addAction(m_pAboutAction);
    }
    setWindowIcon(m_hIcon);

    InitToolTips();

    m_strTemplatePath = storage::GetDataFilePath("template.dat");
    m_strPosPath = storage::GetDataFilePath("pos.dat");
    m_strDataPath = storage::GetDataFilePath("data.dat");

    m_templateSession = tmpl::LoadTemplatesForSession(m_strTemplatePath);

    // The panel, created hidden.
    m_pSettingPanel = new CSetting(this);
    m_pSettingPanel->Create();

    ConnectMessageMap();

    SetChecked(IDC_MODE_UNIVERSAL, true);
    m_core.InitState();
    auto* top = Item<QPushButton>(IDC_TOP);
    top->setIcon(m_hIconNotTopMost);
    // The pin fills the button, inside its frame, at a size it is drawn at.
    const int side =
        res::FittingIconSize(m_hIconNotTopMost, std::min(top->width(), top->height()) - 6);
    top->setIconSize(QSize(side, side));
    SetItemFocus(IDC_OPENPOS);

    // Two font objects that look alike, so the result field of the mode can
    // be told apart from the others.
    m_resultFont = controls::FigureFont(font());
    m_fieldFont = m_resultFont;
    m_core.MarkResultField(FieldFont::Field, MODE_NONE, false);

    // Without "pos.dat" the window opens at the screen's top-left corner.
    if (storage::LoadWindowPos(m_strPosPath, m_nWindowX, m_nWindowY))
        move(m_nWindowX, m_nWindowY);
    else
        move(0, 0);

    storage::LoadStateData(m_strDataPath, tmpl::g_nTemplate, m_bTopMost, m_bPanelHidden);
    // An index that names no template is brought into the list, so start-up
    // never selects "Edit template..." (which would open the Edit dialog).
    tmpl::ClampTemplateIndex();
    FillTemplateList();
    if (tmpl::g_nTemplate >= 0 && tmpl::g_nTemplate < static_cast<int>(tmpl::g_arrTemplates.size()))
        ApplyTemplate(tmpl::g_nTemplate);

    // Puts the window in its band and shows it.
    ApplyTopMost();
    return true;
}

void CCalculatorDlg::ConnectMessageMap()
{
    struct Clicked {
        int id;
        void (CCalculatorDlg::*handler)();
    };
    static constexpr Clicked kClicked[] = {
        {IDC_RESULT, &CCalculatorDlg::OnResult},
        {IDC_TOP, &CCalculatorDlg::OnTop},
        {IDC_MORE, &CCalculatorDlg::OnMoreSettings},
        {IDC_MODE_UNIVERSAL, &CCalculatorDlg::OnUniversalMode},
        {IDC_MODE_PROFIT, &CCalculatorDlg::OnProfit},
        {IDC_MODE_LEVERAGE, &CCalculatorDlg::OnLeverage},
        {IDC_MODE_OPENPOS, &CCalculatorDlg::OnOpenPos},
        {IDC_MODE_STOPLOSS, &CCalculatorDlg::OnStopLoss},
        {IDC_MODE_TAKEPROFIT, &CCalculatorDlg::OnTakeProfit},
        {IDC_MODE_LOTS, &CCalculatorDlg::OnLots},
        {IDC_MODE_LOSS, &CCalculatorDlg::OnLoss},
        {IDC_BUY, &CCalculatorDlg::OnBuy},
        {IDC_SELL, &CCalculatorDlg::OnSell},
        {IDC_CLEAR, &CCalculatorDlg::OnClear},
        {IDC_SAVE, &CCalculatorDlg::OnSave},
    };
    for (const Clicked& c : kClicked)
        connect(Item<QAbstractButton>(c.id), &QAbstractButton::clicked, this, c.handler);
    connect(m_pTemplateCombo, &QComboBox::activated, this, &CCalculatorDlg::OnSelchangeTemplate);
    connect(m_pSettingPanel, &CSetting::ResultRequested, this, &CCalculatorDlg::OnResult);
    if (m_pAboutAction)
        connect(m_pAboutAction, &QAction::triggered, this,
                [this] { OnSysCommand(res::IDM_ABOUTBOX); });
}

void CCalculatorDlg::InitToolTips()
{
    for (const ToolTip& t : kToolTips) {
        if (QWidget* w = GetDlgItem(t.id))
            w->setToolTip(QString::fromUtf8(t.text));
    }
}

// --- Close ---------------------------------------------------------------------

void CCalculatorDlg::OnClose()
{
    // Each step runs whatever the one before it did.
    std::string error;
    const bool templatesSaved =
        tmpl::SaveTemplatesForSession(m_strTemplatePath, m_templateSession, &error);
    storage::SaveWindowPos(m_strPosPath, m_nWindowX, m_nWindowY);
    storage::SaveStateData(m_strDataPath, tmpl::g_nTemplate, m_bTopMost, m_bPanelHidden);
    if (!templatesSaved) {
        // A silent loss of the trader's template edits would be worse than a message.
        controls::MessageBox(
            this, "The templates could not be saved to " + m_strTemplatePath + ": " + error,
            "Calculator", controls::MsgButtons::Ok);
    }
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
    if (controls::CDialog* d = DialogOf(id))
        d->SetDlgItemText(id, text);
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

void CCalculatorDlg::SetFocus(int id)
{
    controls::CDialog* d = DialogOf(id);
    if (!d)
        return;
    // A field of the panel takes the keyboard with its window.
    if (d != this)
        d->activateWindow();
    d->SetItemFocus(id);
}

void CCalculatorDlg::MessageBoxOk(const std::string& text, const std::string& caption)
{
    controls::MessageBox(this, text, caption, controls::MsgButtons::Ok);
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
    m_core.OnResult();
}

void CCalculatorDlg::CheckModeButton()
{
    if (const int id = ModeButton(m_core.m_nMode))
        SetChecked(id, true);
}

void CCalculatorDlg::OnUniversalMode()
{
    m_core.OnUniversalMode();
    CheckModeButton();
}

void CCalculatorDlg::OnLeverage()
{
    m_core.OnLeverage();
    CheckModeButton();
}

void CCalculatorDlg::OnOpenPos()
{
    m_core.OnOpenPos();
    CheckModeButton();
}

void CCalculatorDlg::OnLots()
{
    m_core.OnLots();
    CheckModeButton();
}

void CCalculatorDlg::OnStopLoss()
{
    m_core.OnStopLoss();
    CheckModeButton();
}

void CCalculatorDlg::OnTakeProfit()
{
    m_core.OnTakeProfit();
    CheckModeButton();
}

void CCalculatorDlg::OnLoss()
{
    m_core.OnLoss();
    CheckModeButton();
}

void CCalculatorDlg::OnProfit()
{
    m_core.OnProfit();
    CheckModeButton();
}

void CCalculatorDlg::OnBuy()
{
    m_core.OnBuy();
}
void CCalculatorDlg::OnSell()
{
    m_core.OnSell();
}

void CCalculatorDlg::OnClear()
{
    for (const int id : {IDC_OPENPOS, IDC_TAKEPROFIT, IDC_STOPLOSS, IDC_LOSS, IDC_PROFIT})
        SetFieldText(id, "");
    for (const int id : {IDC_ONE_PIP, IDC_PROFIT_PIPS, IDC_LOSS_PIPS, IDC_PROFIT_LOSS})
        SetFieldText(id, "");
    SetItemFocus(IDC_RESULT);
}

// --- More-settings panel ------------------------------------------------------------

void CCalculatorDlg::OnMoreSettings()
{
    if (m_bPanelHidden) {
        SetDlgItemText(IDC_MORE, "<<");
        DockSettingPanel();
        m_bPanelHidden = false;
    } else {
        SetDlgItemText(IDC_MORE, ">>");
        m_pSettingPanel->hide();
        m_bPanelHidden = true;
    }
    SetItemFocus(IDC_RESULT);
}

void CCalculatorDlg::DockSettingPanel()
{
    if (!m_pSettingPanel)
        return;
    m_rcWindow = ToScreenRect(frameGeometry());
    m_rcPanel = ToScreenRect(m_pSettingPanel->frameGeometry());
    const QScreen* s = screen();
    const ScreenRect desktop = s ? ToScreenRect(s->geometry()) : m_rcWindow;
    const ScreenRect r = DockPanelRect(m_rcWindow, m_rcPanel, desktop);
    m_pSettingPanel->setFixedSize(r.Width(), r.Height());
    m_pSettingPanel->move(r.left, r.top);
    // The window manager minimises the panel with its owner; shown again
    // still marked minimised, it would take the owner back down with it.
    m_pSettingPanel->setWindowState(m_pSettingPanel->windowState() & ~Qt::WindowMinimized);
    m_pSettingPanel->show();
}

void CCalculatorDlg::OnWindowPosChanged()
{
    const QPoint p = pos();
    m_lastPos = p;
    // A shown panel is docked afresh at the window's new place (a minimised
    // window does not count).
    const bool onScreen = (-100 < p.x() && p.x() < 2000) || (-100 < p.y() && p.y() < 2000);
    if (onScreen && !m_bPanelHidden && isVisible() && !isMinimized()) {
        m_bPanelHidden = true;
        OnMoreSettings();
    }
    if (0 < p.x() && p.x() < 2000 && 0 < p.y() && p.y() < 2000) {
        m_nWindowX = p.x();
        m_nWindowY = p.y();
    }
}

void CCalculatorDlg::moveEvent(QMoveEvent* event)
{
    controls::CDialog::moveEvent(event);
    if (pos() != m_lastPos) {
        OnWindowPosChanged();
        return;
    }
    // The window stayed where it was and only its frame changed (the window
    // manager put its title bar around it): the panel takes the new height
    // without the focus moving.
    if (!m_bPanelHidden && isVisible() && !isMinimized())
        DockSettingPanel();
}

void CCalculatorDlg::hideEvent(QHideEvent* event)
{
    controls::CDialog::hideEvent(event);
    if (m_pSettingPanel)
        m_pSettingPanel->hide();
}

void CCalculatorDlg::changeEvent(QEvent* event)
{
    controls::CDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !m_pSettingPanel)
        return;
    if (isMinimized()) {
        m_pSettingPanel->hide();
    } else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) {
        OnWindowPosChanged();
    }
}

// --- Always on top --------------------------------------------------------------------

void CCalculatorDlg::OnTop()
{
    m_bTopMost = !m_bTopMost;
    ApplyTopMost();
}

void CCalculatorDlg::ApplyTopMost()
{
    // The band changes through the native window's flags: the window is not
    // destroyed and re-created (which a widget flag change would do, leaving
    // the panel owned by a window that no longer exists). The widget's own
    // flags are kept in step without touching the native window.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_bTopMost);
    if (QWindow* handle = windowHandle()) {
        Qt::WindowFlags handleFlags = handle->flags();
        handleFlags.setFlag(Qt::WindowStaysOnTopHint, m_bTopMost);
        handle->setFlags(handleFlags);
    }
    overrideWindowFlags(flags);
    show();
    raise();
    activateWindow();
    // The window's place is settled again: a shown panel docks beside it.
    OnWindowPosChanged();

    auto* top = Item<QPushButton>(IDC_TOP);
    top->setIcon(m_bTopMost ? m_hIconTopMost : m_hIconNotTopMost);
    top->setProperty("pinIcon", m_bTopMost ? res::IDI_TOPMOST : res::IDI_NOT_TOPMOST);
}

// --- Templates -----------------------------------------------------------------------

void CCalculatorDlg::FillTemplateList()
{
    tmplui::FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    m_pTemplateCombo->addItem(QString::fromUtf8(kEditTemplateItem));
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
        tmpl::ClampTemplateIndex();
        FillTemplateList();
        if (tmpl::g_nTemplate >= 0 &&
            tmpl::g_nTemplate < static_cast<int>(tmpl::g_arrTemplates.size()))
            ApplyTemplate(tmpl::g_nTemplate);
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
    if (controls::MessageBox(this, report, "Save info", controls::MsgButtons::OkCancel) ==
        controls::IDOK)
        SaveReport(report);
    SetItemFocus(IDC_RESULT);
}

bool CCalculatorDlg::SaveReport(const std::string& report)
{
    // The report is appended, so choosing an existing file asks nothing.
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(
        {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    const QByteArray name = QFile::encodeName(dialog.selectedFiles().constFirst());
    const std::string path(name.constData(), static_cast<std::size_t>(name.size()));
    std::string error;
    if (!storage::AppendReport(path, report, &error)) {
        controls::MessageBox(this, "The report could not be saved to " + path + ": " + error,
                             "Save info", controls::MsgButtons::Ok);
    }
    return true;
}

} // namespace app
