/*
 * Edits a template list and its chosen index: deleting clamps the index first, so index 5 in a
 * list of three removes the third template and leaves index 1.
 */
#include "templates/TemplateList.h"

namespace tmpl {

bool DeleteTemplate(TemplateList& list, int& index)
{
    if (list.size() < 2) {
        return false;
    }
    const int k = ClampTemplateIndex(list, index);
    list.erase(list.begin() + k);
    if (k > 0) {
        index = k - 1;
    }
    return true;
}

int ClampTemplateIndex(const TemplateList& list, int& index)
{
    const std::size_t count = list.size();
    if (index < 0 || count == 0) {
        index = 0;
    } else if (static_cast<std::size_t>(index) >= count) {
        index = static_cast<int>(count - 1);
    }
    return index;
}

} // namespace tmpl
