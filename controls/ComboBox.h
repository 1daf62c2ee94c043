// The combo box of the program's dialogs. Its drop-down list opens below the
// box, as wide as the box, and lays out rows of one height: a list of 100,000
// items opens without each item being measured. The list is set up when it
// first opens, so a dialog that never opens it does not build it. The mouse
// wheel steps through the items only while the box has the keyboard focus: a
// wheel turned over it on the way to somewhere else changes nothing.
#pragma once

#include <QComboBox>

namespace controls {

class CComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit CComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
    void showPopup() override;
    // While showPopup() opens the list (which selects the current item in it).
    bool PopupOpening() const { return m_opening; }

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool m_listReady = false;
    bool m_opening = false;
};

} // namespace controls
