#include "EditTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace tmplui {

using controls::Qs;
using controls::Ss;

namespace {

bool IsIndexOf(const tmpl::TemplateList& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

tmpl::TemplateFigures ReadFigures(const controls::CDialog* dialog)
{
    tmpl::TemplateFigures figures;
    for (std::size_t k = 0; k < tmpl::kTemplateFieldIds.size(); ++k)
        figures[k] = dialog->GetDlgItemText(tmpl::kTemplateFieldIds[k]);
    return figures;
}

// The template line of a name and ten figures. The fields never take a
// character the line cannot hold; only text the program itself put into a
// field could (a template file edited by hand), and that character is dropped
// so that no part of the line shifts.
std::string ComposeStorableLine(const std::string& name, const tmpl::TemplateFigures& figures)
{
    std::string line;
    if (tmpl::TryComposeTemplateLine(name, figures, line))
        return line;
    const auto storable = [](std::string part) {
        std::erase_if(part, [](char c) { return !tmpl::IsStorableTemplatePart({&c, 1}); });
        return part;
    };
    tmpl::TemplateFigures clean;
    for (std::size_t k = 0; k < figures.size(); ++k)
        clean[k] = storable(figures[k]);
    return tmpl::ComposeTemplateLine(storable(name), clean);
}

// Replaces template `index` with the dialog's figures under `name`.
void StoreNamedTemplate(const controls::CDialog* dialog, tmpl::TemplateList& list, int index,
                        const std::string& name)
{
    if (IsIndexOf(list, index))
        list[static_cast<std::size_t>(index)] = ComposeStorableLine(name, ReadFigures(dialog));
}

// The fields of a template dialog never take "|", CR or LF.
void RefuseTemplateChars(controls::CDialog* dialog, int nameId)
{
    const QString refused = QString::fromLatin1(kRefusedTemplateChars);
    QWidget* nameItem = dialog->GetDlgItem(nameId);
    controls::CEdit* nameEdit = qobject_cast<controls::CEdit*>(nameItem);
    if (auto* combo = qobject_cast<QComboBox*>(nameItem))
        nameEdit = qobject_cast<controls::CEdit*>(combo->lineEdit());
    if (nameEdit)
        nameEdit->SetRefusedChars(refused);
    for (int id : tmpl::kTemplateFieldIds) {
        if (auto* e = dialog->Item<controls::CEdit>(id))
            e->SetRefusedChars(refused);
    }
}

} // namespace

// --- Shared operations -------------------------------------------------------------

bool SetTemplateFieldFont(controls::CDialog* dialog)
{
    const QFont font = controls::FigureFont(dialog->font());
    for (int id : tmpl::kTemplateFieldIds) {
        if (QWidget* w = dialog->GetDlgItem(id))
            w->setFont(font);
    }
    return true;
}

bool ShowTemplateInDialog(const tmpl::TemplateList& list, controls::CDialog* dialog, int index,
                          bool withName)
{
    if (!IsIndexOf(list, index))
        return false;
    const std::string& line = list[static_cast<std::size_t>(index)];
    if (withName)
        dialog->SetDlgItemText(IDC_TEMPLATE_NAME, tmpl::GetTemplateName(line));
    std::vector<std::string> figures;
    const bool all = tmpl::SplitTemplateFigures(line, figures);
    for (std::size_t k = 0; k < figures.size() && k < tmpl::kTemplateFieldIds.size(); ++k)
        dialog->SetDlgItemText(tmpl::kTemplateFieldIds[k], figures[k]);
    return all;
}

bool StoreTemplateFromDialog(controls::CDialog* dialog, tmpl::TemplateList& list, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) > list.size()) {
        list.push_back(
            ComposeStorableLine(dialog->GetDlgItemText(IDC_TEMPLATE_NAME), ReadFigures(dialog)));
    } else {
        StoreNamedTemplate(dialog, list, index, dialog->GetDlgItemText(IDC_TEMPLATE_COMBO));
    }
    return true;
}

// --- Edit Template -------------------------------------------------------------------

CEditTemplate::CEditTemplate(QWidget* parent) : controls::CDialog(res::IDD_EDIT_TEMPLATE, parent) {}

bool CEditTemplate::OnInitDialog()
{
    SetTemplateFieldFont(this);
    m_pTemplateCombo = Item<QComboBox>(IDC_TEMPLATE_COMBO);
    if (!m_connected) {
        // The controls live as long as this object, across runs of the dialog.
        m_connected = true;
        m_cbTemplate.Attach(m_pTemplateCombo);
        RefuseTemplateChars(this, IDC_TEMPLATE_COMBO);
        connect(m_pTemplateCombo, &QComboBox::activated, this, &CEditTemplate::OnSelchangeTemplate);
        connect(m_pTemplateCombo->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { m_strShownName = Ss(text); });
        connect(Item<QPushButton>(IDC_NEW), &QPushButton::clicked, this, &CEditTemplate::OnNew);
        connect(Item<QPushButton>(IDC_CLONE), &QPushButton::clicked, this, &CEditTemplate::OnClone);
        connect(Item<QPushButton>(IDC_DELETE), &QPushButton::clicked, this,
                &CEditTemplate::OnDelete);
    }
    // Every run starts with empty fields, as a newly made window does.
    for (int id : tmpl::kTemplateFieldIds)
        SetDlgItemText(id, std::string());

    FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    tmpl::ClampTemplateIndex();
    SelectChosenTemplate();
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
    tmpl::BackupTemplates();
    return true;
}

void CEditTemplate::SelectChosenTemplate()
{
    // Choosing an item puts its text into the edit field, also when the item
    // was already the current one.
    m_pTemplateCombo->setCurrentIndex(tmpl::g_nTemplate);
    if (m_pTemplateCombo->currentIndex() >= 0)
        m_pTemplateCombo->setEditText(m_pTemplateCombo->currentText());
    m_strShownName = GetDlgItemText(IDC_TEMPLATE_COMBO);
}

void CEditTemplate::OnSelchangeTemplate()
{
    // The template being left keeps the name its edit field held before the
    // switch, and the figures as edited. The list part is not refilled, so a
    // renamed template keeps its former item text until the next fill.
    StoreNamedTemplate(this, tmpl::g_arrTemplates, tmpl::g_nTemplate, m_strShownName);
    tmpl::ChooseTemplate(m_pTemplateCombo->currentIndex());
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
    m_strShownName = GetDlgItemText(IDC_TEMPLATE_COMBO);
}

void CEditTemplate::OnOK()
{
    StoreTemplateFromDialog(this, tmpl::g_arrTemplates, tmpl::g_nTemplate);
    EndDialog(controls::IDOK);
}

void CEditTemplate::OnCancel()
{
    // Every change made in the dialog is undone; the chosen index is kept,
    // brought back into the list when the list got shorter.
    tmpl::RestoreTemplates();
    tmpl::ClampTemplateIndex();
    EndDialog(controls::IDCANCEL);
}

void CEditTemplate::OnNew()
{
    RunNewTemplate(false);
}

void CEditTemplate::OnClone()
{
    RunNewTemplate(true);
}

void CEditTemplate::RunNewTemplate(bool clone)
{
    // The shown template is not stored first and its fields stay as edited;
    // Clone starts from the template as the list holds it.
    tmpl::g_bCloneTemplate = clone;
    {
        CNewTemplate dlg(this);
        dlg.DoModal();
    }
    FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    SelectChosenTemplate();
}

void CEditTemplate::OnDelete()
{
    if (tmpl::g_arrTemplates.size() < 2) {
        controls::MessageBeep();
        return;
    }
    tmpl::DeleteTemplate(); // also steps the chosen index down
    FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    SelectChosenTemplate();
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
}

// --- New Template --------------------------------------------------------------------

CNewTemplate::CNewTemplate(QWidget* parent) : controls::CDialog(res::IDD_NEW_TEMPLATE, parent) {}

bool CNewTemplate::OnInitDialog()
{
    SetTemplateFieldFont(this);
    RefuseTemplateChars(this, IDC_TEMPLATE_NAME);
    if (tmpl::g_bCloneTemplate)
        ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, true);
    // The name field has the focus when the dialog opens.
    SetItemFocus(IDC_TEMPLATE_NAME);
    return false;
}

void CNewTemplate::OnOK()
{
    // Any index past the end appends.
    StoreTemplateFromDialog(this, tmpl::g_arrTemplates,
                            static_cast<int>(tmpl::g_arrTemplates.size()) + 1);
    EndDialog(controls::IDOK);
}

} // namespace tmplui
