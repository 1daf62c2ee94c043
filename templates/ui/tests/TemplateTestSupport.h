// Helpers of the template window tests: the default templates as the list,
// the fields of a template dialog, and the user's ways of choosing an item.
#pragma once

#include "controls/Dialog.h"
#include "templates/TemplateFile.h"
#include "templates/TemplateGlobals.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

namespace tmpltest {

// The default templates, by index: name and the ten figures in line order.
struct DefaultTemplate {
    std::string name;
    std::array<std::string, 10> figures;
    std::string line;
};
const DefaultTemplate& Default(int index);

// Resets the process-wide template state to the three default templates,
// chosen index 0, and counts beeps instead of sounding them.
class TemplateUiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    int Beeps() const { return m_beeps; }

  private:
    tmpl::TemplateGlobalsScope m_templateGlobals;
    int m_beeps = 0;
};

// The ten figure fields of a dialog, in line order.
std::array<std::string, 10> FigureTexts(const controls::CDialog& dialog);
// Combo box 1047 and its edit field; item texts; the names of a list.
QComboBox* NameCombo(const controls::CDialog& dialog);
QLineEdit* ComboEdit(const controls::CDialog& dialog);
QStringList ComboItems(const QComboBox* combo);
QStringList NamesOf(const tmpl::TemplateList& list);

// Makes the window visible and waits until it is exposed.
void ShowAndWait(QWidget* window);
// The user picks item `index` from the combo box's drop-down list.
void ChooseItem(QComboBox* combo, int index);
// The user replaces the whole text of an edit field by typing `text`.
void TypeOver(QWidget* target, QLineEdit* edit, const QString& text);

} // namespace tmpltest
