/*
 * Describes every dialog's controls as constexpr tables and hands them out by id. Each dialog has
 * a std::array of ControlTemplate entries whose order is its tab order, not its on-screen order:
 * in kCalculator the Leverage field at y 65 comes after the Profit field at y 189, so moving an
 * entry changes Tab navigation. kDialogs binds each array, through a std::span, to its dialog id,
 * size, style and translation context. GetDialogTemplate scans kDialogs and aborts on a miss, and
 * LoadStringResource maps its single known string id to English text.
 */
#include "DialogTemplates.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace res {
namespace {

using K = Kind;

// Style of a plain single-line input, bordered and reachable by Tab. The calculator's main fields
// and the edit and new template dialogs use it. The template dialogs add AutoHScroll to the name,
// loss and profit fields, so text longer than the field can scroll inside it.
constexpr std::uint32_t kEdit = Border | TabStop;
// Inputs of the more-settings panel differ from kEdit only by MultiLine. They have no WantReturn,
// unlike the Comments field (1032), which adds WantReturn together with AutoHScroll and VScroll to
// make a scrollable notes box.
constexpr std::uint32_t kPanelEdit = MultiLine | Border | TabStop;
// Output fields of the panel (one pip, profit pips, loss pips, profit / loss) add ReadOnly, so the
// values written there can't be edited, yet TabStop keeps them in the tab order. Three of the four
// also OR in AutoHScroll when used.
constexpr std::uint32_t kPanelOutput = MultiLine | ReadOnly | Border | TabStop;

// "Calculator", the main window.
constexpr std::array kCalculator = {
    ControlTemplate{1015, K::Edit, nullptr, 51, 107, 55, 17, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Open Pos")},
    ControlTemplate{1014, K::Edit, nullptr, 51, 128, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Stop Loss")},
    ControlTemplate{1017, K::Edit, nullptr, 51, 148, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Take Profit")},
    ControlTemplate{1019, K::Edit, nullptr, 51, 168, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Loss")},
    ControlTemplate{1020, K::Edit, nullptr, 51, 189, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Profit")},
    ControlTemplate{1016, K::Edit, nullptr, 51, 65, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Leverage")},
    ControlTemplate{1018, K::Edit, nullptr, 51, 86, 55, 16, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Lots")},
    ControlTemplate{1001, K::DefPushButton, QT_TRANSLATE_NOOP("Calculator", "Result"), 7, 213, 50,
                    16, TabStop, nullptr},
    ControlTemplate{1002, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Lots"), 7, 86, 39, 16,
                    0, nullptr},
    ControlTemplate{1003, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Open Pos"), 7, 107, 39,
                    16, 0, nullptr},
    ControlTemplate{1004, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Stop Loss"), 7, 128,
                    39, 16, 0, nullptr},
    ControlTemplate{1005, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Take Profit"), 7, 149,
                    39, 16, 0, nullptr},
    ControlTemplate{1006, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Loss"), 7, 168, 39, 15,
                    0, nullptr},
    ControlTemplate{1007, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Profit"), 7, 189, 39,
                    15, 0, nullptr},
    ControlTemplate{1008, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Leverage"), 7, 65, 39,
                    16, 0, nullptr},
    ControlTemplate{1009, K::RadioPushLike, QT_TRANSLATE_NOOP("Calculator", "Universal Mode"), 7, 4,
                    51, 16, 0, nullptr},
    ControlTemplate{1021, K::PushButton, QT_TRANSLATE_NOOP("Calculator", "Top"), 83, 3, 23, 19,
                    TabStop | StaticEdge | ShowsIcon,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Always on top"), IDI_NOT_TOPMOST},
    ControlTemplate{1022, K::PushButton, ">>", 86, 213, 20, 16,
                    TabStop, QT_TRANSLATE_NOOP("AccessibleNames", "More settings")},
    ControlTemplate{1026, K::CheckPushLike, QT_TRANSLATE_NOOP("Calculator", "Buy"), 7, 44, 45, 14,
                    TabStop, nullptr},
    ControlTemplate{1027, K::CheckPushLike, QT_TRANSLATE_NOOP("Calculator", "Sell"), 58, 44, 48, 14,
                    TabStop, nullptr},
    ControlTemplate{1023, K::ComboDropList, nullptr, 7, 26, 99, 14, VScroll | TabStop,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Templates")},
    ControlTemplate{1065, K::PushButton, QT_TRANSLATE_NOOP("Calculator", "Clear"), 63, 213, 19, 16,
                    TabStop, nullptr},
    ControlTemplate{1069, K::PushButton, QT_TRANSLATE_NOOP("Calculator", "Save"), 62, 4, 19, 16,
                    TabStop, nullptr},
};

// "Version calculate".
constexpr std::array kVariant = {
    ControlTemplate{1033, K::CheckPushLike, QT_TRANSLATE_NOOP("Variant", "Profit version"), 8, 8,
                    47, 17, TabStop, nullptr},
    ControlTemplate{1034, K::CheckPushLike, QT_TRANSLATE_NOOP("Variant", "Loss version"), 69, 8, 46,
                    17, TabStop, nullptr},
};

// The more-settings panel.
constexpr std::array kSetting = {
    ControlTemplate{1024, K::Edit, nullptr, 53, 69, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Coefficient")},
    ControlTemplate{1011, K::Edit, nullptr, 53, 86, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Commission")},
    ControlTemplate{1012, K::Edit, nullptr, 53, 103, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Swap")},
    ControlTemplate{1013, K::Edit, nullptr, 53, 120, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Days")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Coefficient:"), 6, 71, 38,
                    8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Commission:"), 6, 88, 40, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Swap:"), 7, 105, 21, 8, 0,
                    nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", " Days:"), 5, 123, 22, 8, 0,
                    nullptr},
    ControlTemplate{1029, K::Edit, nullptr, 53, 177, 55, 14, kPanelOutput,
                    QT_TRANSLATE_NOOP("AccessibleNames", "One pip")},
    ControlTemplate{1028, K::Edit, nullptr, 53, 194, 55, 14, kPanelOutput | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Profit pips")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "One pip:"), 6, 181, 28, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Profit pips:"), 6, 197, 36,
                    8, 0, nullptr},
    ControlTemplate{1031, K::Edit, nullptr, 53, 211, 55, 14, kPanelOutput | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Loss pips")},
    ControlTemplate{1030, K::Edit, nullptr, 53, 227, 55, 14, kPanelOutput | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Profit / Loss")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Loss pips:"), 7, 214, 32, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "  Profit / Loss:"), 3, 231,
                    46, 8, 0, nullptr},
    ControlTemplate{1032, K::Edit, nullptr, 2, 1, 110, 64,
                    MultiLine | WantReturn | AutoHScroll | VScroll | Border | TabStop,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Comments")},
    ControlTemplate{1045, K::Edit, nullptr, 53, 140, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Pips coefficient")},
    ControlTemplate{1046, K::Edit, nullptr, 53, 157, 55, 14, kPanelEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Size of lot")},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 137, 48, 1, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 173, 48, 1, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Pips coeff.:"), 7, 143, 38,
                    8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("Setting", "Size of lot:"), 7, 158, 35,
                    8, 0, nullptr},
};

// "Edit Template".
constexpr std::array kEditTemplate = {
    ControlTemplate{1, K::DefPushButton, QT_TRANSLATE_NOOP("EditTemplate", "OK"), 2, 207, 51, 15,
                    TabStop, nullptr},
    ControlTemplate{1057, K::PushButton, QT_TRANSLATE_NOOP("EditTemplate", "New"), 39, 191, 35, 10,
                    TabStop, nullptr},
    ControlTemplate{1047, K::ComboDropDown, nullptr, 2, 5, 110, 30, VScroll | TabStop,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Template name")},
    ControlTemplate{1016, K::Edit, nullptr, 53, 19, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Leverage")},
    ControlTemplate{1018, K::Edit, nullptr, 53, 35, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Lots")},
    ControlTemplate{1024, K::Edit, nullptr, 53, 51, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Coefficient")},
    ControlTemplate{1011, K::Edit, nullptr, 53, 67, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Commission")},
    ControlTemplate{1012, K::Edit, nullptr, 53, 83, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Swap")},
    ControlTemplate{1013, K::Edit, nullptr, 53, 99, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Days")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Leverage:"), 9, 22, 34,
                    8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Lots:"), 10, 39, 17, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Coefficient:"), 9, 55,
                    38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Commission:"), 9, 71,
                    40, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", " Swap:"), 7, 88, 23, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Days:"), 9, 104, 20, 8,
                    0, nullptr},
    ControlTemplate{1045, K::Edit, nullptr, 53, 152, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Pips coefficient")},
    ControlTemplate{1046, K::Edit, nullptr, 53, 167, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Size of lot")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Pips coeff:"), 9, 156,
                    35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Size of lot:"), 10,
                    169, 35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 2, 148, 106, 1, 0, nullptr},
    ControlTemplate{1061, K::PushButton, QT_TRANSLATE_NOOP("EditTemplate", "Clone"), 2, 191, 35, 10,
                    TabStop, nullptr},
    ControlTemplate{1062, K::PushButton, QT_TRANSLATE_NOOP("EditTemplate", "Delete"), 76, 191, 35,
                    10, TabStop, nullptr},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("EditTemplate", "Cancel"), 59, 207, 51, 15,
                    TabStop, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 1, 185, 108, 1, 0, nullptr},
    ControlTemplate{1019, K::Edit, nullptr, 53, 115, 55, 14, kEdit | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Loss")},
    ControlTemplate{1020, K::Edit, nullptr, 54, 131, 54, 14, kEdit | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Profit")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Loss:"), 9, 119, 18, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("EditTemplate", "Profit:"), 9, 134, 21,
                    8, 0, nullptr},
};

// "New Template".
constexpr std::array kNewTemplate = {
    ControlTemplate{1, K::DefPushButton, QT_TRANSLATE_NOOP("NewTemplate", "OK"), 5, 188, 48, 14,
                    TabStop, nullptr},
    ControlTemplate{2, K::PushButton, QT_TRANSLATE_NOOP("NewTemplate", "Cancel"), 63, 188, 45, 14,
                    TabStop, nullptr},
    ControlTemplate{1016, K::Edit, nullptr, 53, 21, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Leverage")},
    ControlTemplate{1018, K::Edit, nullptr, 53, 37, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Lots")},
    ControlTemplate{1024, K::Edit, nullptr, 53, 53, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Coefficient")},
    ControlTemplate{1011, K::Edit, nullptr, 53, 69, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Commission")},
    ControlTemplate{1012, K::Edit, nullptr, 53, 85, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Swap")},
    ControlTemplate{1013, K::Edit, nullptr, 53, 101, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Days")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Leverage:"), 9, 24, 34,
                    8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Lots:"), 10, 40, 17, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Coefficient:"), 9, 56,
                    38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Commission:"), 9, 73,
                    40, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", " Swap:"), 7, 90, 23, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Days:"), 9, 105, 20, 8,
                    0, nullptr},
    ControlTemplate{1045, K::Edit, nullptr, 53, 154, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Pips coefficient")},
    ControlTemplate{1046, K::Edit, nullptr, 53, 170, 55, 14, kEdit,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Size of lot")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Pips coeff:"), 9, 154,
                    35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Size of lot:"), 10, 171,
                    35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 150, 103, 1, 0, nullptr},
    ControlTemplate{1048, K::Edit, nullptr, 5, 5, 103, 15, kEdit | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Template name")},
    ControlTemplate{1019, K::Edit, nullptr, 53, 117, 55, 14, kEdit | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Loss")},
    ControlTemplate{1020, K::Edit, nullptr, 53, 133, 55, 14, kEdit | AutoHScroll,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Profit")},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Loss:"), 10, 121, 18, 8,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("NewTemplate", "Profit:"), 10, 136, 21,
                    8, 0, nullptr},
};

// "About Quorvane".
constexpr std::array kAbout = {
    ControlTemplate{IDC_STATIC, K::Icon, nullptr, 11, 12, 20, 20, 0,
                    QT_TRANSLATE_NOOP("AccessibleNames", "Quorvane"), IDI_ABOUT},
    ControlTemplate{IDC_STATIC, K::Label, QT_TRANSLATE_NOOP("About", "Quorvane Version 1.0"), 40,
                    10, 119, 8, NoPrefix, nullptr},
    ControlTemplate{IDC_STATIC, K::Label,
                    QT_TRANSLATE_NOOP("About", "Copyright (C) 2025-2026 Brindlecove"), 40, 25, 143,
                    8, 0, nullptr},
    ControlTemplate{1, K::DefPushButton, QT_TRANSLATE_NOOP("About", "OK"), 178, 7, 50, 16, TabStop,
                    nullptr},
    ControlTemplate{1075, K::LabelCentered, QT_TRANSLATE_NOOP("About", "Support"), 97, 38, 47, 12,
                    0, nullptr},
    ControlTemplate{1076, K::LabelCentered, QT_TRANSLATE_NOOP("About", "Home page"), 43, 38, 47, 12,
                    0, nullptr},
    ControlTemplate{IDC_STATIC, K::BlackFrame, nullptr, 7, 7, 166, 46, 0, nullptr},
};

// One entry per dialog: id, caption, width and height in dialog units, window style, control table
// and the context its caption and control texts were marked with, for example "About" for the
// about box. Each std::array converts to the span implicitly, and both have static storage, so
// spans reached through GetDialogTemplate stay valid for the whole program. A field keeps its
// control id across dialogs (1016 is Leverage in the calculator and in both template dialogs),
// while every label and line shares IDC_STATIC and can't be told apart by id.
constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, QT_TRANSLATE_NOOP("About", "About Quorvane"), 235, 60,
     Caption | SysMenu | ModalFrame, kAbout, "About"},
    {IDD_CALCULATOR, QT_TRANSLATE_NOOP("Calculator", "Calculator"), 113, 234,
     Caption | SysMenu | MinimizeBox | ModalFrame | AppWindow | Visible, kCalculator, "Calculator"},
    {IDD_VARIANT, QT_TRANSLATE_NOOP("Variant", "Version calculate"), 122, 34, Caption | ModalFrame,
     kVariant, "Variant"},
    {IDD_SETTING, nullptr, 113, 246, ModalFrame | SysMenu | ToolWindow, kSetting, "Setting"},
    {IDD_EDIT_TEMPLATE, QT_TRANSLATE_NOOP("EditTemplate", "Edit Template"), 113, 226,
     Caption | SysMenu | ModalFrame, kEditTemplate, "EditTemplate"},
    {IDD_NEW_TEMPLATE, QT_TRANSLATE_NOOP("NewTemplate", "New Template"), 113, 207,
     Caption | SysMenu | ModalFrame, kNewTemplate, "NewTemplate"},
};

} // namespace

// Returns the entry whose dialog id equals the argument, by a linear scan of the six entries. For
// example, GetDialogTemplate(IDD_SETTING) passes About, Calculator and Variant before matching the
// fourth entry. The result is a reference into static data, so a caller may keep it as long as it
// likes.
const DialogTemplate& GetDialogTemplate(int id)
{
    // The range-for visits kDialogs in declaration order and returns at the first match, so if an
    // id were ever repeated, the entries after the first would never be reached.
    for (const DialogTemplate& d : kDialogs) {
        // Only dialog ids are compared. String, icon and control ids are never looked up here, so
        // passing IDS_ABOUTBOX (101) or IDI_ABOUT (137) finds no entry and ends in the abort
        // below.
        if (d.id == id)
            return d;
    }
    // No fallback template exists, so the unknown id is printed with its number on stderr before
    // the process stops. The message is the only clue to which id was asked for.
    std::fprintf(stderr, "no dialog template %d\n", id);
    // std::abort never returns, which is why the function needs no return statement after the loop
    // and every caller can rely on getting a real template.
    std::abort();
}

// Looks up a string-table entry by numeric id. The caller translates the result in kStringContext,
// which is the same "Calculator" context the known literal is marked with, so the catalogue entry
// is found under that pair.
const char* LoadStringResource(int id)
{
    // IDS_ABOUTBOX (101) lies next to IDD_ABOUTBOX (100) but is a separate id. Only the string id
    // works here, and only the dialog id works with GetDialogTemplate.
    switch (id) {
    // The ampersand stays in the text exactly as written. Translators see it in the "Calculator"
    // context, and any translated text has to keep its own marker in place.
    case IDS_ABOUTBOX: return QT_TRANSLATE_NOOP("Calculator", "&About Calculator...");
    // Any other id falls through to the default literal and does not abort, which differs from
    // GetDialogTemplate's handling of an unknown id.
    default: return "";
    }
}

} // namespace res
