#include "CalculatorApp.h"

#include "CalculatorDlg.h"

#include "controls/FrameCacheStyle.h"
#include "res/DialogTemplates.h"
#include "res/Icons.h"

namespace app {

CCalculatorApp::CCalculatorApp(int& argc, char** argv) : QApplication(argc, argv)
{
    // The same style, with the field frames drawn once per look.
    setStyle(controls::CFrameCacheStyle::ForApplication());
    setWindowIcon(res::LoadIconResource(res::IDR_MAINFRAME));
}

int CCalculatorApp::InitInstance()
{
    CCalculatorDlg dlg;
    dlg.DoModal();
    return 0;
}

} // namespace app
