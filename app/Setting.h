// The more-settings panel (dialog 132): a captionless tool window owned by
// the calculator window, with the six cost inputs, the four derived outputs
// and the comments box. The calculator window shows, hides and docks it and
// reaches its fields by id.
#pragma once

#include "controls/Dialog.h"

#include <QRect>

#include <vector>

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
    void resizeEvent(QResizeEvent* event) override;

  private:
    void OnSetFocusComments();
    // Lays the controls out to the panel's height. The panel takes the
    // height of the window it is docked to, frame and all, which can be a
    // little less than its designed height (a title bar that does not grow
    // with the scale factor, or none at all): the comments box at the top
    // then gives up that much, and every field below it moves up, so no
    // field is ever cut. It gives up at most half its height; the shortfall
    // is never that large, as the window itself is only 12 dialog units
    // shorter than the panel's design.
    void FitToHeight(int height);

    QWidget* m_editComments = nullptr;
    // The controls at their designed places, and the designed height.
    struct DesignedPlace {
        QWidget* control;
        QRect rect;
    };
    std::vector<DesignedPlace> m_designed;
    int m_nDesignedHeight = 0;
};

} // namespace app
