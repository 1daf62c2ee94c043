// The program's icons, drawn in res/icons/*.svg and embedded as pictures of
// every size they are shown at:
//   128 - the application: a miniature calculator window;
//   133 - the drawing pin lying on its side, unpinned (not always on top);
//   134 - the same pin turned 45 degrees, pinned in (always on top);
//   137 - the About box picture.
// The pins are drawn twice: with a black outline for a light button face and
// with a white one for a dark face (res/icons/pin-on-dark.css).
#pragma once

#include <QIcon>

namespace res {

// The face an icon is shown on.
enum class Face { Light, Dark };

// The icon of a resource id, with a picture of each size it is shown at (a
// disabled control shows it greyed by the style), drawn for `face`; a null
// icon for an unknown id.
QIcon LoadIconResource(int id, Face face = Face::Light);

// The largest size (in pixels, square) the icon has a picture of its own at
// that fits in `room` pixels; its smallest size when none fits. An icon shown
// at such a size is as sharp as it was drawn, not scaled.
int FittingIconSize(const QIcon& icon, int room);

} // namespace res
