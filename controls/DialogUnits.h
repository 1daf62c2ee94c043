// Dialog units and the fonts of the program's windows.
//
// Positions are in dialog units, converted to pixels from the dialog font's
// metrics: the horizontal base unit from the average width of 'A'-'Z' and
// 'a'-'z', the vertical one from the font height; x*bx/4 and y*by/8. Windows
// therefore keep their designed proportions at any font size and DPI.
#pragma once

#include <QFont>
#include <QRect>

#include <algorithm>
#include <vector>

class QLabel;
class QString;
class QPushButton;
class QWidget;

namespace controls {

struct DialogUnits {
    int bx = 6;  // horizontal base unit (pixels per 4 dialog units)
    int by = 13; // vertical base unit (pixels per 8 dialog units)

    static DialogUnits FromFont(const QFont& font);
    int X(int du) const;
    int Y(int du) const;
    QRect Rect(int x, int y, int cx, int cy) const;
};

// The font dialogs use: the desktop's UI font.
QFont DialogFont();
// The calculator's figure font: "Courier New" (or the metric-compatible
// Liberation Mono) with a cell height of 17 and a character width of 9 at the
// reference dialog font, scaled with the dialog's vertical base unit.
QFont FigureFont(const QFont& dialogFont);

// The smallest pixel size at which a figure is shown in `font`'s face: its
// digits at least 7 pixels tall (a 5 x 7 matrix: the fewest rows in which every
// digit keeps a shape of its own), and never below three quarters of the
// desktop's UI font, the smallest the program draws any text (see
// FitButtonCaptions), so a desktop set to larger text gets larger figures too.
// In Qt's pixels, which the scale factor turns into as many more device pixels.
int SmallestReadablePixelSize(const QFont& font);

// Captions that are wider in the dialog font than their buttons leave room
// for get one slightly smaller font (down to three quarters of the size)
// rather than being cut off at both ends: one size for all of them, so the
// buttons of a window look alike. The size is the largest quarter point at
// which every caption fits.
void FitButtonCaptions(const std::vector<QPushButton*>& buttons);

// A label reaches as far right as its text needs (its template width at the
// least), but stops `gap` pixels short of the nearest of `controls` to its
// right on its rows (or at its window's edge), so it never touches the field it
// names. Texts that do not fit that room get one smaller size, as captions do.
void FitLabels(const std::vector<QLabel*>& labels, const std::vector<QWidget*>& controls, int gap);

// The height of `text` laid out on one line in `font`, the faces that stand
// in for letters `font` lacks included.
int LineHeight(const QString& text, const QFont& font);

// The largest size in [lo, hi] for which `fits` holds (it holds for every size
// below one that fits), searched from a guess; lo when none fits.
template <typename Fits> int LargestFitting(int guess, int lo, int hi, const Fits& fits)
{
    int n = std::clamp(guess, lo, hi);
    while (n > lo && !fits(n))
        --n;
    while (n < hi && fits(n + 1))
        ++n;
    return n;
}

} // namespace controls
