// The program's icons, drawn as vector pictures so they are crisp at any
// size and device pixel ratio:
//   128 - the application: a miniature calculator window;
//   133 - the drawing pin lying on its side, unpinned (not always on top);
//   134 - the same pin turned 45 degrees, pinned in (always on top);
//   137 - the About box picture.
#pragma once

#include <QIcon>

namespace res {

// The icon of a resource id; a null icon for an unknown id.
QIcon LoadIconResource(int id);

} // namespace res
