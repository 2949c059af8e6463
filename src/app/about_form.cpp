/*
 * Fills the about box with fixed-position labels, two pictures and an OK button that accepts the
 * dialog. The constructor sets only the white background, and build() makes the widgets, each
 * owned by the dialog as its Qt parent. Pictures come from DensePicture at the dialog's
 * device-pixel ratio. Text uses the designed face where it is installed, and otherwise the
 * application's own.
 */
#include "about_form.h"

#include "dense_picture.h"
#include "design_font.h"

#include <QLabel>
#include <QPushButton>

namespace zelk {
namespace {

// Sets the geometry and then calls adjustSize(), so the size comes from the text and font; the
// move() that follows restores the designed top-left corner.
QLabel* textLabel(QWidget* parent, const QString& text, const QFont& font, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(geometry);
    label->adjustSize();
    label->move(geometry.topLeft());
    return label;
}

QLabel* pictureLabel(QWidget* parent, const QString& resource, QRect geometry) {
    auto* label = new QLabel(parent);
    // Picks the version made for the parent's current device-pixel ratio.
    label->setPixmap(DensePicture(resource).forRatio(parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

QFont trebuchet(int pixelHeight, bool bold = false) {
    return designFont(QStringLiteral("Trebuchet MS"), pixelHeight, bold);
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : LazyDialog(QStringLiteral("About Zelk"), QSize(312, 332), parent) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
}

void TAboutForm::build() {
    pictureLabel(this, QStringLiteral(":/about/banner.bmp"), {0, 0, 312, 169});
    textLabel(this, QStringLiteral("ZelkZelk"), trebuchet(12), {160, 136, 48, 18});
    textLabel(this, QStringLiteral("version 0.6"), trebuchet(12, true), {215, 176, 63, 18});
    textLabel(this, QStringLiteral("Made with care by the Zelk team"), trebuchet(12),
              {98, 200, 180, 18});
    textLabel(this, QStringLiteral("zelk.example"), trebuchet(13, true), {154, 224, 125, 18});
    pictureLabel(this, QStringLiteral(":/about/badge.bmp"), {8, 272, 169, 57});

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setGeometry(224, 296, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace zelk
