/*
 * Defines the process-wide template state; the scope's constructor moves each global into its
 * members and leaves a fresh value behind, and its destructor moves all four back.
 */
#include "templates/TemplateGlobals.h"

#include <utility>

namespace tmpl {

TemplateList g_arrTemplates;
int g_nTemplate = 0;
TemplateList g_arrTemplatesBackup;
bool g_bCloneTemplate = false;

TemplateGlobalsScope::TemplateGlobalsScope()
    : m_list(std::exchange(g_arrTemplates, {})), m_index(std::exchange(g_nTemplate, 0)),
      m_backup(std::exchange(g_arrTemplatesBackup, {})),
      m_clone(std::exchange(g_bCloneTemplate, false))
{
}

TemplateGlobalsScope::~TemplateGlobalsScope()
{
    g_arrTemplates = std::move(m_list);
    g_nTemplate = m_index;
    g_arrTemplatesBackup = std::move(m_backup);
    g_bCloneTemplate = m_clone;
}

} // namespace tmpl
