// Changes to a template list and its chosen index, as the template dialogs
// and the calculator window make them. Plain functions on the list they are
// given; the process-wide list itself is in TemplateGlobals.h.
#pragma once

#include "templates/TemplateLine.h"

namespace tmpl {

// Removes the chosen template (the index brought into the list first) and
// steps the index down unless it is 0; false (and nothing changed) when fewer
// than two templates are left.
bool DeleteTemplate(TemplateList& list, int& index);
// Brings `index` back into the list: an index past the end chooses the last
// template, a negative one (or any index of an empty list) 0. Returns it.
int ClampTemplateIndex(const TemplateList& list, int& index);

} // namespace tmpl
