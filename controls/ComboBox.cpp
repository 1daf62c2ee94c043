#include "ComboBox.h"

#include <QApplication>
#include <QListView>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>

namespace controls {
namespace {

// Styles that open the list over the box first measure every item to size it.
class DropDownBelowStyle : public QProxyStyle {
  public:
    // Over a style of its own of the application style's kind, so the box
    // looks like every other control.
    DropDownBelowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void CComboBox::showPopup()
{
    if (!m_listReady) {
        m_listReady = true;
        // The combo box owns its style.
        auto* style = new DropDownBelowStyle;
        style->setParent(this);
        setStyle(style);
        if (auto* list = qobject_cast<QListView*>(view()))
            list->setUniformItemSizes(true);
    }
    m_opening = true;
    QComboBox::showPopup();
    m_opening = false;
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    // Without the focus the wheel goes on to the window, which ignores it.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace controls
