// Draws the game's own pictures: the seven 20 x 20 tiles and the two About
// pictures (24-bit uncompressed BMP), each also at the denser scales asked for
// (NAME@2x.bmp ...), and the program icon at the hicolor sizes.
//
// usage: make_pictures OUTPUT_DIR DENSITIES ICON_SIZES
#include "colour_words.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using zelk::colourWords;

// The face of each kind's tile, in kind order; the names come from the colour words.
constexpr std::array<QRgb, colourWords.size()> tileFaces = {
    0xD37660, 0xDBC468, 0x8F98B3, 0xA5C380, 0xD76C9A, 0xC4977E, 0xA1A1A1,
};

constexpr int tileSize = 20;

QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A small fixed hash so the mottle is the same on every build.
int mottle(int x, int y, int seed) {
    // Unsigned, so that the large pictures wrap instead of overflowing.
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    std::uint32_t h = u(x) * 73856093U ^ u(y) * 19349663U ^ u(seed) * 83492791U;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return static_cast<int>(h % 13) - 6;
}

// A tile drawn for `scale` device pixels per design pixel: the bevels keep their
// design widths, and the mottle is as fine as the pixels, so that a dense
// screen gets detail instead of enlarged pixels. Scale 1 is the design itself.
QImage drawTile(QRgb faceRgb, int seed, int scale) {
    const QColor face(faceRgb);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const int size = tileSize * scale;
    QImage tile(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int n = mottle(x, y, seed);
            QColor c(qBound(0, face.red() + n, 255), qBound(0, face.green() + n, 255),
                     qBound(0, face.blue() + n, 255));
            // Where the pixel lies in design pixels.
            const int designX = x / scale;
            const int designY = y / scale;
            const int fromRight = tileSize - 1 - designX;
            const int fromBottom = tileSize - 1 - designY;
            if (fromRight < 3 || fromBottom < 3) {
                const int depth = std::min(fromRight, fromBottom); // 0 = outermost
                c = mix(face, black, depth == 0 ? 0.85 : depth == 1 ? 0.6 : 0.35);
            } else if (designY < 3) {
                c = mix(face, white, designY == 0 ? 0.85 : designY == 1 ? 0.6 : 0.35);
            } else if (designX == 2) {
                c = mix(face, white, 0.5);
            }
            if (designX == 0 && designY == 0) {
                c = QColor(250, 250, 250);
            }
            tile.setPixel(x, y, c.rgb());
        }
    }
    return tile;
}

// 24 bits per pixel, uncompressed, rows bottom-up, marked 96 dpi: what Qt writes
// for an RGB32 image.
bool saveBmp(QImage image, const QString& path) {
    constexpr int dotsPerMetreAt96Dpi = 3780;
    image.setDotsPerMeterX(dotsPerMetreAt96Dpi);
    image.setDotsPerMeterY(dotsPerMetreAt96Dpi);
    return image.save(path, "BMP");
}

void drawTileAt(QPainter& painter, int kindIndex, int x, int y, int size, int scale = 1) {
    const QImage tile = drawTile(tileFaces[static_cast<size_t>(kindIndex)], kindIndex, scale);
    painter.drawImage(QRect(x, y, size, size), tile);
}

// A dark sky with pieces tumbling across it over a light ground, where the
// About window's name label stands.
QImage drawBanner(int scale) {
    QImage banner(312 * scale, 164 * scale, QImage::Format_RGB32);
    banner.fill(Qt::white);
    QPainter p(&banner);
    p.scale(scale, scale);
    constexpr int skyHeight = 118;
    for (int y = 0; y < skyHeight; ++y) {
        p.fillRect(QRect(0, y, 312, 1),
                   mix(QColor(0x1B2233), QColor(0x3A4766), y / double(skyHeight - 1)));
    }
    struct Block {
        int kind, col, row;
    };
    constexpr std::array<Block, 24> blocks = {{
        {0, 1, 5},  {0, 2, 5},  {0, 3, 5},  {0, 1, 6},  {6, 5, 1},  {6, 5, 2},
        {6, 5, 3},  {6, 5, 4},  {4, 8, 5},  {4, 9, 5},  {4, 8, 6},  {4, 9, 6},
        {2, 11, 2}, {2, 12, 2}, {2, 12, 1}, {2, 13, 1}, {1, 15, 4}, {1, 16, 4},
        {1, 17, 4}, {1, 16, 5}, {3, 19, 6}, {3, 20, 6}, {3, 20, 5}, {5, 21, 5},
    }};
    for (const Block& b : blocks) {
        drawTileAt(p, b.kind, 4 + b.col * 13, 2 + b.row * 13, 14, scale);
    }
    for (int c = 0; c < 24; ++c) {
        drawTileAt(p, c % 7, c * 13, skyHeight, 14, scale);
    }
    return banner;
}

QImage drawBadge(int scale) {
    QImage badge(160 * scale, 45 * scale, QImage::Format_RGB32);
    badge.fill(Qt::white);
    QPainter p(&badge);
    p.scale(scale, scale);
    for (int i = 0; i < 7; ++i) {
        drawTileAt(p, i, 4 + i * 22, 12, 21, scale);
    }
    return badge;
}

// A T-shaped piece over a dark rounded square.
QImage drawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1B2233));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int cell = size * 5 / 18;
    const int left = (size - 3 * cell) / 2;
    const int top = (size - 2 * cell) / 2;
    for (int i = 0; i < 3; ++i) {
        drawTileAt(p, 1, left + i * cell, top, cell);
    }
    drawTileAt(p, 1, left + cell, top + cell, cell);
    return icon;
}

// "1,2,4" -> {1, 2, 4}; nothing for anything but positive numbers.
std::vector<int> numbers(const char* list) {
    std::vector<int> out;
    for (const QString& item : QString::fromLatin1(list).split(QLatin1Char(','))) {
        bool ok = false;
        const int n = item.toInt(&ok);
        if (!ok || n <= 0) {
            return {};
        }
        out.push_back(n);
    }
    return out;
}

// "MERAH.bmp" at density 1, "MERAH@2x.bmp" at 2: the names Qt gives dense pictures.
QString atDensity(const QString& base, int density, const char* ext) {
    return density == 1 ? QString("%1.%2").arg(base, ext)
                        : QString("%1@%2x.%3").arg(base).arg(density).arg(ext);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<int> densities = argc == 4 ? numbers(argv[2]) : std::vector<int>{};
    const std::vector<int> iconSizes = argc == 4 ? numbers(argv[3]) : std::vector<int>{};
    if (densities.empty() || iconSizes.empty()) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR DENSITIES ICON_SIZES\n"
                             "  e.g. make_pictures out 1,2,4 16,32,48\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        return 1;
    }
    bool ok = true;
    for (const int density : densities) {
        for (size_t i = 0; i < tileFaces.size(); ++i) {
            const QString name = QString::fromLatin1(colourWords[i].data(),
                                                     static_cast<qsizetype>(colourWords[i].size()))
                                     .toUpper();
            ok &= saveBmp(drawTile(tileFaces[i], static_cast<int>(i), density),
                          out.filePath(atDensity(name, density, "bmp")));
        }
        ok &= saveBmp(drawBanner(density), out.filePath(atDensity("banner", density, "bmp")));
        ok &= saveBmp(drawBadge(density), out.filePath(atDensity("badge", density, "bmp")));
    }
    for (const int size : iconSizes) {
        ok &= drawIcon(size).save(out.filePath(QString("zelk-%1.png").arg(size)));
    }
    return ok ? 0 : 1;
}
