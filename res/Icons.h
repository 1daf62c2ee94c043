// The program's icons, drawn in res/icons/*.svg and embedded as pictures of
// every size they are shown at:
//   128 - the application: a miniature calculator window;
//   133 - the drawing pin lying on its side, unpinned (not always on top);
//   134 - the same pin turned 45 degrees, pinned in (always on top);
//   137 - the About box picture.
#pragma once

#include <QIcon>

namespace res {

// The icon of a resource id, with a picture of each size it is shown at (a
// disabled control shows it greyed by the style); a null icon for an unknown
// id.
QIcon LoadIconResource(int id);

// The largest size (in pixels, square) the icon has a picture of its own at
// that fits in `room` pixels; its smallest size when none fits. An icon shown
// at such a size is as sharp as it was drawn, not scaled.
int FittingIconSize(const QIcon& icon, int room);

} // namespace res
