/*
 * Offers two buttons that each store a side in calc::g_nVersionChoice and end the box as accepted.
 * Every other way out (Enter, Escape, the close command) stores VERSION_NONE and ends it with
 * IDCANCEL.
 */
#include "Variant.h"

#include "calc/CalcCore.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace app {

CVariant::CVariant(QWidget* owner) : controls::CDialog(res::IDD_VARIANT, owner) {}

bool CVariant::OnInitDialog()
{
    // The flag keeps the button connections to a single set, however often OnInitDialog runs.
    if (!m_connected) {
        m_connected = true;
        struct Clicked {
            int id;
            void (CVariant::*handler)();
        };
        static constexpr Clicked kMessageMap[] = {
            {calc::IDC_PROFIT_VERSION, &CVariant::OnProfitVersion},
            {calc::IDC_LOSS_VERSION, &CVariant::OnLossVersion},
        };
        for (const Clicked& c : kMessageMap)
            connect(Item<QAbstractButton>(c.id), &QAbstractButton::clicked, this, c.handler);
    }
    return true;
}

void CVariant::OnProfitVersion()
{
    calc::g_nVersionChoice = calc::VERSION_PROFIT;
    // The base OnOK is called by name, because this class's own OnOK would overwrite the choice
    // with VERSION_NONE.
    controls::CDialog::OnOK();
}

void CVariant::OnLossVersion()
{
    calc::g_nVersionChoice = calc::VERSION_LOSS;
    controls::CDialog::OnOK();
}

void CVariant::EndWithoutChoice()
{
    calc::g_nVersionChoice = calc::VERSION_NONE;
    EndDialog(controls::IDCANCEL);
}

void CVariant::OnOK()
{
    EndWithoutChoice();
}
void CVariant::OnCancel()
{
    EndWithoutChoice();
}
void CVariant::OnClose()
{
    EndWithoutChoice();
}

void CVariant::keyPressEvent(QKeyEvent* event)
{
    // The box has no default button: Enter closes it without a choice.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out; Enter with Shift, Ctrl or
    // Alt goes on to the base handler.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        OnOK();
        return;
    }
    controls::CDialog::keyPressEvent(event);
}

} // namespace app
