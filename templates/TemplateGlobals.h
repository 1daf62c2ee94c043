// The process-wide template state of the calculator: the template list, the
// chosen template, the list as it stood when the Edit Template dialog opened,
// and whether the New Template dialog starts from the chosen template. Only
// the calculator window and the two template dialogs use these.
#pragma once

#include "templates/TemplateLine.h"

namespace tmpl {

extern TemplateList g_arrTemplates;
extern int g_nTemplate;
extern TemplateList g_arrTemplatesBackup;
extern bool g_bCloneTemplate;

// Gives the process-wide state a fresh start (empty lists, index 0, no clone)
// for its lifetime and puts the previous state back when it ends: one window
// test cannot see what another one left.
class TemplateGlobalsScope {
  public:
    TemplateGlobalsScope();
    ~TemplateGlobalsScope();
    TemplateGlobalsScope(const TemplateGlobalsScope&) = delete;
    TemplateGlobalsScope& operator=(const TemplateGlobalsScope&) = delete;

  private:
    TemplateList m_list;
    int m_index;
    TemplateList m_backup;
    bool m_clone;
};

} // namespace tmpl
