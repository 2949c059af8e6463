#include "menu_bar_style.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

namespace zelk {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The menu bar holds the focus only while the keyboard is in it.
    if (element == CE_MenuBarItem && item != nullptr && widget != nullptr && widget->hasFocus() &&
        (item->state & State_Selected) != 0) {
        QStyleOptionMenuItem highlighted = *item;
        highlighted.state |= State_Sunken; // drawn as an open menu's title is
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace zelk
