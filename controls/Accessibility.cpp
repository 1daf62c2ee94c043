#include "Accessibility.h"

#include "AccessibleButton.h"
#include "AccessibleEdit.h"

namespace controls {

void InstallAccessibility()
{
    static const bool installed = [] {
        InstallAccessibleButtons();
        InstallAccessibleEdits();
        return true;
    }();
    (void)installed;
}

} // namespace controls
