/*
 * Draws text, lines and single pixels into an in-memory 32-bit image of fixed size, from which
 * CopyTo hands rectangles to another image. Font, text colour and pen position are state that
 * lasts between calls: SelectObject and SetTextColor affect later text, MoveTo and LineTo share
 * the pen. Fonts are resolved on first use and kept for the surface's lifetime. Drawing outside
 * the image is clipped.
 */
#include "DrawingSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

#include "Utf8.h"

// One cache entry, found by its description. Entries are held by pointer, so the address kept in
// current stays valid when the list grows.
struct DrawingSurface::ResolvedFont {
    Font description;
    QFont font;
    int ascent = 0;
};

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
    // There are just two weights: 700 and above is bold, and 600 still draws as normal.
    font.setWeight(description.weight >= 700 ? QFont::Bold : QFont::Normal);
    // Steps down from the cell height because a font's line height usually exceeds its pixel size.
    // The first size whose line fits is kept.
    for (int px = description.cellHeight; px > 1; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).height() <= description.cellHeight) break;
    }
    return font;
}

// Text that is not valid UTF-8 is read as Latin-1, where every byte is a character, so byte E9
// shows as é. A negative length counts as empty.
QString Decode(const char* text, int length) {
    const std::string_view bytes(text, static_cast<std::size_t>(std::max(length, 0)));
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), bytes.size())
                              : QString::fromLatin1(bytes.data(), bytes.size());
}

}  // namespace

// Pixel access elsewhere casts rows to QRgb, which relies on this 32-bit format.
DrawingSurface::DrawingSurface() : image(kWidth, kHeight, QImage::Format_RGB32) {
    image.fill(Qt::white);
}

// Defined here, where ResolvedFont is complete, since deleting the cached entries needs the full
// type.
DrawingSurface::~DrawingSurface() = default;

DrawingSurface::ResolvedFont& DrawingSurface::Resolve(const Font& description) {
    for (auto& f : fonts) {
        if (f->description == description) return *f;
    }
    auto resolved = std::make_unique<ResolvedFont>();
    resolved->description = description;
    resolved->font = MakeFont(description);
    resolved->ascent = QFontMetrics(resolved->font).ascent();
    fonts.push_back(std::move(resolved));
    return *fonts.back();
}

Font DrawingSurface::SelectObject(const Font& font) {
    const Font previous = currentFont;
    currentFont = font;
    // Without this reset, text would be drawn in the old font over a background sized for the new
    // one.
    current = nullptr;  // resolved on first use
    return previous;
}

Rgb DrawingSurface::SetTextColor(Rgb color) {
    const Rgb previous = textColor;
    textColor = color;
    return previous;
}

// y is the top of the text cell, not the baseline: with y 10 and ascent 12 the baseline is at 22.
// The cell is whitened first, so new text replaces what was under it.
void DrawingSurface::TextOut(int x, int y, const char* text, int length) {
    if (!current) current = &Resolve(currentFont);
    const QString shown = Decode(text, length);
    const int width = QFontMetrics(current->font).horizontalAdvance(shown);
    FillWhite(x, y, x + width, y + currentFont.cellHeight);
    QPainter painter(&image);
    painter.setFont(current->font);
    painter.setPen(QColor(textColor.r, textColor.g, textColor.b));
    painter.drawText(x, y + current->ascent, shown);
}

int DrawingSurface::TextWidth(const char* text, int length) {
    if (!current) current = &Resolve(currentFont);
    return QFontMetrics(current->font).horizontalAdvance(Decode(text, length));
}

// Gives the resolved font's real line height, leaving the selected font alone.
int DrawingSurface::CellHeight(const Font& font) {
    return QFontMetrics(Resolve(font).font).height();
}

void DrawingSurface::FillWhite(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kWidth);
    bottom = std::min(bottom, kHeight);
    const QRgb white = ToQRgb(kWhite);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // right and bottom are exclusive. The max turns a right edge left of the left one into an
        // empty range instead of a reversed one.
        std::fill(line + left, line + std::max(left, right), white);
    }
}

Rgb DrawingSurface::GetPixel(int x, int y) const {
    // Stored channels run from 0 to 255, so -1 cannot be mistaken for a real colour.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return Rgb{-1, -1, -1};
    const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    return Rgb{qRed(p), qGreen(p), qBlue(p)};
}

void DrawingSurface::SetPixel(int x, int y, Rgb color) {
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
    // dy is kept negative so that err can hold both distances. From (0,0) to (3,1), dx is 3, dy -1
    // and err starts at 2; the pixels drawn are (0,0), (1,0) and (2,1).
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
    // Leaves the pen on the undrawn end point, so a following LineTo draws it as its first pixel.
    MoveTo(x, y);
}

// Source and target use the same coordinates, clipped to both images: x -5 with width 20 copies
// columns 0 to 14. A target in another format is left untouched, as rows are copied pixel for
// pixel without conversion.
void DrawingSurface::CopyTo(QImage& target, int x, int y, int width, int height) const {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min({x + width, kWidth, target.width()});
    const int bottom = std::min({y + height, kHeight, target.height()});
    if (right <= left || bottom <= top || target.format() != image.format()) return;
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(row));
        std::copy(from + left, from + right, to + left);
    }
}
