/*
 * Compares a live window with its dialog template from res::GetDialogTemplate. TemplateControls
 * pairs each template control with its widget: by object name for controls with an id, by kind and
 * caption for static ones. CheckTabOrder and CheckAccessibleTree both start from that list.
 * CheckTabOrder presses Tab through the enabled, visible controls that take focus and expects
 * template order with a wrap back to the first. CheckAccessibleTree asks Qt's accessibility
 * interfaces for each control's presence in the tree, its role, name and state. Failures are
 * reported through gtest.
 */
#include "AccessibilityCheck.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace a11y {
namespace {

using res::Kind;

std::string Describe(const res::ControlTemplate& c)
{
    // Text for failure messages: the id or "static", then the accessible name, else the caption,
    // in quotes, e.g. 12 "OK".
    std::string s = c.id == res::IDC_STATIC ? std::string("static") : std::to_string(c.id);
    if (c.accessibleName)
        s += std::string(" \"") + c.accessibleName + "\"";
    else if (c.text)
        s += std::string(" \"") + c.text + "\"";
    return s;
}

bool IsDecoration(Kind k)
{
    // Lines and frames, the kinds that need no accessible name.
    return k == Kind::EtchedHorz || k == Kind::BlackFrame;
}

// The roles a screen reader is told for each kind of control.
bool RoleFits(Kind k, QAccessible::Role role, bool checkable)
{
    switch (k) {
    case Kind::PushButton:
    case Kind::DefPushButton:
        // A button that switches a setting on and off is told as a check box.
        return role == QAccessible::PushButton || (checkable && role == QAccessible::CheckBox);
    case Kind::RadioPushLike:
    case Kind::CheckPushLike:
        // Push-like radio and check buttons pass only when they report checkable, whichever of the
        // three roles Qt gives them.
        return checkable && (role == QAccessible::CheckBox || role == QAccessible::RadioButton ||
                             role == QAccessible::PushButton);
    case Kind::Edit: return role == QAccessible::EditableText;
    case Kind::ComboDropList:
    case Kind::ComboDropDown: return role == QAccessible::ComboBox;
    case Kind::Label:
    case Kind::LabelCentered:
        // A label may have been made a link.
        return role == QAccessible::StaticText || role == QAccessible::Link;
    case Kind::Icon: return role == QAccessible::Graphic;
    case Kind::EtchedHorz:
    case Kind::BlackFrame:
        return role == QAccessible::Border || role == QAccessible::Separator ||
               role == QAccessible::Grouping;
    }
    // Reached only for a kind the switch does not list.
    return false;
}

// The control of `window` that `w` belongs to (the combo box of its edit part).
QWidget* OwningControl(QWidget* window, QWidget* w)
{
    // Climbs from a focused inner widget, such as a combo box's line edit, to the direct child of
    // `window`; gives null when `w` is not below `window`.
    while (w && w->parentWidget() != window)
        w = w->parentWidget();
    return w;
}

void CollectTree(QAccessibleInterface* iface, QSet<QObject*>& objects, int depth = 0)
{
    // Stops the recursion after 20 levels; objects deeper than that are not collected.
    if (!iface || depth > 20)
        return;
    if (iface->object())
        objects.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        CollectTree(iface->child(i), objects, depth + 1);
}

QString Shown(QWidget* w)
{
    // Object name for messages; a null widget shows as "(none)".
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

bool IsInteractive(Kind k)
{
    // Any kind of res::Kind not listed here counts as interactive.
    return k != Kind::Label && k != Kind::LabelCentered && k != Kind::EtchedHorz &&
           k != Kind::BlackFrame && k != Kind::Icon;
}

namespace {
// Whether a static widget is the one a static control of the template describes.
bool StaticFits(const res::ControlTemplate& c, QWidget* w)
{
    switch (c.kind) {
    case Kind::Label:
    case Kind::LabelCentered: {
        // A label matches only on its exact caption; a template label with no text matches only an
        // empty label.
        auto* l = qobject_cast<QLabel*>(w);
        return l && l->text() == QString::fromUtf8(c.text ? c.text : "");
    }
    case Kind::Icon: {
        auto* l = qobject_cast<QLabel*>(w);
        // An icon is recognized as a label that has no text.
        return l && l->text().isEmpty();
    }
    case Kind::EtchedHorz: {
        auto* f = qobject_cast<QFrame*>(w);
        // QLabel derives from QFrame, so labels are excluded before the frame shape is compared.
        return f && !qobject_cast<QLabel*>(w) && f->frameShape() == QFrame::HLine;
    }
    case Kind::BlackFrame: {
        auto* f = qobject_cast<QFrame*>(w);
        return f && !qobject_cast<QLabel*>(w) && f->frameShape() == QFrame::Box;
    }
    // Controls with an id never reach here; a static widget that fits no kind stays unclaimed.
    default: return false;
    }
}
} // namespace

std::vector<Control> TemplateControls(QWidget* window, int templateId)
{
    const res::DialogTemplate& t = res::GetDialogTemplate(templateId);
    // Static controls carry no id: each is matched to an unused static child
    // of its kind and caption (stacking may have changed the children's order).
    std::vector<QWidget*> statics;
    // Only direct children that are not windows and are named "static" are candidates, so dialogs
    // opened from the window are skipped.
    for (QObject* o : window->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->objectName() == QLatin1String("static"))
            statics.push_back(w);
    }
    std::vector<Control> out;
    std::size_t usedStatics = 0;
    for (const res::ControlTemplate& c : t.controls) {
        QWidget* w = nullptr;
        if (c.id == res::IDC_STATIC) {
            // The first fitting unused widget wins and is nulled in the list, so a second static
            // with the same kind and caption takes the next one.
            for (QWidget*& s : statics) {
                if (s && StaticFits(c, s)) {
                    w = s;
                    s = nullptr;
                    ++usedStatics;
                    break;
                }
            }
        } else {
            // A control with an id is found by an object name equal to its decimal id, e.g.
            // "1047", among direct children only.
            w = window->findChild<QWidget*>(QString::number(c.id), Qt::FindDirectChildrenOnly);
        }
        // A missing widget is reported but does not stop the walk; it is left out of the result.
        EXPECT_NE(w, nullptr) << "dialog " << templateId << ": no widget for control "
                              << Describe(c);
        if (w)
            out.push_back({&c, w});
    }
    // Every static widget must have been claimed: with 5 in the window and 4 matched, this check
    // fails.
    EXPECT_EQ(usedStatics, statics.size())
        << "dialog " << templateId << " has static widgets that its template does not list";
    return out;
}

void CheckTabOrder(QWidget* window, int templateId)
{
    // Focus and key clicks need a shown, active window; processEvents lets the show take place
    // first.
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    std::vector<QWidget*> expected;
    for (const Control& c : TemplateControls(window, templateId)) {
        // Interactive controls, and statics made into something the keyboard
        // reaches (the About box's links).
        const bool takesTab =
            IsInteractive(c.tpl->kind) || (c.widget->focusPolicy() & Qt::TabFocus);
        // Disabled or hidden controls are left out because Tab passes over them.
        if (!takesTab || !c.widget->isEnabled() || !c.widget->isVisible())
            continue;
        expected.push_back(c.widget);
    }
    ASSERT_FALSE(expected.empty());
    // Focus is set with a Tab reason, as if the user had tabbed into the first control.
    expected.front()->setFocus(Qt::TabFocusReason);
    // Compared through OwningControl because focus may land on an inner widget, such as a combo
    // box's edit field.
    ASSERT_EQ(OwningControl(window, QApplication::focusWidget()), expected.front())
        << "dialog " << templateId << ": the first control takes no focus";
    // Presses Tab expected.size() times; the last index wraps to 0, so with 3 controls the Tabs go
    // to 1, 2 and back to 0.
    for (std::size_t i = 1; i <= expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Tab);
        QWidget* want = expected[i % expected.size()];
        QWidget* got = OwningControl(window, QApplication::focusWidget());
        ASSERT_EQ(got, want) << "dialog " << templateId << ": Tab number " << i << " went to "
                             << Shown(got).toStdString() << ", expected "
                             << Shown(want).toStdString();
    }
}

void CheckAccessibleTree(QWidget* window, int templateId)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);
    QSet<QObject*> inTree;
    // Every object reachable from the window's interface is gathered first, so each control can
    // then be checked for membership.
    CollectTree(root, inTree);
    const res::DialogTemplate& t = res::GetDialogTemplate(templateId);
    // Only windows whose template has a caption get their accessible name compared.
    if (t.caption) {
        EXPECT_EQ(root->text(QAccessible::Name), QString::fromUtf8(t.caption));
    }

    for (const Control& c : TemplateControls(window, templateId)) {
        const std::string what =
            "dialog " + std::to_string(templateId) + " control " + Describe(*c.tpl);
        EXPECT_TRUE(inTree.contains(c.widget)) << what << " is not in the accessible tree";
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(iface, nullptr) << what;
        const QAccessible::State st = iface->state();
        // The role check gets the reported checkable state, which lets a switching push button
        // pass as a check box.
        EXPECT_TRUE(RoleFits(c.tpl->kind, iface->role(), st.checkable))
            << what << " has role 0x" << std::hex << int(iface->role());
        if (!IsDecoration(c.tpl->kind)) {
            // The expected name is the template's accessible name, else its caption, else empty.
            QString expectedName = QString::fromUtf8(
                c.tpl->accessibleName ? c.tpl->accessibleName : (c.tpl->text ? c.tpl->text : ""));
            // Without NoPrefix an '&' marks a mnemonic and is not part of the name; with NoPrefix,
            // "A&B" stays "A&B".
            if (!(c.tpl->style & res::NoPrefix))
                expectedName.remove(QLatin1Char('&'));
            const QString name = iface->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << what << " has no accessible name";
            // A button may show a changing caption (">>" / "<<"); its name is the template's.
            // On Linux Qt names a combo box by its current text (a label would
            // be tied to it by a relation); the name given is kept for the
            // other platforms.
            if (auto* combo = qobject_cast<QComboBox*>(c.widget)) {
                EXPECT_EQ(combo->accessibleName().toStdString(), expectedName.toStdString())
                    << what;
                EXPECT_EQ(name, combo->currentText()) << what;
            } else if (c.tpl->kind != Kind::LabelCentered) {
                // Centered labels are left out of this exact comparison; they only need a
                // non-empty name.
                EXPECT_EQ(name.toStdString(), expectedName.toStdString()) << what;
            }
        }
        // The disabled flag must mirror isEnabled for every control, decorations included.
        EXPECT_EQ(bool(st.disabled), !c.widget->isEnabled()) << what;
        if (auto* b = qobject_cast<QAbstractButton*>(c.widget)) {
            // A plain button that switches a setting is a check box with its state.
            EXPECT_EQ(bool(st.checkable),
                      b->isCheckable() || iface->role() == QAccessible::CheckBox)
                << what;
            // The checked state is compared only for buttons that Qt itself can check.
            if (b->isCheckable()) {
                EXPECT_EQ(bool(st.checked), b->isChecked()) << what;
            }
        }
        if (auto* e = qobject_cast<QLineEdit*>(c.widget)) {
            // Read-only is compared for single-line and multi-line edits alike.
            EXPECT_EQ(bool(st.readOnly), e->isReadOnly()) << what;
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(c.widget)) {
            EXPECT_EQ(bool(st.readOnly), e->isReadOnly()) << what;
        }
    }
}

bool AccessibleChecked(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // A widget without an interface counts as not checked.
    return iface && iface->state().checked;
}

} // namespace a11y
