// Draws the game's own pictures: the seven 20 x 20 tiles (24-bit uncompressed
// BMP, written byte by byte so the format is exact), the two About pictures and
// the program icon at the hicolor sizes.
//
// usage: make_pictures OUTPUT_DIR ICON_SIZE...
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct TileColour {
    const char* name;
    QRgb face;
};

constexpr std::array<TileColour, 7> tileColours = {{
    {"MERAH", 0xD37660},
    {"KUNING", 0xDBC468},
    {"BIRU", 0x8F98B3},
    {"HIJAU", 0xA5C380},
    {"PINK", 0xD76C9A},
    {"COKLAT", 0xC4977E},
    {"ABUABU", 0xA1A1A1},
}};

constexpr int tileSize = 20;

QColor mix(QColor a, QColor b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A small fixed hash so the mottle is the same on every build.
int mottle(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x * 73856093 ^ y * 19349663 ^ seed * 83492791);
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return static_cast<int>(h % 13) - 6;
}

QImage drawTile(QRgb faceRgb, int seed) {
    const QColor face(faceRgb);
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    for (int y = 0; y < tileSize; ++y) {
        for (int x = 0; x < tileSize; ++x) {
            const int n = mottle(x, y, seed);
            QColor c(qBound(0, face.red() + n, 255), qBound(0, face.green() + n, 255),
                     qBound(0, face.blue() + n, 255));
            const int fromRight = tileSize - 1 - x;
            const int fromBottom = tileSize - 1 - y;
            if (fromRight < 3 || fromBottom < 3) {
                const int depth = std::min(fromRight, fromBottom); // 0 = outermost
                c = mix(face, black, depth == 0 ? 0.85 : depth == 1 ? 0.6 : 0.35);
            } else if (y < 3) {
                c = mix(face, white, y == 0 ? 0.85 : y == 1 ? 0.6 : 0.35);
            } else if (x == 2) {
                c = mix(face, white, 0.5);
            }
            tile.setPixel(x, y, c.rgb());
        }
    }
    tile.setPixel(0, 0, qRgb(250, 250, 250));
    return tile;
}

void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel, BI_RGB, rows bottom-up.
bool writeBmp24(const QImage& image, const QString& path) {
    const int w = image.width();
    const int h = image.height();
    const int rowBytes = (w * 3 + 3) & ~3;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * h);
    std::string out;
    out += "BM";
    putLe(out, 54 + pixelBytes, 4);
    putLe(out, 0, 4);
    putLe(out, 54, 4);
    putLe(out, 40, 4);
    putLe(out, static_cast<std::uint32_t>(w), 4);
    putLe(out, static_cast<std::uint32_t>(h), 4);
    putLe(out, 1, 2);
    putLe(out, 24, 2);
    putLe(out, 0, 4); // no compression
    putLe(out, pixelBytes, 4);
    putLe(out, 3780, 4); // 96 dpi
    putLe(out, 3780, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            out.push_back(static_cast<char>(qBlue(p)));
            out.push_back(static_cast<char>(qGreen(p)));
            out.push_back(static_cast<char>(qRed(p)));
        }
        out.append(static_cast<size_t>(rowBytes - w * 3), '\0');
    }
    std::ofstream file(path.toStdString(), std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

void drawTileAt(QPainter& painter, int kindIndex, int x, int y, int size) {
    const QImage tile = drawTile(tileColours[static_cast<size_t>(kindIndex)].face, kindIndex);
    painter.drawImage(QRect(x, y, size, size), tile);
}

// A dark sky with pieces tumbling across it over a light ground, where the
// About window's name label stands.
QImage drawBanner() {
    QImage banner(312, 164, QImage::Format_RGB32);
    banner.fill(Qt::white);
    QPainter p(&banner);
    constexpr int skyHeight = 118;
    for (int y = 0; y < skyHeight; ++y) {
        p.setPen(mix(QColor(0x1B2233), QColor(0x3A4766), y / double(skyHeight - 1)));
        p.drawLine(0, y, banner.width() - 1, y);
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
        drawTileAt(p, b.kind, 4 + b.col * 13, 2 + b.row * 13, 14);
    }
    for (int c = 0; c < 24; ++c) {
        drawTileAt(p, c % 7, c * 13, skyHeight, 14);
    }
    return banner;
}

QImage drawBadge() {
    QImage badge(160, 45, QImage::Format_RGB32);
    badge.fill(Qt::white);
    QPainter p(&badge);
    for (int i = 0; i < 7; ++i) {
        drawTileAt(p, i, 4 + i * 22, 12, 21);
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_DIR ICON_SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        return 1;
    }
    bool ok = true;
    for (size_t i = 0; i < tileColours.size(); ++i) {
        ok &= writeBmp24(drawTile(tileColours[i].face, static_cast<int>(i)),
                         out.filePath(QString(tileColours[i].name) + ".bmp"));
    }
    ok &= writeBmp24(drawBanner(), out.filePath("banner.bmp"));
    ok &= writeBmp24(drawBadge(), out.filePath("badge.bmp"));
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        ok &= size > 0 && drawIcon(size).save(out.filePath(QString("zelk-%1.png").arg(size)));
    }
    return ok ? 0 : 1;
}
