// What the program's windows tell assistive technology beyond Qt's own
// accessibility: the interfaces of their controls (the Accessible*.h files
// beside this one), and what a field tells when it takes the keyboard.
#pragma once

#include <QAccessible>

namespace controls {

// Installs `factory` the first time it is given; later calls with it do nothing.
void InstallFactoryOnce(QAccessible::InterfaceFactory factory);

// A factory of `Interface` for the objects of class `Object` (asked with the
// class's own name, before the names of the classes it derives from).
template <class Interface, class Object>
QAccessibleInterface* FactoryFor(const QString& className, QObject* object)
{
    if (className != QLatin1String(Object::staticMetaObject.className()))
        return nullptr;
    return new Interface(static_cast<Object*>(object));
}

// Installs all of it, once; safe to call again: the interfaces of the edit
// fields, combo boxes and links, and the order of a field's focus and caret
// events. The windows of the program (CDialog) call it when they are made, and
// install the interface of their own push buttons (CAccessibleButton) beside.
void InstallAccessibility();

} // namespace controls
