#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// 24-bit colour; each channel 0 to 255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSundayRed{224, 0, 0};
inline constexpr Rgb kSaturdayBlue{0, 0, 255};
inline constexpr Rgb kGrey{192, 192, 192};

// How text bytes (city names, titles, warnings) are shown: as UTF-8 where they are valid
// UTF-8, else as Latin-1, so that any byte sequence shows as something.
QString ShownText(std::string_view bytes);

// A font description: face Arial, the character cell height in pixels and the weight
// (400 normal, 700 bold). Plain data, so painters can name their fonts as constants; the
// surface resolves each to a real font on first use.
struct Font {
    int cellHeight = 16;
    int weight = 400;

    bool operator==(const Font&) const = default;
};

// The 500 x 400 off-screen canvas and the raster operations all painters use.
// Needs a QGuiApplication; owned by the view and destroyed before the application.
class DrawingSurface {
  public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 400;

    DrawingSurface();
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    Font SelectObject(const Font& font);  // gives the previous font
    Rgb SetTextColor(Rgb color);          // gives the previous colour

    // Bytes decoded as UTF-8 (Latin-1 where not valid UTF-8). The cell, the text's advance
    // width by the font's cell height with its top-left at (x, y), is filled opaque white
    // first, then the glyphs are drawn in the text colour.
    void TextOut(int x, int y, const char* text, int length);
    void TextOut(int x, int y, std::string_view text) {
        TextOut(x, y, text.data(), static_cast<int>(text.size()));
    }

    // Every pixel with left <= x < right and top <= y < bottom becomes white.
    void FillWhite(int left, int top, int right, int bottom);

    // Outside the canvas GetPixel gives {-1, -1, -1} and SetPixel does nothing.
    Rgb GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb color);

    // A 1-pixel black line from the current position up to but not including (x, y).
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Advance width of the text in the current font, and the cell height of a font.
    int TextWidth(const char* text, int length);
    int CellHeight(const Font& font);

    // Copies a canvas rectangle, clipped to canvas and target, to the same place in target.
    // Gives the bounding rectangle of the target pixels that changed (empty when none did),
    // so a window need not repaint what it already shows.
    QRect CopyTo(QImage& target, int x, int y, int width, int height) const;

    const QImage& Image() const {
        EndPainting();
        return image;
    }

  private:
    struct ResolvedFont;
    ResolvedFont& Resolve(const Font& font);
    ResolvedFont& Current();
    // Text is drawn through one painter kept open across consecutive TextOut calls (opening
    // one costs more than drawing a short text); every direct pixel write closes it first.
    QPainter& Painter();
    void EndPainting() const;

    QImage image;
    Font currentFont;
    Rgb textColor = kBlack;
    int penX = 0;
    int penY = 0;
    std::vector<std::unique_ptr<ResolvedFont>> fonts;  // every font resolved so far
    ResolvedFont* current = nullptr;
    mutable std::unique_ptr<QPainter> painter;
    const ResolvedFont* painterFont = nullptr;
    Rgb painterColor{-1, -1, -1};
};
