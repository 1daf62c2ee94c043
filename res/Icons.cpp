#include "Icons.h"
namespace res {
QIcon LoadIconResource(int) { return {}; }
} // namespace res
