#include "EditTemplate.h"

#include "controls/DialogUnits.h"
#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "controls/Utf8.h"
#include "templates/TemplateGlobals.h"
#include "templates/TemplateList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <vector>

namespace tmplui {

using controls::Qs;
using controls::Ss;

namespace {

bool IsIndexOf(const tmpl::TemplateList& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// A field filled from a template carries the bytes it was filled with until
// the user edits it: the field shows them as text (a byte that is no UTF-8
// shows as a replacement character), and an untouched part of a template is
// stored back as these bytes, exactly. What the user types is stored as the
// field's text in UTF-8.
constexpr const char* kShownBytes = "templateBytes";
// On the dialog: the template line last shown.
constexpr const char* kShownLine = "templateLine";
// On a figure field: the template last shown has no such figure (a line with
// fewer than ten closed figures). The field shows it empty, and unless the
// user types a figure there the line stays without it.
constexpr const char* kMissingFigure = "templateFigureMissing";

QByteArray Bytes(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The edit field that holds a template's name: 1048, or 1047's edit field.
QLineEdit* NameEdit(const controls::CDialog* dialog, int nameId)
{
    QWidget* item = dialog->GetDlgItem(nameId);
    if (auto* combo = qobject_cast<QComboBox*>(item))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(item);
}

void SetShownBytes(QWidget* field, std::string_view bytes)
{
    if (field)
        field->setProperty(kShownBytes, Bytes(bytes));
}

// The field's untouched bytes, or (once edited, or never filled from a
// template) its text.
std::string PartOf(const controls::CDialog* dialog, int id, const QWidget* field)
{
    const QVariant shown = field ? field->property(kShownBytes) : QVariant();
    if (shown.isValid()) {
        const QByteArray bytes = shown.toByteArray();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return dialog->GetDlgItemText(id);
}

void ShowPart(controls::CDialog* dialog, int id, QWidget* field, const std::string& bytes)
{
    dialog->SetDlgItemText(id, bytes);
    SetShownBytes(field, bytes);
}

tmpl::TemplateFigures ReadFigures(const controls::CDialog* dialog)
{
    tmpl::TemplateFigures figures;
    for (std::size_t k = 0; k < tmpl::kTemplateFieldIds.size(); ++k) {
        const int id = tmpl::kTemplateFieldIds[k];
        figures[k] = PartOf(dialog, id, dialog->GetDlgItem(id));
    }
    return figures;
}

// True when neither the name nor any figure was edited since the template
// `line` was shown: storing it then keeps the line exactly as it is.
bool ShowsUntouched(const controls::CDialog* dialog, const QLineEdit* nameEdit,
                    const std::string& line)
{
    const QVariant shownLine = dialog->property(kShownLine);
    if (!shownLine.isValid() || shownLine.toByteArray() != Bytes(line))
        return false;
    const QVariant name = nameEdit ? nameEdit->property(kShownBytes) : QVariant();
    if (!name.isValid() || name.toByteArray() != Bytes(tmpl::TemplateNameView(line)))
        return false;
    return std::all_of(tmpl::kTemplateFieldIds.begin(), tmpl::kTemplateFieldIds.end(),
                       [dialog](int id) {
                           const QWidget* w = dialog->GetDlgItem(id);
                           return w && w->property(kShownBytes).isValid();
                       });
}

// A part as the line can hold it. The fields never take a character the line
// cannot hold; only text the program itself put into a field could (a
// template file edited by hand), and that character is dropped so that no
// part of the line shifts.
std::string StorablePart(std::string part)
{
    std::erase_if(part, [](char c) { return !tmpl::IsStorableTemplatePart({&c, 1}); });
    return part;
}

// The template line of a name and its first `count` figures (all ten by
// default), each closed by "|".
std::string ComposeStorableLine(const std::string& name, const tmpl::TemplateFigures& figures,
                                std::size_t count = tmpl::kTemplateFieldIds.size())
{
    std::string line = StorablePart(name) + "|";
    for (std::size_t k = 0; k < count && k < figures.size(); ++k)
        line += StorablePart(figures[k]) + "|";
    return line;
}

// How many figures the line gets from the dialog: those `line` has, and up
// to the last one the user typed where it had none.
std::size_t StoredFigureCount(const controls::CDialog* dialog, const std::string& line)
{
    std::size_t count = tmpl::ClosedFigureCount(line);
    for (std::size_t k = count; k < tmpl::kTemplateFieldIds.size(); ++k) {
        const int id = tmpl::kTemplateFieldIds[k];
        const QWidget* w = dialog->GetDlgItem(id);
        const bool missing = w && w->property(kMissingFigure).toBool();
        if (!missing || !dialog->GetDlgItemText(id).empty())
            count = k + 1;
    }
    return count;
}

// Replaces template `index` with the dialog's figures under `name`; a
// template shown and left untouched keeps its line byte for byte, and an
// edited one what its line holds after its last figure. A figure the line
// lacks is added only when the user typed one; none is ever taken from
// another template.
void StoreNamedTemplate(const controls::CDialog* dialog, tmpl::TemplateList& list, int index,
                        const std::string& name, const QLineEdit* nameEdit)
{
    if (!IsIndexOf(list, index))
        return;
    std::string& line = list[static_cast<std::size_t>(index)];
    if (ShowsUntouched(dialog, nameEdit, line))
        return;
    const std::size_t count = StoredFigureCount(dialog, line);
    // A line that is all name (no "|") stays so while it gets no figure.
    if (count == 0 && line.find('|') == std::string::npos) {
        line = StorablePart(name);
        return;
    }
    line = ComposeStorableLine(name, ReadFigures(dialog), count) +
           std::string(tmpl::TemplateLineTail(line));
}

// The fields of a template dialog never take "|", CR or LF, and an edit by
// the user makes a field's text what is stored.
void PrepareTemplateFields(controls::CDialog* dialog, int nameId)
{
    const QString refused = QString::fromLatin1(kRefusedTemplateChars);
    std::vector<QLineEdit*> fields = {NameEdit(dialog, nameId)};
    for (int id : tmpl::kTemplateFieldIds)
        fields.push_back(dialog->Item<QLineEdit>(id));
    for (QLineEdit* field : fields) {
        if (!field)
            continue;
        if (auto* e = qobject_cast<controls::CEdit*>(field))
            e->SetRefusedChars(refused);
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [field] { field->setProperty(kShownBytes, QVariant()); });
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
        ShowPart(dialog, IDC_TEMPLATE_NAME, dialog->GetDlgItem(IDC_TEMPLATE_NAME),
                 tmpl::GetTemplateName(line));
    std::vector<std::string> figures;
    const bool all = tmpl::SplitTemplateFigures(line, figures);
    // A figure the line lacks shows empty: never what another template left.
    for (std::size_t k = 0; k < tmpl::kTemplateFieldIds.size(); ++k) {
        const int id = tmpl::kTemplateFieldIds[k];
        QWidget* field = dialog->GetDlgItem(id);
        const bool found = k < figures.size();
        ShowPart(dialog, id, field, found ? figures[k] : std::string());
        if (field)
            field->setProperty(kMissingFigure, !found);
    }
    dialog->setProperty(kShownLine, Bytes(line));
    return all;
}

bool StoreTemplateFromDialog(controls::CDialog* dialog, tmpl::TemplateList& list, int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) > list.size()) {
        const QLineEdit* name = NameEdit(dialog, IDC_TEMPLATE_NAME);
        list.push_back(
            ComposeStorableLine(PartOf(dialog, IDC_TEMPLATE_NAME, name), ReadFigures(dialog)));
    } else {
        const QLineEdit* name = NameEdit(dialog, IDC_TEMPLATE_COMBO);
        StoreNamedTemplate(dialog, list, index, PartOf(dialog, IDC_TEMPLATE_COMBO, name), name);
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
        PrepareTemplateFields(this, IDC_TEMPLATE_COMBO);
        connect(m_pTemplateCombo, &QComboBox::activated, this, &CEditTemplate::OnSelchangeTemplate);
        connect(m_pTemplateCombo->lineEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { m_strShownName = Ss(text); });
        connect(Item<QPushButton>(IDC_NEW), &QPushButton::clicked, this, &CEditTemplate::OnNew);
        connect(Item<QPushButton>(IDC_CLONE), &QPushButton::clicked, this, &CEditTemplate::OnClone);
        connect(Item<QPushButton>(IDC_DELETE), &QPushButton::clicked, this,
                &CEditTemplate::OnDelete);
        connect(&m_cbTemplate, &CTemplateCombo::MenuCommandChosen, this,
                &CEditTemplate::OnMenuCommand);
    }
    // Every run starts with empty fields, as a newly made window does.
    for (int id : tmpl::kTemplateFieldIds) {
        SetDlgItemText(id, std::string());
        SetShownBytes(GetDlgItem(id), {});
    }

    FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    tmpl::ClampTemplateIndex(tmpl::g_arrTemplates, tmpl::g_nTemplate);
    SelectChosenTemplate();
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
    tmpl::g_arrTemplatesBackup = tmpl::g_arrTemplates;
    return true;
}

void CEditTemplate::SelectChosenTemplate()
{
    // Choosing an item puts its text into the edit field, also when the item
    // was already the current one.
    m_pTemplateCombo->setCurrentIndex(tmpl::g_nTemplate);
    if (m_pTemplateCombo->currentIndex() >= 0)
        m_pTemplateCombo->setEditText(m_pTemplateCombo->currentText());
    ShowItemName();
}

void CEditTemplate::ShowItemName()
{
    // The name shown is the item's bytes, untouched until the user types.
    m_strShownName = GetDlgItemText(IDC_TEMPLATE_COMBO);
    const auto* model = qobject_cast<const CTemplateNameModel*>(m_pTemplateCombo->model());
    const int item = m_pTemplateCombo->currentIndex();
    if (model && item >= 0)
        SetShownBytes(m_pTemplateCombo->lineEdit(), model->ItemBytes(item));
    else
        SetShownBytes(m_pTemplateCombo->lineEdit(), m_strShownName);
}

void CEditTemplate::OnSelchangeTemplate()
{
    // The template being left keeps the name its edit field held before the
    // switch, and the figures as edited. The list part is not refilled, so a
    // renamed template keeps its former item text until the next fill.
    // (The combo box has already put the new item's text into the edit field,
    // without touching the bytes the field carries.)
    QLineEdit* nameEdit = m_pTemplateCombo->lineEdit();
    const QVariant shown = nameEdit->property(kShownBytes);
    const std::string name = shown.isValid()
                                 ? std::string(shown.toByteArray().constData(),
                                               static_cast<std::size_t>(shown.toByteArray().size()))
                                 : m_strShownName;
    StoreNamedTemplate(this, tmpl::g_arrTemplates, tmpl::g_nTemplate, name, nameEdit);
    tmpl::g_nTemplate = m_pTemplateCombo->currentIndex();
    tmpl::ClampTemplateIndex(tmpl::g_arrTemplates, tmpl::g_nTemplate);
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
    ShowItemName();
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
    tmpl::g_arrTemplates = tmpl::g_arrTemplatesBackup;
    tmpl::ClampTemplateIndex(tmpl::g_arrTemplates, tmpl::g_nTemplate);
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

void CEditTemplate::OnMenuCommand(CTemplateCombo::MenuCommand command)
{
    // The list's menu does here what the dialog's buttons do; "Edit...",
    // with the template already open for editing, gives the keyboard to its
    // name, selected.
    switch (command) {
    case CTemplateCombo::MenuCommand::Edit:
        m_pTemplateCombo->setFocus(Qt::OtherFocusReason);
        m_pTemplateCombo->lineEdit()->selectAll();
        break;
    case CTemplateCombo::MenuCommand::New:
        OnNew();
        break;
    case CTemplateCombo::MenuCommand::Duplicate:
        OnClone();
        break;
    case CTemplateCombo::MenuCommand::Delete:
        OnDelete();
        break;
    }
}

void CEditTemplate::OnDelete()
{
    if (tmpl::g_arrTemplates.size() < 2) {
        controls::MessageBeep();
        return;
    }
    tmpl::DeleteTemplate(tmpl::g_arrTemplates, tmpl::g_nTemplate); // also steps the index down
    FillTemplateCombo(tmpl::g_arrTemplates, m_pTemplateCombo);
    SelectChosenTemplate();
    ShowTemplateInDialog(tmpl::g_arrTemplates, this, tmpl::g_nTemplate, false);
}

// --- New Template --------------------------------------------------------------------

CNewTemplate::CNewTemplate(QWidget* parent) : controls::CDialog(res::IDD_NEW_TEMPLATE, parent) {}

bool CNewTemplate::OnInitDialog()
{
    SetTemplateFieldFont(this);
    PrepareTemplateFields(this, IDC_TEMPLATE_NAME);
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
