#include "canvas/DrawingSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <cstdlib>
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

// Arial at the largest pixel size whose full line height is exactly the cell height; not
// antialiased, so that every glyph pixel is exactly the text colour.
QFont MakeFont(const Font& description) {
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

DrawingSurface::DrawingSurface() : image(kWidth, kHeight, QImage::Format_RGB32) {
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
    const QRgb white = ToQRgb(kWhite);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + left, line + std::max(left, right), white);
    }
}

Rgb DrawingSurface::GetPixel(int x, int y) const {
    EndPainting();
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return Rgb{-1, -1, -1};
    const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return Rgb{qRed(p), qGreen(p), qBlue(p)};
}

void DrawingSurface::SetPixel(int x, int y, Rgb color) {
    EndPainting();
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ToQRgb(color);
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
    const int right = std::min({x + width, kWidth, target.width()});
    const int bottom = std::min({y + height, kHeight, target.height()});
    if (right <= left || bottom <= top || target.format() != image.format()) return QRect();
    QRect changed;
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(row));
        const auto diff = std::mismatch(from + left, from + right, to + left);
        if (diff.first == from + right) continue;  // this row is already shown
        int last = right - 1;
        while (from[last] == to[last]) --last;
        std::copy(diff.first, from + last + 1, diff.second);
        const int first = static_cast<int>(diff.first - from);
        changed |= QRect(first, row, last - first + 1, 1);
    }
    return changed;
}
