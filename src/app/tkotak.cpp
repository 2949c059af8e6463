#include "tkotak.h"

#include "cell.h"
#include "tile_pictures.h"

#include <QPainter>

namespace zelk {

Tkotak::Tkotak(const TilePictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Tkotak::showCell(const Cell& cell) {
    if (cell.picture != 0 && cell.picture != pictureKind_) {
        pictureKind_ = cell.picture;
        update();
    }
    if (isHidden() == cell.shown) {
        setVisible(cell.shown);
    }
}

void Tkotak::paintEvent(QPaintEvent* /*event*/) {
    if (pictureKind_ == 0) {
        return;
    }
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio > 1) {
        // A dense picture seldom fits the cell pixel for pixel: blend, so that
        // no row or column of the tile comes out doubled.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawPixmap(rect(), pictures_.forKind(pictureKind_, ratio));
}

} // namespace zelk
