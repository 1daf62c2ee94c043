/*
 * Sets the application icon, runs the calculator window modally, then returns exit code 0 once it
 * closes.
 */
#include "CalculatorApp.h"

#include "CalculatorDlg.h"

#include "res/DialogTemplates.h"
#include "res/Icons.h"

namespace app {

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // The calculator window reuses this icon instead of loading the resource again.
    setWindowIcon(res::LoadIconResource(res::IDR_MAINFRAME));
}

int CCalculatorApp::InitInstance()
{
    CCalculatorDlg dlg;
    dlg.DoModal();
    return 0;
}

} // namespace app
