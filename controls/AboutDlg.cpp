#include "AboutDlg.h"

#include "i18n/Text.h"
#include "res/DialogTemplates.h"

#include <QLabel>

#include <string>

namespace controls {

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(res::IDD_ABOUTBOX, parent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange()
{
    m_linkSupport.SubclassDlgItem(Item<QLabel>(IDC_SUPPORT));
    m_linkHome.SubclassDlgItem(Item<QLabel>(IDC_HOMEPAGE));
}

bool CAboutDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    // Both links now show their own text as tooltip and target.
    DoDataExchange();
    m_linkSupport.SetTooltipText(QV_TR("About", "Send email to support").c_str());
    m_linkSupport.SetLink((std::string("mailto:") + kSupportAddress).c_str());
    // The home page keeps the tooltip made from its text ("Go to Home page").
    m_linkHome.SetLink(kHomePage);
    return result;
}

} // namespace controls
