#include "windows/MainIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <vector>

#include "resources/Resources.h"

namespace {

// Qt's own PNG reader alone: a reader left to find the format asks every image plugin whether
// it reads PNG, loading each of them (and the SVG module) for good.
class PngReader : public QImageReader {
  public:
    explicit PngReader(const QString& file) : QImageReader(file, "PNG") {
        setAutoDetectImageFormat(false);
    }
};

QImage ReadPng(const QString& file) {
    PngReader reader(file);
    return reader.read();
}

// The icon's PNG images in the resources, decoded by Qt's own PNG reader when a size is
// asked for and not kept. QIcon's file engine finds each file's format by asking the image
// plugins (an SVG loads Qt's SVG module) and keeps every image it has drawn for the life of
// the icon, which the window holds for the life of the clock; the window manager is handed
// each size once, when the icon is set.
class ResourceIconEngine final : public QIconEngine {
  public:
    struct Image {
        QString file;
        QSize size;
    };

    explicit ResourceIconEngine(std::vector<Image> images) : images(std::move(images)) {}

    QIconEngine* clone() const override { return new ResourceIconEngine(images); }
    QString key() const override { return QStringLiteral("orv-resource-png"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Image& image : images) sizes.append(image.size);
        return sizes;
    }

    // Never larger than an image: a small image is not blown up.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Image* image = BestMatch(size);
        if (!image) return {};
        QSize actual = image->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const Image* image = BestMatch(size);
        if (!image) return {};
        QImage decoded = ReadPng(image->file);
        const QSize actual = actualSize(size, mode, state);
        if (!decoded.isNull() && decoded.size() != actual)
            decoded = decoded.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap pixmap = QPixmap::fromImage(std::move(decoded));
        // A disabled or selected icon looks the way the style draws one.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPixmap drawn =
            pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state);
        painter->drawPixmap(rect, drawn);
    }

  private:
    // The smallest image at least as large as size, else the largest.
    const Image* BestMatch(const QSize& size) const {
        const Image* best = nullptr;
        for (const Image& image : images) {
            const bool large =
                image.size.width() >= size.width() && image.size.height() >= size.height();
            if (!best) {
                best = &image;
                continue;
            }
            const bool bestLarge =
                best->size.width() >= size.width() && best->size.height() >= size.height();
            const qint64 area = qint64(image.size.width()) * image.size.height();
            const qint64 bestArea = qint64(best->size.width()) * best->size.height();
            if (large != bestLarge ? large : (large ? area < bestArea : area > bestArea))
                best = &image;
        }
        return best;
    }

    std::vector<Image> images;
};

}  // namespace

QIcon MainIcon() {
    static const bool registered = (InitIconResources(), true);
    (void)registered;
    std::vector<ResourceIconEngine::Image> images;
    for (const char* file : MainIconFiles()) {
        const QString name = QString::fromLatin1(file);
        // The header alone.
        const QSize size = PngReader(name).size();
        if (size.isValid()) images.push_back({name, size});
    }
    return QIcon(new ResourceIconEngine(std::move(images)));
}
