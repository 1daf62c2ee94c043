// The more-settings panel (dialog 132): a captionless tool window owned by
// the calculator window, with the six cost inputs, the four derived outputs
// and the comments box. The calculator window shows, hides and docks it and
// reaches its fields by id.
#pragma once

#include "controls/Dialog.h"

namespace app {

// The comments box's text until it first gets the focus.
inline constexpr const char* kCommentsPlaceholder = "Comments...";

class CSetting : public controls::CDialog {
    Q_OBJECT
  public:
    // `owner` is the calculator window: the panel stays in front of it, has no
    // task-bar entry and goes with it.
    explicit CSetting(QWidget* owner);

  signals:
    // Enter in one of the panel's single-line fields: the owner runs "Result".
    void ResultRequested();

  protected:
    bool OnInitDialog() override;
    // The panel is shown and hidden only by its owner: Enter, Escape and the
    // close command do not end it.
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnSetFocusComments();

    QWidget* m_editComments = nullptr;
};

} // namespace app
