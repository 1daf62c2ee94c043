// Shared fixture of the calculator window tests: every test starts from an
// empty data home and runs the real window on the offscreen platform.
#pragma once

#include "app/CalculatorDlg.h"
#include "app/Setting.h"

#include "GuiTestSupport.h"
#include "calc/CalcIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace apptest {

// Full path of a file in the data folder (creates nothing).
std::string DataPath(const std::string& name);
// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// Names of the entries of the data folder, sorted.
std::vector<std::string> DataFolderEntries();
// A fixed-size dialog of the calculator made from its template (Version
// calculate, Edit Template, New Template or About), not yet created; null for
// another template.
std::unique_ptr<controls::CDialog> MakeFixedDialog(int templateId, QWidget* parent);

// The calculator's fixed-size windows, by dialog template.
struct FixedWindowCase {
    const char* tag;
    int templateId;
};
extern const std::vector<FixedWindowCase> kFixedWindows;

// Watches for modal windows that should not open: any that does is recorded
// and closed. Stops watching when destroyed.
class UnexpectedModalGuard {
  public:
    UnexpectedModalGuard();
    ~UnexpectedModalGuard();
    bool Opened() const { return *m_opened; }

  private:
    std::shared_ptr<bool> m_opened;
    QTimer* m_timer;
};

class CalcWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the calculator window as the program does (without its modal loop).
    app::CCalculatorDlg& Start();
    // Ends the window as if the process ended, and starts it again.
    app::CCalculatorDlg& Restart();
    // The caption's close box.
    void CloseBox();

    app::CCalculatorDlg& Dlg() { return *m_dlg; }
    app::CSetting& Panel() { return *m_dlg->SettingPanel(); }
    QWidget* Widget(int id);
    QLineEdit* Edit(int id);
    QPlainTextEdit* Comments();
    QPushButton* Button(int id);
    QComboBox* TemplateList();

    // Gives a panel field the focus the way a click does.
    void FocusPanelField(QWidget* field);
    // Replaces a field's text by typing into it.
    void Type(int id, const QString& text);
    std::string Text(int id) { return m_dlg->GetFieldText(id); }
    void Click(int id);
    // The field or button that has the keyboard focus in its window.
    QWidget* FocusIn(QWidget* window) { return window->focusWidget(); }

    std::optional<tmpl::TemplateGlobalsScope> m_templateGlobals;
    std::unique_ptr<app::CCalculatorDlg> m_dlg;
};

} // namespace apptest
