#include "DialogTemplates.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace res {
namespace {

using K = Kind;

constexpr std::uint32_t kEdit = Border | TabStop;
constexpr std::uint32_t kPanelEdit = MultiLine | Border | TabStop;
constexpr std::uint32_t kPanelOutput = MultiLine | ReadOnly | Border | TabStop;

// "Calculator", the main window.
constexpr std::array kCalculator = {
    ControlTemplate{1015, K::Edit, nullptr, 51, 107, 55, 17, kEdit, "Open Pos"},
    ControlTemplate{1014, K::Edit, nullptr, 51, 128, 55, 16, kEdit, "Stop Loss"},
    ControlTemplate{1017, K::Edit, nullptr, 51, 148, 55, 16, kEdit, "Take Profit"},
    ControlTemplate{1019, K::Edit, nullptr, 51, 168, 55, 16, kEdit, "Loss"},
    ControlTemplate{1020, K::Edit, nullptr, 51, 189, 55, 16, kEdit, "Profit"},
    ControlTemplate{1016, K::Edit, nullptr, 51, 65, 55, 16, kEdit, "Leverage"},
    ControlTemplate{1018, K::Edit, nullptr, 51, 86, 55, 16, kEdit, "Lots"},
    ControlTemplate{1001, K::DefPushButton, "Result", 7, 213, 50, 16, TabStop, nullptr},
    ControlTemplate{1002, K::RadioPushLike, "Lots", 7, 86, 39, 16, 0, nullptr},
    ControlTemplate{1003, K::RadioPushLike, "Open Pos", 7, 107, 39, 16, 0, nullptr},
    ControlTemplate{1004, K::RadioPushLike, "Stop Loss", 7, 128, 39, 16, 0, nullptr},
    ControlTemplate{1005, K::RadioPushLike, "Take Profit", 7, 149, 39, 16, 0, nullptr},
    ControlTemplate{1006, K::RadioPushLike, "Loss", 7, 168, 39, 15, 0, nullptr},
    ControlTemplate{1007, K::RadioPushLike, "Profit", 7, 189, 39, 15, 0, nullptr},
    ControlTemplate{1008, K::RadioPushLike, "Leverage", 7, 65, 39, 16, 0, nullptr},
    ControlTemplate{1009, K::RadioPushLike, "Universal Mode", 7, 4, 51, 16, 0, nullptr},
    ControlTemplate{1021, K::PushButton, "Top", 83, 3, 23, 19, TabStop | StaticEdge | ShowsIcon,
                    "Always on top", IDI_NOT_TOPMOST},
    ControlTemplate{1022, K::PushButton, ">>", 86, 213, 20, 16, TabStop, "More settings"},
    ControlTemplate{1026, K::CheckPushLike, "Buy", 7, 44, 45, 14, TabStop, nullptr},
    ControlTemplate{1027, K::CheckPushLike, "Sell", 58, 44, 48, 14, TabStop, nullptr},
    ControlTemplate{1023, K::ComboDropList, nullptr, 7, 26, 99, 14, VScroll | TabStop, "Templates"},
    ControlTemplate{1065, K::PushButton, "Clear", 63, 213, 19, 16, TabStop, nullptr},
    ControlTemplate{1069, K::PushButton, "Save", 62, 4, 19, 16, TabStop, nullptr},
};

// "Version calculate".
constexpr std::array kVariant = {
    ControlTemplate{1033, K::CheckPushLike, "Profit version", 8, 8, 47, 17, TabStop, nullptr},
    ControlTemplate{1034, K::CheckPushLike, "Loss version", 69, 8, 46, 17, TabStop, nullptr},
};

// The more-settings panel.
constexpr std::array kSetting = {
    ControlTemplate{1024, K::Edit, nullptr, 53, 69, 55, 14, kPanelEdit, "Coefficient"},
    ControlTemplate{1011, K::Edit, nullptr, 53, 86, 55, 14, kPanelEdit, "Commission"},
    ControlTemplate{1012, K::Edit, nullptr, 53, 103, 55, 14, kPanelEdit, "Swap"},
    ControlTemplate{1013, K::Edit, nullptr, 53, 120, 55, 14, kPanelEdit, "Days"},
    ControlTemplate{IDC_STATIC, K::Label, "Coefficient:", 6, 71, 38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Commission:", 6, 88, 40, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Swap:", 7, 105, 21, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, " Days:", 5, 123, 22, 8, 0, nullptr},
    ControlTemplate{1029, K::Edit, nullptr, 53, 177, 55, 14, kPanelOutput, "One pip"},
    ControlTemplate{1028, K::Edit, nullptr, 53, 194, 55, 14, kPanelOutput | AutoHScroll,
                    "Profit pips"},
    ControlTemplate{IDC_STATIC, K::Label, "One pip:", 6, 181, 28, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Profit pips:", 6, 197, 36, 8, 0, nullptr},
    ControlTemplate{1031, K::Edit, nullptr, 53, 211, 55, 14, kPanelOutput | AutoHScroll,
                    "Loss pips"},
    ControlTemplate{1030, K::Edit, nullptr, 53, 227, 55, 14, kPanelOutput | AutoHScroll,
                    "Profit / Loss"},
    ControlTemplate{IDC_STATIC, K::Label, "Loss pips:", 7, 214, 32, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "  Profit / Loss:", 3, 231, 46, 8, 0, nullptr},
    ControlTemplate{1032, K::Edit, nullptr, 2, 1, 110, 64,
                    MultiLine | WantReturn | AutoHScroll | VScroll | Border | TabStop, "Comments"},
    ControlTemplate{1045, K::Edit, nullptr, 53, 140, 55, 14, kPanelEdit, "Pips coefficient"},
    ControlTemplate{1046, K::Edit, nullptr, 53, 157, 55, 14, kPanelEdit, "Size of lot"},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 137, 48, 1, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 173, 48, 1, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Pips coeff.:", 7, 143, 38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Size of lot:", 7, 158, 35, 8, 0, nullptr},
};

// "Edit Template".
constexpr std::array kEditTemplate = {
    ControlTemplate{1, K::DefPushButton, "OK", 2, 207, 51, 15, TabStop, nullptr},
    ControlTemplate{1057, K::PushButton, "New", 39, 191, 35, 10, TabStop, nullptr},
    ControlTemplate{1047, K::ComboDropDown, nullptr, 2, 5, 110, 30, VScroll | TabStop,
                    "Template name"},
    ControlTemplate{1016, K::Edit, nullptr, 53, 19, 55, 14, kEdit, "Leverage"},
    ControlTemplate{1018, K::Edit, nullptr, 53, 35, 55, 14, kEdit, "Lots"},
    ControlTemplate{1024, K::Edit, nullptr, 53, 51, 55, 14, kEdit, "Coefficient"},
    ControlTemplate{1011, K::Edit, nullptr, 53, 67, 55, 14, kEdit, "Commission"},
    ControlTemplate{1012, K::Edit, nullptr, 53, 83, 55, 14, kEdit, "Swap"},
    ControlTemplate{1013, K::Edit, nullptr, 53, 99, 55, 14, kEdit, "Days"},
    ControlTemplate{IDC_STATIC, K::Label, "Leverage:", 9, 22, 34, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Lots:", 10, 39, 17, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Coefficient:", 9, 55, 38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Commission:", 9, 71, 40, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, " Swap:", 7, 88, 23, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Days:", 9, 104, 20, 8, 0, nullptr},
    ControlTemplate{1045, K::Edit, nullptr, 53, 152, 55, 14, kEdit, "Pips coefficient"},
    ControlTemplate{1046, K::Edit, nullptr, 53, 167, 55, 14, kEdit, "Size of lot"},
    ControlTemplate{IDC_STATIC, K::Label, "Pips coeff:", 9, 156, 35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Size of lot:", 10, 169, 35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 2, 148, 106, 1, 0, nullptr},
    ControlTemplate{1061, K::PushButton, "Clone", 2, 191, 35, 10, TabStop, nullptr},
    ControlTemplate{1062, K::PushButton, "Delete", 76, 191, 35, 10, TabStop, nullptr},
    ControlTemplate{2, K::PushButton, "Cancel", 59, 207, 51, 15, TabStop, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 1, 185, 108, 1, 0, nullptr},
    ControlTemplate{1019, K::Edit, nullptr, 53, 115, 55, 14, kEdit | AutoHScroll, "Loss"},
    ControlTemplate{1020, K::Edit, nullptr, 54, 131, 54, 14, kEdit | AutoHScroll, "Profit"},
    ControlTemplate{IDC_STATIC, K::Label, "Loss:", 9, 119, 18, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Profit:", 9, 134, 21, 8, 0, nullptr},
};

// "New Template".
constexpr std::array kNewTemplate = {
    ControlTemplate{1, K::DefPushButton, "OK", 5, 188, 48, 14, TabStop, nullptr},
    ControlTemplate{2, K::PushButton, "Cancel", 63, 188, 45, 14, TabStop, nullptr},
    ControlTemplate{1016, K::Edit, nullptr, 53, 21, 55, 14, kEdit, "Leverage"},
    ControlTemplate{1018, K::Edit, nullptr, 53, 37, 55, 14, kEdit, "Lots"},
    ControlTemplate{1024, K::Edit, nullptr, 53, 53, 55, 14, kEdit, "Coefficient"},
    ControlTemplate{1011, K::Edit, nullptr, 53, 69, 55, 14, kEdit, "Commission"},
    ControlTemplate{1012, K::Edit, nullptr, 53, 85, 55, 14, kEdit, "Swap"},
    ControlTemplate{1013, K::Edit, nullptr, 53, 101, 55, 14, kEdit, "Days"},
    ControlTemplate{IDC_STATIC, K::Label, "Leverage:", 9, 24, 34, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Lots:", 10, 40, 17, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Coefficient:", 9, 56, 38, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Commission:", 9, 73, 40, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, " Swap:", 7, 90, 23, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Days:", 9, 105, 20, 8, 0, nullptr},
    ControlTemplate{1045, K::Edit, nullptr, 53, 154, 55, 14, kEdit, "Pips coefficient"},
    ControlTemplate{1046, K::Edit, nullptr, 53, 170, 55, 14, kEdit, "Size of lot"},
    ControlTemplate{IDC_STATIC, K::Label, "Pips coeff:", 9, 154, 35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Size of lot:", 10, 171, 35, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::EtchedHorz, nullptr, 5, 150, 103, 1, 0, nullptr},
    ControlTemplate{1048, K::Edit, nullptr, 5, 5, 103, 15, kEdit | AutoHScroll, "Template name"},
    ControlTemplate{1019, K::Edit, nullptr, 53, 117, 55, 14, kEdit | AutoHScroll, "Loss"},
    ControlTemplate{1020, K::Edit, nullptr, 53, 133, 55, 14, kEdit | AutoHScroll, "Profit"},
    ControlTemplate{IDC_STATIC, K::Label, "Loss:", 10, 121, 18, 8, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Profit:", 10, 136, 21, 8, 0, nullptr},
};

// "About Quorvane".
constexpr std::array kAbout = {
    ControlTemplate{IDC_STATIC, K::Icon, nullptr, 11, 12, 20, 20, 0, "Quorvane", IDI_ABOUT},
    ControlTemplate{IDC_STATIC, K::Label, "Quorvane Version 1.0", 40, 10, 119, 8, NoPrefix,
                    nullptr},
    ControlTemplate{IDC_STATIC, K::Label, "Copyright (C) 2025-2026 Brindlecove", 40, 25, 143, 8, 0,
                    nullptr},
    ControlTemplate{1, K::DefPushButton, "OK", 178, 7, 50, 16, TabStop, nullptr},
    ControlTemplate{1075, K::LabelCentered, "Support", 97, 38, 47, 12, 0, nullptr},
    ControlTemplate{1076, K::LabelCentered, "Home page", 43, 38, 47, 12, 0, nullptr},
    ControlTemplate{IDC_STATIC, K::BlackFrame, nullptr, 7, 7, 166, 46, 0, nullptr},
};

constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "About Quorvane", 235, 60, Caption | SysMenu | ModalFrame, kAbout},
    {IDD_CALCULATOR, "Calculator", 113, 234,
     Caption | SysMenu | MinimizeBox | ModalFrame | AppWindow | Visible, kCalculator},
    {IDD_VARIANT, "Version calculate", 122, 34, Caption | ModalFrame, kVariant},
    {IDD_SETTING, nullptr, 113, 246, ModalFrame | SysMenu | ToolWindow, kSetting},
    {IDD_EDIT_TEMPLATE, "Edit Template", 113, 226, Caption | SysMenu | ModalFrame, kEditTemplate},
    {IDD_NEW_TEMPLATE, "New Template", 113, 207, Caption | SysMenu | ModalFrame, kNewTemplate},
};

} // namespace

const DialogTemplate& GetDialogTemplate(int id)
{
    for (const DialogTemplate& d : kDialogs) {
        if (d.id == id)
            return d;
    }
    std::fprintf(stderr, "no dialog template %d\n", id);
    std::abort();
}

const char* LoadStringResource(int id)
{
    switch (id) {
    case IDS_ABOUTBOX: return "&About Calculator...";
    default: return "";
    }
}

} // namespace res
