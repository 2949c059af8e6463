#pragma once

#include <QProxyStyle>

namespace zelk {

// The menu bar's look, with one thing added: when the keyboard is in the menu
// bar (a lone Alt tapped), its current menu is drawn highlighted, as on the
// design's platform. The toolkit's own style highlights a menu only while it
// is open, so the player could not see where the arrow keys had gone.
class MenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace zelk
