// Keyboard and accessibility checks of one window against its dialog template:
// the Tab order, the accessible tree (every control present with a name and
// the role of its kind) and the checked state of push-like buttons.
#pragma once

#include "res/DialogTemplates.h"

#include <QWidget>

#include <vector>

namespace a11y {

// The control widgets of `window` in template order (controls with an id
// only; static controls are matched by their place among the statics).
struct Control {
    const res::ControlTemplate* tpl;
    QWidget* widget;
};
std::vector<Control> TemplateControls(QWidget* window, int templateId);

// True for the kinds a user works with (everything but labels, lines, frames, icons).
bool IsInteractive(res::Kind kind);

// Shows `window`, puts the focus on its first enabled interactive control and
// presses Tab once per such control: the focus must visit them in template
// order and come back to the first. Reports failures with gtest.
void CheckTabOrder(QWidget* window, int templateId);

// Walks the window's accessible tree: every control of the template is in it,
// with an accessible name (decorations excepted) and the role of its kind;
// checkable buttons report checkable and their current checked state.
void CheckAccessibleTree(QWidget* window, int templateId);

// The checked state as the accessibility interface reports it.
bool AccessibleChecked(QWidget* w);

} // namespace a11y
