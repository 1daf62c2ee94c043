// Push-like radio and check buttons (the calculator's modes, Buy and Sell)
// whose checked state is told from the unchecked one at a glance, in a light
// and in a dark palette, and the measures of a button's face they are
// coloured by.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>

#include <functional>

namespace controls {

// The contrast ratio of two colours as the accessibility guidelines define it:
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// A push button's face as its style draws it unchecked and at rest (raised,
// neither hovered nor focused): the darkest and the lightest colour inside
// its edge. A style may shade the face (Fusion draws a gradient, lighter than
// the palette's button colour), so this is what the eye compares against,
// not the palette.
struct FaceColours {
    QColor darkest;
    QColor lightest;
};
FaceColours DrawnFace(const QPushButton& button);

// True for a face that light marks stand out from better than dark ones.
bool IsDarkFace(const FaceColours& face);

// Runs `follow` each time the palette or the style of `widget` changes (the
// desktop switched between light and dark, say), once the widget has taken
// the new one.
void FollowLook(QWidget* widget, std::function<void()> follow);

// The colours a checked push-like button is filled and captioned with: the
// palette's highlight, made darker on a light face and lighter on a dark one
// until it stands at least 3:1 against every colour of the unchecked face,
// and a caption at least 4.5:1 against the fill (the highlighted text or the
// button text, whichever reads better; black or white when neither is
// enough).
struct CheckedLook {
    QColor fill;
    QColor text;
};
CheckedLook CheckedLookOf(const QPalette& palette, const FaceColours& face);

class CPushLikeButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CPushLikeButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace controls
