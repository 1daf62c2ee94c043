// Dialog templates as data: each window of the program is described once by
// a table of its controls (id, kind, caption, position and size in dialog
// units, styles) in template order, which is also the tab order. The window
// layer (controls/Dialog.h) turns a table into widgets.
//
// Captions and names are written in English, marked for the catalogues with
// the dialog's translation context; the window layer shows them translated.
#pragma once

#include "i18n/Text.h"

#include <cstdint>
#include <span>

namespace res {

inline constexpr int IDC_STATIC = -1;

// Dialog and resource ids.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_CALCULATOR = 102;
inline constexpr int IDR_MAINFRAME = 128;   // application icon
inline constexpr int IDD_VARIANT = 131;     // "Version calculate"
inline constexpr int IDD_SETTING = 132;     // more-settings panel
inline constexpr int IDI_NOT_TOPMOST = 133; // drawing pin, unpinned
inline constexpr int IDI_TOPMOST = 134;     // drawing pin, pinned in
inline constexpr int IDD_EDIT_TEMPLATE = 135;
inline constexpr int IDD_NEW_TEMPLATE = 136;
inline constexpr int IDI_ABOUT = 137;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDM_ABOUTBOX = 0x0010;

enum class Kind : std::uint8_t {
    PushButton,      // push button
    DefPushButton,   // default push button
    RadioPushLike,   // auto radio button drawn as a push button
    CheckPushLike,   // auto check box drawn as a push button
    Edit,            // edit field
    ComboDropList,   // drop-down list (no edit field)
    ComboDropDown,   // combo box with an edit field
    Label,           // static text, left-aligned
    LabelCentered,   // static text, centred (horizontally and vertically)
    EtchedHorz,      // etched horizontal line
    BlackFrame,      // black rectangle frame
    Icon,            // static icon (the caption holds nothing; iconId names it)
};

// Control styles.
enum Style : std::uint32_t {
    TabStop = 1u << 0,
    ReadOnly = 1u << 1,
    MultiLine = 1u << 2,
    AutoHScroll = 1u << 3, // text may be longer than the field is wide
    VScroll = 1u << 4,
    WantReturn = 1u << 5,  // Enter inserts a line break
    Border = 1u << 6,
    StaticEdge = 1u << 7,
    NoPrefix = 1u << 8,    // "&" is shown as it is
    ShowsIcon = 1u << 9,   // a push button that shows an image instead of its caption
};

// Dialog styles.
enum DialogStyle : std::uint32_t {
    Caption = 1u << 0,
    SysMenu = 1u << 1,
    MinimizeBox = 1u << 2,
    ModalFrame = 1u << 3,
    ToolWindow = 1u << 4, // no task-bar entry
    AppWindow = 1u << 5,  // its own task-bar entry
    Visible = 1u << 6,
};

struct ControlTemplate {
    int id;
    Kind kind;
    const char* text; // caption (buttons, labels); nullptr for none
    int x, y, cx, cy; // dialog units
    std::uint32_t style;
    const char* accessibleName; // for controls without a caption of their own,
                                // translated in the context kAccessibleNameContext
    int iconId = 0;             // Kind::Icon and ShowsIcon buttons
};

struct DialogTemplate {
    int id;
    const char* caption; // nullptr: no caption
    int cx, cy;          // dialog units
    std::uint32_t style;
    std::span<const ControlTemplate> controls;
    const char* context; // translation context of the caption and the controls' texts
};

// The translation context of the controls' accessible names, of every dialog.
inline constexpr const char* kAccessibleNameContext = "AccessibleNames";

// The template of a dialog by id; aborts on an unknown id (a programming error).
const DialogTemplate& GetDialogTemplate(int id);

// String table (English; translated in the context kStringContext).
const char* LoadStringResource(int id);
inline constexpr const char* kStringContext = "Calculator";

} // namespace res
