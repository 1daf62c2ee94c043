// The About box (dialog 100): the product's name and version, the maker, and
// two links, "Support" (an e-mail to support) and "Home page" (the product's
// web site). It keeps no state and writes nothing; the main window runs it
// with DoModal. OK and Enter close it with IDOK, the close box and Escape
// with IDCANCEL.
#pragma once

#include "Dialog.h"
#include "Link.h"

namespace controls {

// The two link labels.
inline constexpr int IDC_SUPPORT = 1075;
inline constexpr int IDC_HOMEPAGE = 1076;

class CAboutDlg : public CDialog {
    Q_OBJECT
  public:
    // Where the links lead.
    static constexpr const char* kSupportAddress = "support@quorvane.example";
    static constexpr const char* kHomePage = "http://www.quorvane.example/";

    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    const CLink& SupportLink() const { return m_linkSupport; }
    const CLink& HomeLink() const { return m_linkHome; }

  protected:
    bool OnInitDialog() override;

  private:
    // Binds the two links to their labels.
    void DoDataExchange();

    CLink m_linkSupport; // label 1075, "Support"
    CLink m_linkHome;    // label 1076, "Home page"
};

} // namespace controls
