// Draws the application icon, a clock face showing 10:10:
//   orv_make_icons <output directory>
// writes orv16.png (16 x 16, 16 colours) and orv32.png (32 x 32, at most 256 colours), the
// program's own two images, and orv48.png to orv256.png in full colour for the desktop's icon
// theme, drawn from the same design with strokes scaled to the size.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QVector>
#include <cmath>
#include <cstdio>

namespace {

const QColor kRim(24, 48, 120);
const QColor kFace(250, 250, 240);
const QColor kHand(16, 16, 16);
const QColor kSecond(224, 0, 0);

// Angle of a clock position in sixtieths of a turn, 0 at twelve, clockwise.
QPointF Towards(QPointF centre, double sixtieths, double length) {
    const double a = sixtieths / 60.0 * 2.0 * M_PI;
    return centre + QPointF(std::sin(a) * length, -std::cos(a) * length);
}

QImage DrawFace(int size, bool antialiased) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    const double s = size;
    const QPointF c(s / 2.0, s / 2.0);
    const double k = size >= 32 ? s / 32.0 : 1.0;  // stroke scale; 1 at the program's sizes
    const double rim = size >= 32 ? 2.0 * k : 1.0;
    p.setPen(QPen(kRim, rim));
    p.setBrush(kFace);
    p.drawEllipse(c, s / 2.0 - rim / 2.0 - 0.5, s / 2.0 - rim / 2.0 - 0.5);
    p.setPen(QPen(kRim, size >= 32 ? 1.5 * k : 1.0));
    for (int hour = 0; hour < 12; hour += size >= 32 ? 1 : 3) {
        p.drawLine(Towards(c, hour * 5, s * 0.40), Towards(c, hour * 5, s * 0.32));
    }
    p.setPen(QPen(kHand, size >= 32 ? 2.5 * k : 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, Towards(c, 50 + 10.0 / 12.0 * 5, s * 0.24));  // hour hand near ten
    p.drawLine(c, Towards(c, 10, s * 0.34));                    // minute hand at two
    if (size >= 32) {
        p.setPen(QPen(kSecond, 1.0 * k));
        p.drawLine(c, Towards(c, 30, s * 0.36));
    }
    return image;
}

// Reduces the image to an indexed one of at most `colours` entries, transparency kept.
QImage Indexed(const QImage& image, int colours, bool antialiased) {
    if (!antialiased) {
        const QVector<QRgb> table = {qRgba(0, 0, 0, 0), kRim.rgb(), kFace.rgb(), kHand.rgb(),
                                     kSecond.rgb()};
        return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
    }
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    if (indexed.colorCount() > colours) indexed.setColorCount(colours);
    return indexed;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orv_make_icons <output directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok16 = Indexed(DrawFace(16, false), 16, false).save(dir + "/orv16.png");
    const bool ok32 = Indexed(DrawFace(32, true), 256, true).save(dir + "/orv32.png");
    bool okTheme = true;
    for (int size : {48, 64, 128, 256}) {
        okTheme = DrawFace(size, true).save(dir + QString("/orv%1.png").arg(size)) && okTheme;
    }
    return ok16 && ok32 && okTheme ? 0 : 1;
}
