#include "canvas/DrawingSurface.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/Utf8.h"

QString ShownText(std::string_view bytes) {
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), bytes.size())
                              : QString::fromLatin1(bytes.data(), bytes.size());
}

namespace {

QRgb ToQRgb(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

// The face that stands in for Arial (Liberation Sans on Debian) carries hinting
// instructions that draw uneven strokes in black and white below 14 pixels: a zero of 13
// pixels (the 15-pixel cell) gets a two-pixel bulge on each side, like "{}", so that two
// zeros touch; at 9 pixels (the 10-pixel cell) a zero is a hexagon and most figures run
// into their neighbours. FreeType's autohinter draws these sizes as even strokes, on the
// same metrics. From 14 pixels on (the clock's 16-pixel cells) the face's own instructions
// draw clean figures and keep bold ones further apart than the autohinter does, so they stay
// in use there; so do Arial's own instructions, made for black-and-white text, where Arial
// itself is installed. The size is the font's in canvas pixels: at a scale of 2 the two small
// fonts are drawn by the autohinter at twice that size, as crisp as before.
//
// The choice is fontconfig's "autohint" property, which Qt reads when it first loads a face
// at a size; so a rule for the stand-in's family is added to the process's configuration
// before the canvas's first font. It changes nothing outside this process, and in it only
// that face below 14 pixels.
std::string ArialStandIn(FcConfig* config) {
    std::string family;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    if (!pattern) return family;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
            family = reinterpret_cast<const char*>(name);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

// Once per configuration: fontconfig makes a new one only when a program asks it to rescan
// the fonts. Without the rule the face's own instructions are used, as they were.
void AutohintArialStandIn() {
    static FcConfig* ruled = nullptr;
    FcConfig* config = FcConfigGetCurrent();
    if (!config || config == ruled) return;
    ruled = config;
    const std::string family = ArialStandIn(config);
    if (family.empty() || family == "Arial") return;
    const std::string rule =
        "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
        "<fontconfig><match target=\"font\"><test name=\"family\"><string>" +
        QString::fromUtf8(family.c_str()).toHtmlEscaped().toStdString() +
        "</string></test><test name=\"pixelsize\" compare=\"less\"><double>14</double></test>"
        "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"
        "</match></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse);
}

// Arial at the largest pixel size whose full line height is exactly the cell height; not
// antialiased, so that every glyph pixel is exactly the text colour.
QFont MakeFont(const Font& description) {
    AutohintArialStandIn();
    QFont font(QStringLiteral("Arial"));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(description.weight >= 700 ? QFont::Bold : QFont::Normal);
    for (int px = description.cellHeight; px > 1; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= description.cellHeight) break;
    }
    return font;
}

}  // namespace

struct DrawingSurface::ResolvedFont {
    ResolvedFont(const Font& d, const QFont& f) : description(d), font(f), metrics(f) {}

    struct Text {
        QStaticText layout;
        int width;
    };

    // The laid-out text and its advance width, cached by its bytes: the same few texts
    // (digits, names, weekdays) are drawn every minute, and laying one out costs more than
    // drawing it.
    const Text& Lookup(const char* bytes, int length) {
        std::string key(bytes, static_cast<std::size_t>(std::max(length, 0)));
        auto it = texts.find(key);
        if (it != texts.end()) return it->second;
        if (texts.size() >= 4096) texts.clear();  // bounded, whatever the names are
        const QString shown = ShownText(key);
        QStaticText layout(shown);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        return texts.emplace(std::move(key), Text{layout, metrics.horizontalAdvance(shown)})
            .first->second;
    }

    Font description;
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, Text> texts;
};

DrawingSurface::DrawingSurface(int scale)
    : scale(std::max(scale, 1)),
      image(kWidth * this->scale, kHeight * this->scale, QImage::Format_RGB32) {
    image.setDevicePixelRatio(this->scale);
    image.fill(Qt::white);
}

DrawingSurface::~DrawingSurface() {
    EndPainting();
}

DrawingSurface::ResolvedFont& DrawingSurface::Resolve(const Font& description) {
    for (auto& f : fonts) {
        if (f->description == description) return *f;
    }
    fonts.push_back(std::make_unique<ResolvedFont>(description, MakeFont(description)));
    return *fonts.back();
}

DrawingSurface::ResolvedFont& DrawingSurface::Current() {
    if (!current) current = &Resolve(currentFont);
    return *current;
}

QPainter& DrawingSurface::Painter() {
    if (!painter) {
        painter = std::make_unique<QPainter>(&image);
        painterFont = nullptr;
        painterColor = Rgb{-1, -1, -1};
    }
    return *painter;
}

void DrawingSurface::EndPainting() const {
    painter.reset();
}

Font DrawingSurface::SelectObject(const Font& font) {
    const Font previous = currentFont;
    currentFont = font;
    current = nullptr;  // resolved on first use
    return previous;
}

Rgb DrawingSurface::SetTextColor(Rgb color) {
    const Rgb previous = textColor;
    textColor = color;
    return previous;
}

void DrawingSurface::TextOut(int x, int y, const char* text, int length) {
    ResolvedFont& font = Current();
    const ResolvedFont::Text& shown = font.Lookup(text, length);
    const QRgb glyph = ToQRgb(textColor);
    if (!IsGlyphColor(glyph)) glyphColors.push_back(glyph);
    // On an image with a device pixel ratio the painter's transform maps the canvas
    // coordinates to device pixels: the cell fills whole blocks, the glyphs are rasterised
    // at the font's device size.
    QPainter& p = Painter();
    p.fillRect(QRect(x, y, shown.width, currentFont.cellHeight), Qt::white);
    if (painterFont != &font) {
        p.setFont(font.font);
        painterFont = &font;
    }
    if (painterColor != textColor) {
        p.setPen(QColor(textColor.r, textColor.g, textColor.b));
        painterColor = textColor;
    }
    p.drawStaticText(x, y, shown.layout);
}

int DrawingSurface::TextWidth(const char* text, int length) {
    return Current().Lookup(text, length).width;
}

int DrawingSurface::CellHeight(const Font& font) {
    return Resolve(font).metrics.height();
}

void DrawingSurface::FillWhite(int left, int top, int right, int bottom) {
    EndPainting();
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kWidth);
    bottom = std::min(bottom, kHeight);
    if (right <= left) return;
    // White is all bits set in RGB32, so each device row is one memset.
    const std::size_t bytes = static_cast<std::size_t>(right - left) * scale * sizeof(QRgb);
    for (int row = top * scale; row < bottom * scale; ++row) {
        std::memset(reinterpret_cast<QRgb*>(image.scanLine(row)) + left * scale, 0xFF, bytes);
    }
}

bool DrawingSurface::IsGlyphColor(QRgb c) const {
    return std::find(glyphColors.begin(), glyphColors.end(), c) != glyphColors.end();
}

Rgb DrawingSurface::GetPixel(int x, int y) const {
    EndPainting();
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return Rgb{-1, -1, -1};
    // The block's first device pixel of no text colour is its ground (for a uniform block,
    // its colour); a block of text colours alone gives its top-left pixel.
    const QRgb topLeft = reinterpret_cast<const QRgb*>(image.constScanLine(y * scale))[x * scale];
    QRgb p = topLeft;
    bool found = scale == 1 || !IsGlyphColor(topLeft);
    for (int dy = 0; dy < scale && !found; ++dy) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y * scale + dy));
        for (int dx = 0; dx < scale && !found; ++dx) {
            p = line[x * scale + dx];
            found = !IsGlyphColor(p);
        }
    }
    if (!found) p = topLeft;
    return Rgb{qRed(p), qGreen(p), qBlue(p)};
}

void DrawingSurface::SetPixel(int x, int y, Rgb color) {
    EndPainting();
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    const QRgb c = ToQRgb(color);
    for (int row = y * scale; row < (y + 1) * scale; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row)) + x * scale;
        std::fill(line, line + scale, c);
    }
}

void DrawingSurface::DarkenPixel(int x, int y, Rgb amount, std::span<const Rgb> keep) {
    EndPainting();
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    for (int row = y * scale; row < (y + 1) * scale; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row)) + x * scale;
        for (int dx = 0; dx < scale; ++dx) {
            const QRgb p = line[dx];
            const Rgb c{qRed(p), qGreen(p), qBlue(p)};
            if (std::find(keep.begin(), keep.end(), c) != keep.end()) continue;
            line[dx] =
                qRgb((c.r - amount.r) & 0xFF, (c.g - amount.g) & 0xFF, (c.b - amount.b) & 0xFF);
        }
    }
}

void DrawingSurface::MoveTo(int x, int y) {
    penX = x;
    penY = y;
}

void DrawingSurface::LineTo(int x, int y) {
    // Bresenham from the current position; the end point itself is not drawn.
    const int dx = std::abs(x - penX), sx = penX < x ? 1 : -1;
    const int dy = -std::abs(y - penY), sy = penY < y ? 1 : -1;
    int err = dx + dy;
    int cx = penX, cy = penY;
    while (cx != x || cy != y) {
        SetPixel(cx, cy, kBlack);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}

QRect DrawingSurface::CopyTo(QImage& target, int x, int y, int width, int height) const {
    EndPainting();
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min({x + width, kWidth, target.width() / scale});
    const int bottom = std::min({y + height, kHeight, target.height() / scale});
    if (right <= left || bottom <= top || target.format() != image.format() ||
        target.devicePixelRatio() != scale) {
        return QRect();
    }
    // In device pixels. Most rows are already shown: one memcmp each tells so.
    const int from = left * scale, to = right * scale;
    const std::size_t bytes = static_cast<std::size_t>(to - from) * sizeof(QRgb);
    int changedLeft = INT_MAX, changedRight = -1, changedTop = -1, changedBottom = -1;
    for (int row = top * scale; row < bottom * scale; ++row) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        const auto* shown = reinterpret_cast<const QRgb*>(target.constScanLine(row));
        if (std::memcmp(source + from, shown + from, bytes) == 0) continue;
        int first = from;
        while (source[first] == shown[first]) ++first;
        int last = to - 1;
        while (source[last] == shown[last]) --last;
        auto* into = reinterpret_cast<QRgb*>(target.scanLine(row));
        std::memcpy(into + first, source + first,
                    static_cast<std::size_t>(last - first + 1) * sizeof(QRgb));
        changedLeft = std::min(changedLeft, first);
        changedRight = std::max(changedRight, last);
        if (changedTop < 0) changedTop = row;
        changedBottom = row;
    }
    if (changedTop < 0) return QRect();
    // The canvas pixels whose blocks hold the changed device pixels.
    return QRect(QPoint(changedLeft / scale, changedTop / scale),
                 QPoint(changedRight / scale, changedBottom / scale));
}
