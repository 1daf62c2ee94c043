// The application object: runs the calculator window modally and ends when
// it ends.
#pragma once

#include <QApplication>

namespace app {

class CCalculatorApp : public QApplication {
    Q_OBJECT
  public:
    CCalculatorApp(int& argc, char** argv);

    // Runs the calculator window; returns the process's exit code.
    int InitInstance();
};

} // namespace app
