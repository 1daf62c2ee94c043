// The calculator window (dialog 102) and the parts around it:
//
//   CCalculatorApp (CalculatorApp.h)  the application; runs this window modally
//   CCalculatorDlg (this file)        the main window: seven figure fields, the
//                                     mode buttons, Buy/Sell, the template list,
//                                     Result, Clear, Save, Top and ">>"
//   CSetting (Setting.h)              dialog 132, the more-settings panel docked
//                                     beside the window
//   CVariant (Variant.h)              dialog 131, "Version calculate"
//   CPanelDock (PanelDock.h)          keeps the panel docked beside the window
//                                     and records the window's corner
//   ScreenGeometry.h                  the rules of where the windows stand
//
// Data flow. The buttons go to calc::CCalculatorCore, which keeps the figures
// and reads and writes the field texts (of this window and of the panel, by
// control id) through this window's calc::ICalcForm. Start-up reads
// "template.dat" into tmpl::g_arrTemplates and the two state files
// ("pos.dat", "data.dat"), fills the template list and writes the chosen
// template's ten figures into the fields; the close box writes the three
// files back, Esc writes nothing. "Save" turns the field texts into a report
// and appends it to a file the trader picks.
#pragma once

#include "PanelDock.h"

#include "calc/CalcCore.h"
#include "controls/Announcer.h"
#include "controls/Dialog.h"
#include "res/Icons.h"
#include "templates/TemplateGlobals.h"
#include "templates/TemplateList.h"
#include "templates/TemplateSession.h"
#include "templates/ui/EditTemplate.h"
#include "templates/ui/TemplateCombo.h"

#include <QFont>
#include <QIcon>
#include <QPointer>

#include <string>
#include <vector>

class QAction;
class QComboBox;

namespace app {

class CSetting;

// What the close sequence managed to write; a step that fails does not stop
// the ones after it.
struct CloseOutcome {
    bool templatesSaved = false;
    bool windowPosSaved = false;
    bool stateSaved = false;
};

class CCalculatorDlg : public controls::CDialog, public calc::ICalcForm {
    Q_OBJECT
  public:
    explicit CCalculatorDlg(QWidget* parent = nullptr);
    ~CCalculatorDlg() override;

    // --- The form operations of the calculation core ----------------------
    std::string GetFieldText(int id) const override;
    void SetFieldText(int id, const std::string& text) override;
    void SetSel(int id, int start, int end) override;
    void ScrollCaret(int id) override;
    bool SetFocus(int id) override;
    void MessageBoxOk(const std::string& text, const std::string& caption) override;
    void MoveCursorToControl(int id) override;
    void EnableField(int id, bool enable) override;
    void SetReadOnly(int id, bool readOnly) override;
    void SetFieldFont(int id, calc::FieldFont font) override;
    void ShowDirection(int nBuy, int nSell) override;
    int RunVersionBox() override;
    bool IsPanelHidden() const override { return m_panelDock.PanelHidden(); }
    void ShowHiddenPanel() override { OnMoreSettings(); }

    // A command of the window menu. The window manager's own menu cannot be
    // extended, so the About item lives in the window's context menu and on
    // F1; both send IDM_ABOUTBOX. Ids whose low four bits differ still count.
    void OnSysCommand(unsigned id);

    // --- State, for the tests ---------------------------------------------
    calc::CCalculatorCore& Core() { return m_core; }
    CSetting* SettingPanel() const { return m_pSettingPanel; }
    bool PanelHidden() const { return m_panelDock.PanelHidden(); }
    bool TopMost() const { return m_bTopMost; }
    int WindowX() const { return m_panelDock.RecordedCorner().x(); }
    int WindowY() const { return m_panelDock.RecordedCorner().y(); }
    // What the last close sequence wrote.
    const CloseOutcome& LastClose() const { return m_closeOutcome; }
    // What screen readers were last told unasked (a press of ">>" or "Result").
    QString LastAnnouncement() const;

    // Asks for a file and appends the report to it; true only when the
    // report was written (false when the dialog was cancelled or the write
    // failed, which is reported to the trader).
    bool SaveReport(const std::string& report);

  protected:
    bool OnInitDialog() override;
    // The close box: the close sequence, then the window ends. (Esc ends it
    // through the base class's OnCancel without saving anything.)
    void OnClose() override;

    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void ConnectMessageMap();
    // F6 / Shift+F6 in either window: the keyboard goes to the other one.
    void InstallPaneKeys();
    void OnSwitchPane();
    void InitToolTips();
    // The window's place is settled: a shown panel docks afresh and the
    // corner is recorded (the panel's dock watches the window's moves).
    void OnWindowPosChanged() { m_panelDock.OnWindowPosChanged(); }

    // Result, mode buttons and direction (the calculation core does the work).
    void OnResult();
    void OnModeButton(int button);
    // The radio check goes back to the button of the mode in force (after the
    // Version box was closed without a choice).
    void CheckModeButton();

    // Panel: ">>" and "<<". The keyboard goes on to "Result", so screen
    // readers are told whether the panel opened or closed.
    void OnMoreSettings();

    // Always on top.
    void OnTop();
    void ApplyTopMost();
    // Works out the Top button's face (light or dark), for which the pins
    // are drawn; each pin is read the first time it is shown on that face.
    void ChoosePinFace();
    const QIcon& PinIcon(bool onTop);
    // The pin of the state in force on the Top button.
    void ShowTopMostPin();

    // Templates.
    void OnSelchangeTemplate();
    bool ApplyTemplate(int i);
    void FillTemplateList();
    // After the templates may have changed: the list filled again, the
    // chosen template (kept inside the list) shown and applied.
    void ShowTemplatesAgain();
    // An item of the template list's popup menu.
    void OnTemplateMenu(tmplui::CTemplateCombo::MenuCommand command);

    void OnClear();

    // What a press of "Result" wrote, for screen readers: each figure it
    // changed with its field's name, those of this window first ("Stop Loss
    // 1.08334, Take Profit 1.08780, One pip 6.07, ..."); nothing when the
    // press failed (the field at fault takes the keyboard, or a box says why).
    QString DescribeResult() const;

    // Report.
    void OnSave();
    std::string BuildReport() const;

    // The window (this one or the panel) that holds a field id; null for none.
    const controls::CDialog* DialogOf(int id) const;
    controls::CDialog* DialogOf(int id);

    calc::CCalculatorCore m_core;

    QIcon m_hIcon;
    res::Face m_pinFace = res::Face::Light;
    QIcon m_hIconTopMost;
    QIcon m_hIconNotTopMost;

    tmplui::CEditTemplate m_dlgEditTemplate;
    tmplui::CTemplateCombo m_cbTemplate;
    QComboBox* m_pTemplateCombo = nullptr;
    CSetting* m_pSettingPanel = nullptr;
    CPanelDock m_panelDock{*this};
    QAction* m_pAboutAction = nullptr;
    // The calculator's control that had the keyboard last, while the panel is
    // part of this window.
    QPointer<QWidget> m_pCalculatorFocus;

    QFont m_resultFont;
    QFont m_fieldFont;

    std::string m_strTemplatePath;
    std::string m_strPosPath;
    std::string m_strDataPath;
    // What start-up found in "template.dat"; the close decides by it whether
    // and how the file may be written.
    tmpl::TemplateSession m_templateSession;

    CloseOutcome m_closeOutcome;

    controls::CAnnouncer* m_pAnnouncer = nullptr;
    // While "Result" runs: the figure fields it wrote, in order, with their
    // texts before the press; and whether it failed (a field was marked or a
    // box shown).
    struct Written {
        int id;
        std::string before;
    };
    std::vector<Written> m_resultWrites;
    bool m_bInResult = false;
    bool m_bResultFailed = false;

    bool m_bTopMost = true;
};

} // namespace app
