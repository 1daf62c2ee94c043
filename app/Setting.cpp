#include "Setting.h"

#include "calc/CalcIds.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace app {

CSetting::CSetting(QWidget* owner) : controls::CDialog(res::IDD_SETTING, owner)
{
    // Docking shows the panel without taking the activation from the owner.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool CSetting::OnInitDialog()
{
    // The panel has no caption; screen readers still get a name for it.
    setAccessibleName(QCoreApplication::translate(
        res::kAccessibleNameContext, QT_TRANSLATE_NOOP("AccessibleNames", "More settings")));
    m_editComments = GetDlgItem(calc::IDC_COMMENTS);
    SetDlgItemText(calc::IDC_COMMENTS, kCommentsPlaceholder);
    if (m_editComments)
        m_editComments->installEventFilter(this);
    m_nDesignedHeight = height();
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow())
            m_designed.push_back({w, w->geometry()});
    }
    return true;
}

void CSetting::resizeEvent(QResizeEvent* event)
{
    controls::CDialog::resizeEvent(event);
    FitToHeight(height());
}

void CSetting::FitToHeight(int height)
{
    const auto comments =
        std::find_if(m_designed.begin(), m_designed.end(),
                     [this](const DesignedPlace& d) { return d.control == m_editComments; });
    if (comments == m_designed.end())
        return;
    const QRect box = comments->rect;
    const int given = std::clamp(m_nDesignedHeight - height, 0, box.height() / 2);
    for (const DesignedPlace& d : m_designed) {
        QRect r = d.rect;
        if (d.control == m_editComments)
            r.setHeight(r.height() - given);
        else if (r.top() > box.bottom())
            r.translate(0, -given);
        d.control->setGeometry(r);
    }
}

bool CSetting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editComments && event->type() == QEvent::FocusIn)
        OnSetFocusComments();
    return controls::CDialog::eventFilter(watched, event);
}

void CSetting::OnSetFocusComments()
{
    // Only the untouched placeholder goes; anything else typed stays.
    if (GetDlgItemText(calc::IDC_COMMENTS) == kCommentsPlaceholder)
        SetDlgItemText(calc::IDC_COMMENTS, "");
}

void CSetting::keyPressEvent(QKeyEvent* event)
{
    // The comments box takes Enter itself as a line break; Enter anywhere
    // else on the panel runs the calculation like Enter on the main window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit ResultRequested();
        return;
    }
    controls::CDialog::keyPressEvent(event);
}

} // namespace app
