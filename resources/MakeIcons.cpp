// Draws the application icon, a clock face showing 10:10:
//   orv_make_icons <output directory>
// writes orv16.png (16 x 16, 16 colours) and orv32.png (32 x 32, at most 256 colours), the
// hand-tuned small images, and orv.svg, the same face on a 32-unit grid for every larger size
// and scale. The PNGs and the SVG come from one set of measures below, so they match.
// orv256.png is the SVG at its own size as Qt's SVG image plugin draws it: the window icon's
// largest image, read without that plugin (or any other) in the running program.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

const QColor kRim(24, 48, 120);
const QColor kFace(250, 250, 240);
const QColor kHand(16, 16, 16);
const QColor kSecond(224, 0, 0);

// Lengths in fractions of the icon's side; strokes in pixels at 32 x 32.
constexpr double kTickOuter = 0.40, kTickInner = 0.32;
constexpr double kHourLength = 0.24, kMinuteLength = 0.34, kSecondLength = 0.36;
constexpr double kRimStroke = 2.0, kTickStroke = 1.5, kHandStroke = 2.5, kSecondStroke = 1.0;
constexpr double kHourAt = 50 + 10.0 / 12.0 * 5, kMinuteAt = 10, kSecondAt = 30;  // sixtieths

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
    const double rim = size >= 32 ? kRimStroke * k : 1.0;
    p.setPen(QPen(kRim, rim));
    p.setBrush(kFace);
    p.drawEllipse(c, s / 2.0 - rim / 2.0 - 0.5, s / 2.0 - rim / 2.0 - 0.5);
    p.setPen(QPen(kRim, size >= 32 ? kTickStroke * k : 1.0));
    for (int hour = 0; hour < 12; hour += size >= 32 ? 1 : 3) {
        p.drawLine(Towards(c, hour * 5, s * kTickOuter), Towards(c, hour * 5, s * kTickInner));
    }
    p.setPen(QPen(kHand, size >= 32 ? kHandStroke * k : 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, Towards(c, kHourAt, s * kHourLength));      // hour hand near ten
    p.drawLine(c, Towards(c, kMinuteAt, s * kMinuteLength));  // minute hand at two
    if (size >= 32) {
        p.setPen(QPen(kSecond, kSecondStroke * k));
        p.drawLine(c, Towards(c, kSecondAt, s * kSecondLength));
    }
    return image;
}

// A coordinate for the SVG: three decimals at most, no trailing zeros, no "-0".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string n = text;
    n.erase(n.find_last_not_of('0') + 1);
    if (n.back() == '.') n.pop_back();
    return n == "-0" ? "0" : n;
}

std::string Colour(const QColor& colour) {
    return colour.name().toStdString();
}

// One SVG line element; Qt's default pen ends lines square, the hands end round.
std::string SvgLine(QPointF a, QPointF b, const QColor& colour, double width, const char* cap) {
    return "  <line x1=\"" + Number(a.x()) + "\" y1=\"" + Number(a.y()) + "\" x2=\"" +
           Number(b.x()) + "\" y2=\"" + Number(b.y()) + "\" stroke=\"" + Colour(colour) +
           "\" stroke-width=\"" + Number(width) + "\" stroke-linecap=\"" + cap + "\"/>\n";
}

// The face on the 32-unit grid of orv32.png, 256 x 256 by default (the largest theme size).
std::string FaceSvg() {
    const double s = 32.0;
    const QPointF c(s / 2.0, s / 2.0);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 32 32\">\n"
        "  <title>Veldor &amp; Mar Tesa Clock</title>\n";
    svg += "  <circle cx=\"16\" cy=\"16\" r=\"" + Number(s / 2.0 - kRimStroke / 2.0 - 0.5) +
           "\" fill=\"" + Colour(kFace) + "\" stroke=\"" + Colour(kRim) + "\" stroke-width=\"" +
           Number(kRimStroke) + "\"/>\n";
    for (int hour = 0; hour < 12; ++hour) {
        svg += SvgLine(Towards(c, hour * 5, s * kTickOuter), Towards(c, hour * 5, s * kTickInner),
                       kRim, kTickStroke, "square");
    }
    svg += SvgLine(c, Towards(c, kHourAt, s * kHourLength), kHand, kHandStroke, "round");
    svg += SvgLine(c, Towards(c, kMinuteAt, s * kMinuteLength), kHand, kHandStroke, "round");
    svg += SvgLine(c, Towards(c, kSecondAt, s * kSecondLength), kSecond, kSecondStroke, "square");
    return svg + "</svg>\n";
}

bool WriteText(const QString& path, const std::string& text) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
    if (f == nullptr) return false;
    const bool written = std::fputs(text.c_str(), f) >= 0;
    return std::fclose(f) == 0 && written;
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
    const bool okSvg = WriteText(dir + "/orv.svg", FaceSvg());
    const QImage large(dir + "/orv.svg", "SVG");
    if (large.isNull()) std::fprintf(stderr, "orv_make_icons: Qt's SVG image plugin is missing\n");
    const bool ok256 = !large.isNull() && large.save(dir + "/orv256.png");
    return ok16 && ok32 && okSvg && ok256 ? 0 : 1;
}
