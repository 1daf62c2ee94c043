// "Version calculate" (dialog 131): asks whether leverage, open price or lots
// is to be computed from the profit side or from the loss side. The answer
// goes to calc::g_nVersionChoice: 0 profit, 1 loss, 2 no choice.
#pragma once

#include "controls/Dialog.h"

namespace app {

class CVariant : public controls::CDialog {
    Q_OBJECT
  public:
    explicit CVariant(QWidget* owner = nullptr);

  protected:
    bool OnInitDialog() override;
    // Every way of closing the box other than its two buttons is no choice:
    // Enter, Escape and the close command.
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnProfitVersion();
    void OnLossVersion();
    void EndWithoutChoice();

    bool m_connected = false;
};

} // namespace app
