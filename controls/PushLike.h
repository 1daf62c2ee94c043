// Push-like radio and check buttons (the calculator's modes, Buy and Sell)
// whose checked state is told from the unchecked one at a glance.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>

namespace controls {

// The contrast ratio of two colours as the accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The colours a checked push-like button is filled and captioned with: the
// palette's highlight, made darker (or lighter) until it stands at least 3:1
// against the unchecked button's face and its light edge, and where possible
// 4.5:1 against its caption (the highlighted text or the button text,
// whichever reads better).
struct CheckedLook {
    QColor fill;
    QColor text;
};
CheckedLook CheckedLookOf(const QPalette& palette);

class CPushLikeButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CPushLikeButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls
