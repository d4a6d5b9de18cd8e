#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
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
//
// At a scale r (the screen's device pixel ratio, 1.25, 1.5, 2, ...) the canvas is an image of
// about 500r x 400r device pixels with device pixel ratio r, and every coordinate stays a
// canvas pixel. Canvas pixel edge x lies on device pixel edge round(x r), so canvas pixel x is
// the block of device columns from round(x r) up to round((x + 1) r): r x r pixels at a whole
// r, alternately 1 and 2 wide at 1.5. Fills, SetPixel, DarkenPixel and the copy act on whole
// blocks, so every colour they give a canvas pixel is the one it has at r = 1, over all its
// device pixels. Text is drawn at device resolution by the painter, at the same font sizes
// and widths in canvas pixels, its cell starting on the device pixel of its canvas position
// (the same text has the same device pixels wherever it is drawn); so a block that a glyph
// edge crosses holds glyph pixels of the text colour beside pixels of the ground. Lines
// (LineTo) are blocks at a whole r; at any other r a line along a row or a column is
// LineWidth() device pixels thick wherever it runs, from the first device pixel of its blocks,
// the rest of its blocks keeping what lay there.
class DrawingSurface {
  public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 400;

    explicit DrawingSurface(double scale = 1);  // scale below 1 (or not a number) is taken as 1
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    Font SelectObject(const Font& font);  // gives the previous font
    const Font& SelectedFont() const { return currentFont; }
    Rgb SetTextColor(Rgb color);  // gives the previous colour

    // Bytes decoded as UTF-8 (Latin-1 where not valid UTF-8). The cell, the text's advance
    // width by the font's cell height with its top-left at (x, y), is filled opaque white
    // first, then the glyphs are drawn in the text colour.
    void TextOut(int x, int y, const char* text, int length);
    void TextOut(int x, int y, std::string_view text) {
        TextOut(x, y, text.data(), static_cast<int>(text.size()));
    }

    // Every pixel with left <= x < right and top <= y < bottom becomes the colour (white).
    void FillRect(int left, int top, int right, int bottom, Rgb color);
    void FillWhite(int left, int top, int right, int bottom) {
        FillRect(left, top, right, bottom, kWhite);
    }

    // Outside the canvas GetPixel gives {-1, -1, -1} and SetPixel does nothing. SetPixel
    // writes the whole block. GetPixel gives the block's colour; for a block that a glyph
    // covers partly it gives the ground, the colour of its device pixels that are not in a
    // colour text was drawn in on this surface, so a reader that skips text colours skips
    // only blocks that glyphs cover entirely. A block of text colours alone gives its
    // top-left device pixel.
    Rgb GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb color);
    // Subtracts the amounts from the channels of every device pixel of canvas pixel (x, y)
    // whose colour is none of keep, each channel stored as the low 8 bits of the difference
    // (below 0 it wraps modulo 256). At scale 1: read the pixel, leave it if it is one of
    // keep, else write the darker colour.
    void DarkenPixel(int x, int y, Rgb amount, std::span<const Rgb> keep);
    // DarkenPixel for the run of pixels (x + i, y), i < amounts.size(), pixel i by amounts[i];
    // one pass over each row, where a tint of many pixels would cost a call each.
    void DarkenRun(int x, int y, std::span<const Rgb> amounts, std::span<const Rgb> keep);

    // A 1-pixel black line from the current position up to but not including (x, y).
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Advance width of the text in the current font, and the cell height of a font.
    int TextWidth(const char* text, int length);
    int CellHeight(const Font& font);

    // Copies a canvas rectangle, clipped to canvas and target, to the same place in target,
    // an image of the canvas's format and scale (its size in device pixels). Gives the
    // bounding rectangle, in canvas pixels, of the target pixels that changed (empty when
    // none did), so a window need not repaint what it already shows.
    QRect CopyTo(QImage& target, int x, int y, int width, int height) const;

    // A frame is the drawing of one repaint that comes back with few changes (a real-time
    // tick paints every band again every 100 ms). Between BeginFrame and EndFrame the drawing
    // operations are recorded instead of carried out; EndFrame then leaves the canvas exactly
    // as carrying them out would, but writes only where they can give other pixels than the
    // canvas holds: where an operation differs from the one at the same place in the
    // previous frame's list (the old operation's pixels and the new one's), where the canvas
    // was drawn on outside frames since, and where a darkening is not drawn over a fill of
    // the same frame (its result depends on what lies beneath). Reads (GetPixel, CopyTo,
    // Image) between the two see the canvas as it was before the frame. A frame not ended
    // stays open: BeginFrame ends an open one first.
    void BeginFrame();
    void EndFrame();  // nothing when no frame is open
    // Off: every frame is carried out whole, as if it were the first (for comparisons).
    void SetFrameReuse(bool on) { frameReuse = on; }
    // Whether the canvas still holds the previous frame's result untouched: reuse is on, a
    // frame was ended since the canvas was made, and nothing was drawn outside frames since.
    // A frame of the same operations would then write nothing.
    bool HoldsLastFrame() const { return frameReuse && previous && drawnOutside.isEmpty(); }

    double Scale() const { return scale; }
    // The canvas made again at another scale, as on a screen of another device pixel ratio:
    // all white, and the next frame is carried out whole. Fonts, colours and the current
    // position stay.
    void SetScale(double scale);
    // The device pixels of a line's thickness: the scale, rounded down.
    int LineWidth() const { return lineWidth; }
    // The first device pixel of canvas pixel x (or y), and the canvas pixel that device pixel
    // d lies in; DeviceRect gives the device pixels of canvas pixels.
    int ToDevice(int x) const;
    int ToCanvas(int d) const;
    QRect DeviceRect(const QRect& canvas) const;

    const QImage& Image() const {
        EndPainting();
        return image;
    }

  private:
    struct LaidOutText;
    struct ResolvedFont;
    struct DrawOp;
    struct Frame;
    ResolvedFont& Resolve(const Font& font);
    ResolvedFont& Current();
    const LaidOutText& LookupText(ResolvedFont& font, const char* text, int length) const;
    // Notes an operation drawn outside a frame, so the next frame's reuse counts it.
    void DrawnOutsideFrame(const QRect& bounds);
    // Carries out a frame's operations; with a clip, only the pixels inside it.
    void Replay(const Frame& frame, const QRegion* clip);
    QRegion FrameDamage(const Frame& frame) const;
    void ApplyFill(const QRect& area, Rgb color, const QRegion* clip);
    void ApplyText(const DrawOp& op, ResolvedFont& font, const LaidOutText& shown,
                   const QRegion* clip);
    void ApplyPixel(int x, int y, Rgb color);
    // Darkens pixels first to last (inclusive) of a run that starts at (x, y).
    void ApplyDarken(int x, int y, std::span<const Rgb> amounts, std::span<const Rgb> keep,
                     int first, int last);
    QRect CopyRows(QImage& target, const QRect& area) const;
    // A line along a row or a column as a device rectangle.
    void LineAlong(int x, int y);
    void ApplyLine(const QRect& device, const QRegion* clip, Rgb color = kBlack);
    void FillDevice(const QRect& device, QRgb c);
    QRegion DeviceRegion(const QRegion& canvas) const;
    // Text is drawn through one painter kept open across consecutive TextOut calls (opening
    // one costs more than drawing a short text); every direct pixel write closes it first.
    QPainter& Painter();
    void EndPainting() const;
    bool IsGlyphColor(QRgb c) const;

    double scale;
    int wholeScale;  // the scale when it is a whole number, else 0
    int lineWidth;
    QImage image;  // kWidth x kHeight blocks of device pixels
    Font currentFont;
    Rgb textColor = kBlack;
    int penX = 0;
    int penY = 0;
    std::vector<std::unique_ptr<ResolvedFont>> fonts;  // every font resolved so far
    ResolvedFont* current = nullptr;
    mutable std::unique_ptr<QPainter> painter;
    const ResolvedFont* painterFont = nullptr;
    Rgb painterColor{-1, -1, -1};
    std::vector<QRgb> glyphColors;  // every colour text was drawn in, for GetPixel
    std::vector<QRgb> keptScratch;  // a darkening's kept colours, as stored, without alpha
    mutable bool painterClipped = false;

    std::unique_ptr<Frame> recording;  // the open frame
    std::unique_ptr<Frame> previous;   // the last frame ended, as the canvas shows it
    std::unique_ptr<Frame> spare;      // the one before, kept for its storage
    QRect drawnOutside;                // bounds of what was drawn outside frames since
    bool frameReuse = true;

    // What CopyTo knows of its last target: the target whose cache key it gave that image
    // (any later change to the image gives it another key), the area of the target that
    // then showed the canvas, and the bounds of what the canvas has written since.
    mutable qint64 syncedKey = 0;
    mutable QRect syncedArea;
    mutable QRect written;

  public:
    // A line one canvas pixel thick in a colour over the pixels left <= x < right and
    // top <= y < bottom, a single column (right - left is 1) or a single row. At a whole scale
    // it is FillRect's pixels; at any other it is LineWidth() device pixels thick, from the
    // first device pixel of its blocks and along their whole length, the rest of its blocks
    // keeping what lay there: so it has one width wherever it falls, as LineTo's lines do,
    // where a fill of the column would be 1 or 2 device pixels wide by its place. Any other
    // rectangle is filled as FillRect fills it.
    void FillLine(int left, int top, int right, int bottom, Rgb color);
};
