#include "built_in_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>

#include <map>

namespace zelk {
namespace {

class BuiltInIconEngine final : public QIconEngine {
public:
    BuiltInIconEngine() {
        // "zelk-48.png" is the 48-pixel picture. Read without a regular
        // expression: compiling one costs the start more than this look-up.
        const QDir icons(QStringLiteral(":/icons"));
        for (const QString& name : icons.entryList(QDir::Files)) {
            const int size = name.section(u'-', -1).chopped(4).toInt();
            if (size > 0) {
                files_[size] = icons.filePath(name);
            }
        }
    }

    QIconEngine* clone() const override { return new BuiltInIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const auto& [size, file] : files_) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return size;
    }

    // The smallest picture at least as large as asked for, or the largest.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        if (files_.empty()) {
            return {};
        }
        const int wanted = std::max(size.width(), size.height());
        auto fit = files_.lower_bound(wanted);
        if (fit == files_.end()) {
            fit = std::prev(files_.end());
        }
        QPixmap picture(fit->second);
        return picture.size() == size
                   ? picture
                   : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    std::map<int, QString> files_; // by size
};

} // namespace

QIcon builtInIcon() {
    return QIcon(new BuiltInIconEngine); // the icon owns its engine
}

} // namespace zelk
