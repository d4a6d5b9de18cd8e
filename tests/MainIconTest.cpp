/*
 * Checks the program's icon against the image files it is made from, its behaviour at sizes
 * between them, and that drawing it brings no image plugin into the process. The last check reads
 * the process's own memory map, so it depends on what has been loaded in this process before.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "windows/MainIcon.h"

namespace {

// The libraries and plugins of this process whose path contains part.
QStringList Mapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    // A failure to read gives a list with one entry, so a test that expects an empty list fails
    // instead of passing unnoticed.
    if (!maps.open(QIODevice::ReadOnly)) return {QStringLiteral("(no /proc/self/maps)")};
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        // A library is mapped in several pieces, each on its own line, so its path is taken once.
        if (line.contains('/') && path.contains(QLatin1String(part)) && !found.contains(path))
            found.append(path);
    }
    return found;
}

TEST(MainIconTest, EverySizeIsItsImageFilePixelForPixel) {
    const QIcon icon = MainIcon();
    const QList<QSize> sizes = icon.availableSizes();
    const struct {
        int side;
        const char* file;
    } cases[] = {{16, "orv16.png"}, {32, "orv32.png"}, {256, "orv256.png"}};
    ASSERT_EQ(sizes.size(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(sizes.contains(QSize(c.side, c.side)));
        // Both images are brought to the same pixel format, so that the comparison is about pixels
        // and not about how they are stored.
        const QImage file = QImage(QStringLiteral(ORV_ICON_DIR "/") + QLatin1String(c.file))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(file.isNull());
        const QImage drawn = icon.pixmap(QSize(c.side, c.side), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn, file);
    }
}

TEST(MainIconTest, SizesBetweenComeFromTheNextLargerImageNeverBlownUp) {
    const QIcon icon = MainIcon();
    EXPECT_EQ(icon.actualSize(QSize(48, 48)), QSize(48, 48));
    // Above the largest image the icon stays at 256, while 48 is scaled down from it.
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256));
    const QImage drawn = icon.pixmap(QSize(24, 24), 1.0).toImage();
    ASSERT_EQ(drawn.size(), QSize(24, 24));
    // The face's centre is its light dial, the corner transparent, at any size.
    EXPECT_GT(qAlpha(drawn.pixel(12, 12)), 200);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
}

// Every size drawn, as the window manager is handed them, without any image plugin or the SVG
// module coming into the process.
TEST(MainIconTest, DrawingLoadsNoImagePlugin) {
    // Anything mapped earlier would make the check after drawing meaningless, so the test stops
    // here.
    ASSERT_TRUE(Mapped("imageformats").isEmpty()) << "loaded before the icon was made";
    const QIcon icon = MainIcon();
    for (const QSize& size : icon.availableSizes()) EXPECT_FALSE(icon.pixmap(size, 1.0).isNull());
    EXPECT_FALSE(icon.pixmap(QSize(48, 48), 1.0).isNull());
    EXPECT_EQ(Mapped("imageformats"), QStringList());
    EXPECT_EQ(Mapped("Svg"), QStringList());
}

}  // namespace
