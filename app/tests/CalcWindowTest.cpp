/*
 * Holds the helpers shared by the calculator window tests: raw file access in the data folder, a
 * factory for the fixed-size dialogs, a watcher that closes modal windows that should not appear,
 * and the fixture that builds the real window. SetUp empties the data home and opens a
 * template-globals scope before any Start. TearDown and Restart destroy the window before ending
 * that scope. Field lookups try the main window first and then its settings panel, so a test can
 * reach any field by id alone.
 */
#include "CalcWindowTest.h"

#include "app/Variant.h"
#include "calc/CalcCore.h"
#include "controls/AboutDlg.h"
#include "res/DialogTemplates.h"
#include "storage/DataFiles.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateGlobals.h"
#include "templates/ui/EditTemplate.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace apptest {

std::string DataPath(const std::string& name)
{
    // The name is appended to the folder string as it is, with no separator added.
    return storage::GetDataFolder() + name;
}

std::optional<std::string> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // The folder is made first, because SetUp leaves an empty data home that may not have it yet.
    QDir().mkpath(QString::fromStdString(storage::GetDataFolder()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> DataFolderEntries()
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(storage::GetDataFolder()));
    // Hidden entries are listed too, so a test sees every file written there; sorting makes the
    // order independent of the file system.
    for (const QString& n : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        names.push_back(n.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<FixedWindowCase> kFixedWindows = {
    {"Calculator", res::IDD_CALCULATOR},
    {"VersionCalculate", res::IDD_VARIANT},
    {"EditTemplate", res::IDD_EDIT_TEMPLATE},
    {"NewTemplate", res::IDD_NEW_TEMPLATE},
    {"About", res::IDD_ABOUTBOX},
};

std::unique_ptr<controls::CDialog> MakeFixedDialog(int templateId, QWidget* parent)
{
    // IDD_CALCULATOR is listed in kFixedWindows but falls to the default here, so it gives null.
    switch (templateId) {
    case res::IDD_VARIANT: return std::make_unique<app::CVariant>(parent);
    case res::IDD_EDIT_TEMPLATE: return std::make_unique<tmplui::CEditTemplate>(parent);
    case res::IDD_NEW_TEMPLATE: return std::make_unique<tmplui::CNewTemplate>(parent);
    case res::IDD_ABOUTBOX: return std::make_unique<controls::CAboutDlg>(parent);
    default: return nullptr;
    }
}

UnexpectedModalGuard::UnexpectedModalGuard()
    : m_opened(std::make_shared<bool>(false)), m_timer(new QTimer(qApp))
{
    // A modal window already up when the guard is made is left alone; only a different, visible
    // one counts.
    QWidget* before = QApplication::activeModalWidget();
    // The lambda holds its own share of the flag rather than this, so it never reaches into the
    // guard object.
    auto opened = m_opened;
    // The check runs every 10 ms, but only while an event loop turns, for example the nested loop
    // of a modal exec().
    m_timer->setInterval(10);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [opened, before]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != before && modal->isVisible()) {
            *opened = true;
            modal->close();
        }
    });
    m_timer->start();
}

UnexpectedModalGuard::~UnexpectedModalGuard()
{
    // Deleting the timer stops the polling. Its parent is qApp, so without this it would poll
    // until the application ends.
    delete m_timer;
}

void CalcWindowTest::SetUp()
{
    guitest::ClearDataHome();
    m_templateGlobals.emplace();
    // Each test starts with the profit side as the stored Version choice.
    calc::g_nVersionChoice = calc::VERSION_PROFIT;
}

void CalcWindowTest::TearDown()
{
    // The window is destroyed before the template-globals scope ends, the reverse of the order
    // they were made in.
    m_dlg.reset();
    m_templateGlobals.reset();
}

app::CCalculatorDlg& CalcWindowTest::Start()
{
    m_dlg = std::make_unique<app::CCalculatorDlg>();
    // Create() runs the start-up without the modal loop of DoModal(); the
    // focus goes to the first control with a tab stop, as DoModal gives it.
    m_dlg->Create();
    // Runs the events that Create queued, so the window's start-up has settled before the test
    // looks at it.
    QCoreApplication::processEvents();
    return *m_dlg;
}

app::CCalculatorDlg& CalcWindowTest::Restart()
{
    // A new run of the program starts on a fresh template state.
    m_dlg.reset();
    m_templateGlobals.reset();
    m_templateGlobals.emplace();
    return Start();
}

void CalcWindowTest::CloseBox()
{
    m_dlg->close();
    QCoreApplication::processEvents();
}

QWidget* CalcWindowTest::Widget(int id)
{
    if (QWidget* w = m_dlg->GetDlgItem(id))
        return w;
    // Ids not found on the main window are looked up on the settings panel; the cast helpers below
    // then give null for a missing id or a wrong widget type.
    return Panel().GetDlgItem(id);
}

QLineEdit* CalcWindowTest::Edit(int id)
{
    return qobject_cast<QLineEdit*>(Widget(id));
}
QPlainTextEdit* CalcWindowTest::Comments()
{
    return qobject_cast<QPlainTextEdit*>(Widget(calc::IDC_COMMENTS));
}
QPushButton* CalcWindowTest::Button(int id)
{
    return qobject_cast<QPushButton*>(Widget(id));
}
void CalcWindowTest::FocusPanelField(QWidget* field)
{
    // As a click into the panel does: its window takes the activation.
    Panel().activateWindow();
    // MouseFocusReason makes focus handlers see the field as clicked.
    field->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

QComboBox* CalcWindowTest::TemplateList()
{
    return qobject_cast<QComboBox*>(Widget(calc::IDC_TEMPLATE));
}

void CalcWindowTest::Type(int id, const QString& text)
{
    QLineEdit* e = Edit(id);
    // An ASSERT in a void helper returns only from the helper; the calling test carries on after
    // it.
    ASSERT_NE(e, nullptr) << id;
    e->clear();
    // The text is typed key by key, so the field's key handling and edit signals run as they do
    // for a user.
    QTest::keyClicks(e, text);
    // If a field filters or reformats the keys, the helper fails here rather than leaving
    // different text for the test.
    ASSERT_EQ(e->text(), text) << "field " << id << " did not take the typed text";
}

void CalcWindowTest::Click(int id)
{
    QPushButton* b = Button(id);
    ASSERT_NE(b, nullptr) << id;
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace apptest
