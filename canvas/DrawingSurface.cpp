#include "canvas/DrawingSurface.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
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
// fonts are drawn by the autohinter at twice that size, as crisp as before; at 1.5 the 9- and
// 13-pixel faces are drawn at 13.5 and 19.5 device pixels, again by the autohinter.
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

// A text laid out in a font, and its advance width.
struct DrawingSurface::LaidOutText {
    QStaticText layout;
    int width;
    // Every pixel drawing the text can write, relative to its cell's top-left: the cell and
    // the glyphs' ink, which may reach past it, with a margin for hinting and the rounding
    // at device resolution.
    QRect bounds;
};

struct DrawingSurface::ResolvedFont {
    ResolvedFont(const Font& d, const QFont& f) : description(d), font(f), metrics(f) {}

    // The laid-out text, cached by its bytes: the same few texts
    // (digits, names, weekdays) are drawn every minute, and laying one out costs more than
    // drawing it.
    const LaidOutText& Lookup(const char* bytes, int length) {
        const std::string_view key(bytes, static_cast<std::size_t>(std::max(length, 0)));
        auto it = texts.find(key);
        if (it != texts.end()) return it->second;
        if (texts.size() >= 4096) {  // bounded, whatever the names are
            texts.clear();
            ++generation;  // what frames hold of the texts cleared is no longer valid
        }
        const QString shown = ShownText(key);
        QStaticText layout(shown);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform(), font);
        const int width = metrics.horizontalAdvance(shown);
        QRect bounds = QRect(0, 0, width, description.cellHeight);
        const QRect ink = metrics.boundingRect(shown);
        if (!ink.isEmpty()) bounds |= ink.translated(0, metrics.ascent()).adjusted(-2, -2, 2, 2);
        return texts.emplace(std::string(key), LaidOutText{layout, width, bounds}).first->second;
    }

    Font description;
    QFont font;
    QFontMetrics metrics;
    // Counts the clearings of texts: a frame's operation keeps the laid-out text it drew with
    // the generation it was found in, and uses it only while that is the current one.
    std::uint32_t generation = 0;
    // Looked up by the bytes as they are, without making a string of them first.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const {
            return std::hash<std::string_view>()(bytes);
        }
    };
    std::unordered_map<std::string, LaidOutText, KeyHash, std::equal_to<>> texts;
};

// One recorded drawing operation. Darkenings of neighbouring pixels in a row, keeping the
// same colours, are one operation: the tint of a calendar cell is a few hundred of them.
struct DrawingSurface::DrawOp {
    enum class Kind : std::uint8_t { Fill, Text, Pixel, Darken, Line };
    Kind kind = Kind::Fill;
    // Darken: some of its amounts are not the ones the operation at the same place in the
    // previous frame subtracts (or that operation was not compared), found as they are stored.
    bool amountsDiffer = false;
    Font font{};  // Text
    Rgb color{};  // Fill, Text, Pixel
    // Text: the cell's top-left; Pixel: the pixel; Darken: the run's first pixel; Line: the
    // top-left of its device rectangle.
    int x = 0;
    int y = 0;
    // Text: its bytes in the frame's text; Darken: the amounts subtracted, one for each pixel
    // of the run, in the frame's amounts; Line: its device rectangle's width and height.
    std::uint32_t from = 0;
    std::uint32_t count = 0;
    std::uint32_t keptFrom = 0;  // Darken: the colours kept, in the frame's kept colours
    std::uint32_t keptCount = 0;
    QRect bounds{};  // Fill: its rectangle; every kind: all it can write
    // Text: its laid-out text in the font's cache, valid while the cache has the generation.
    const LaidOutText* shown = nullptr;
    std::uint32_t generation = 0;
};

struct DrawingSurface::Frame {
    std::vector<DrawOp> ops;
    std::string text;  // the texts' bytes, one after another
    // The darkenings' amounts, the first amountsUsed of them; the rest are the previous
    // frame's, which this frame's amounts are compared with and written over where they differ.
    std::vector<Rgb> amounts;
    std::size_t amountsUsed = 0;
    std::vector<Rgb> kept;         // the darkenings' kept colours
    std::vector<QRect> fills;      // the fills so far
    std::vector<QRect> unsettled;  // darkened pixels over no fill of this frame

    void Clear() {
        ops.clear();
        text.clear();
        amountsUsed = 0;
        kept.clear();
        fills.clear();
        unsettled.clear();
    }
    std::string_view TextOf(const DrawOp& op) const {
        return std::string_view(text).substr(op.from, op.count);
    }
    std::span<const Rgb> AmountsOf(const DrawOp& op) const {
        return std::span<const Rgb>(amounts).subspan(op.from, op.count);
    }
    std::span<const Rgb> KeptOf(const DrawOp& op) const {
        return std::span<const Rgb>(kept).subspan(op.keptFrom, op.keptCount);
    }
    bool Covered(const QRect& area) const {
        for (const QRect& r : fills) {
            if (r.contains(area)) return true;
        }
        return false;
    }
    bool Filled(int x, int y) const {
        for (const QRect& r : fills) {
            if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom()) return true;
        }
        return false;
    }
};

namespace {

bool SameColors(std::span<const Rgb> a, std::span<const Rgb> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

DrawingSurface::DrawingSurface(double scale)
    : scale(scale >= 1 ? scale : 1),
      wholeScale(this->scale == std::floor(this->scale) ? static_cast<int>(this->scale) : 0),
      lineWidth(static_cast<int>(std::floor(this->scale))),
      image(ToDevice(kWidth), ToDevice(kHeight), QImage::Format_RGB32) {
    image.setDevicePixelRatio(this->scale);
    image.fill(Qt::white);
}

void DrawingSurface::SetScale(double to) {
    EndFrame();
    EndPainting();
    scale = to >= 1 ? to : 1;
    wholeScale = scale == std::floor(scale) ? static_cast<int>(scale) : 0;
    lineWidth = static_cast<int>(std::floor(scale));
    image = QImage(ToDevice(kWidth), ToDevice(kHeight), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    previous.reset();
    spare.reset();
    drawnOutside = QRect();
    syncedKey = 0;
    syncedArea = QRect();
    written = QRect();
}

// Rounded to the nearest device pixel edge, halves up: exact for the dyadic ratios desktops
// offer (1.25, 1.5, 1.75), and x r itself at a whole r.
int DrawingSurface::ToDevice(int x) const {
    if (wholeScale) return x * wholeScale;
    return static_cast<int>(std::floor(x * scale + 0.5));
}

int DrawingSurface::ToCanvas(int d) const {
    if (wholeScale) return d >= 0 ? d / wholeScale : -((-d + wholeScale - 1) / wholeScale);
    int x = static_cast<int>(std::floor((d + 0.5) / scale));
    while (ToDevice(x) > d) --x;
    while (ToDevice(x + 1) <= d) ++x;
    return x;
}

QRect DrawingSurface::DeviceRect(const QRect& canvas) const {
    if (canvas.isEmpty()) return QRect();
    return QRect(QPoint(ToDevice(canvas.left()), ToDevice(canvas.top())),
                 QPoint(ToDevice(canvas.right() + 1) - 1, ToDevice(canvas.bottom() + 1) - 1));
}

QRegion DrawingSurface::DeviceRegion(const QRegion& canvas) const {
    QRegion device;
    for (const QRect& r : canvas) device += DeviceRect(r);
    return device;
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
        painterClipped = false;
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

void DrawingSurface::DrawnOutsideFrame(const QRect& bounds) {
    drawnOutside |= bounds;
}

// A frame draws the texts of the frame before in the same order, so the operation at the same
// place in the previous frame usually holds this very text already laid out: comparing its
// bytes costs less than hashing them and walking the cache.
const DrawingSurface::LaidOutText& DrawingSurface::LookupText(ResolvedFont& font, const char* text,
                                                              int length) const {
    if (recording && previous && recording->ops.size() < previous->ops.size()) {
        const DrawOp& before = previous->ops[recording->ops.size()];
        if (before.kind == DrawOp::Kind::Text && before.shown &&
            before.generation == font.generation && before.font == font.description &&
            previous->TextOf(before) ==
                std::string_view(text, static_cast<std::size_t>(std::max(length, 0)))) {
            return *before.shown;
        }
    }
    return font.Lookup(text, length);
}

void DrawingSurface::TextOut(int x, int y, const char* text, int length) {
    ResolvedFont& font = Current();
    const LaidOutText& shown = LookupText(font, text, length);
    const QRgb glyph = ToQRgb(textColor);
    if (!IsGlyphColor(glyph)) glyphColors.push_back(glyph);
    DrawOp op{.kind = DrawOp::Kind::Text,
              .font = currentFont,
              .color = textColor,
              .x = x,
              .y = y,
              .bounds = shown.bounds.translated(x, y),
              .shown = &shown,
              .generation = font.generation};
    if (!recording) {
        DrawnOutsideFrame(op.bounds);
        ApplyText(op, font, shown, nullptr);
        return;
    }
    op.from = static_cast<std::uint32_t>(recording->text.size());
    op.count = static_cast<std::uint32_t>(std::max(length, 0));
    recording->text.append(text, op.count);
    recording->ops.push_back(op);
}

void DrawingSurface::ApplyText(const DrawOp& op, ResolvedFont& font, const LaidOutText& shown,
                               const QRegion* clip) {
    written |= clip ? op.bounds & clip->boundingRect() : op.bounds;
    // On an image with a device pixel ratio the painter's transform maps the canvas
    // coordinates to device pixels: the cell fills whole blocks, the glyphs are rasterised
    // at the font's device size.
    QPainter& p = Painter();
    const QRect cell(op.x, op.y, shown.width, op.font.cellHeight);
    if (wholeScale) {
        if (clip && !painterClipped) {
            p.setClipRegion(*clip);
            painterClipped = true;
        }
        p.fillRect(cell, Qt::white);
    } else {
        // The clip and the cell in device pixels, on the edges of the blocks: through a world
        // transform that undoes the image's ratio, the painter takes them as they are.
        p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
        if (clip && !painterClipped) {
            p.setClipRegion(DeviceRegion(*clip));
            painterClipped = true;
        }
        p.fillRect(DeviceRect(cell), Qt::white);
        p.setWorldTransform(QTransform());
    }
    if (painterFont != &font) {
        p.setFont(font.font);
        painterFont = &font;
    }
    if (painterColor != op.color) {
        p.setPen(QColor(op.color.r, op.color.g, op.color.b));
        painterColor = op.color;
    }
    if (wholeScale) {
        p.drawStaticText(op.x, op.y, shown.layout);
    } else {
        // From the cell's first device pixel, so that a text has the same device pixels
        // wherever it is drawn, rather than glyphs rounded to other pixels at every position.
        p.drawStaticText(QPointF(ToDevice(op.x) / scale, ToDevice(op.y) / scale), shown.layout);
    }
}

int DrawingSurface::TextWidth(const char* text, int length) {
    return LookupText(Current(), text, length).width;
}

int DrawingSurface::CellHeight(const Font& font) {
    return Resolve(font).metrics.height();
}

void DrawingSurface::FillRect(int left, int top, int right, int bottom, Rgb color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kWidth);
    bottom = std::min(bottom, kHeight);
    if (right <= left || bottom <= top) return;
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (recording) {
        recording->ops.push_back(
            DrawOp{.kind = DrawOp::Kind::Fill, .color = color, .bounds = area});
        recording->fills.push_back(area);
        return;
    }
    DrawnOutsideFrame(area);
    ApplyFill(area, color, nullptr);
}

void DrawingSurface::ApplyFill(const QRect& area, Rgb color, const QRegion* clip) {
    EndPainting();
    written |= clip ? area & clip->boundingRect() : area;
    const QRgb c = ToQRgb(color);
    if (!clip) {
        FillDevice(DeviceRect(area), c);
        return;
    }
    for (const QRect& r : *clip) {
        const QRect part = r & area;
        if (!part.isEmpty()) FillDevice(DeviceRect(part), c);
    }
}

void DrawingSurface::FillDevice(const QRect& device, QRgb c) {
    const QRect r = device & image.rect();
    if (r.isEmpty()) return;
    // White is all bits set in RGB32, so each of its device rows is one memset.
    const int count = r.width();
    for (int row = r.top(); row <= r.bottom(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row)) + r.left();
        if (c == 0xFFFFFFFFu) {
            std::memset(line, 0xFF, static_cast<std::size_t>(count) * sizeof(QRgb));
        } else {
            std::fill(line, line + count, c);
        }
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
    const QRect block = DeviceRect(QRect(x, y, 1, 1));
    const QRgb topLeft =
        reinterpret_cast<const QRgb*>(image.constScanLine(block.top()))[block.left()];
    QRgb p = topLeft;
    bool found = wholeScale == 1 || !IsGlyphColor(topLeft);
    for (int row = block.top(); row <= block.bottom() && !found; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = block.left(); col <= block.right() && !found; ++col) {
            p = line[col];
            found = !IsGlyphColor(p);
        }
    }
    if (!found) p = topLeft;
    return Rgb{qRed(p), qGreen(p), qBlue(p)};
}

void DrawingSurface::SetPixel(int x, int y, Rgb color) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    if (recording) {
        recording->ops.push_back(DrawOp{.kind = DrawOp::Kind::Pixel,
                                        .color = color,
                                        .x = x,
                                        .y = y,
                                        .bounds = QRect(x, y, 1, 1)});
        return;
    }
    DrawnOutsideFrame(QRect(x, y, 1, 1));
    ApplyPixel(x, y, color);
}

void DrawingSurface::ApplyPixel(int x, int y, Rgb color) {
    EndPainting();
    written |= QRect(x, y, 1, 1);
    FillDevice(DeviceRect(QRect(x, y, 1, 1)), ToQRgb(color));
}

void DrawingSurface::DarkenPixel(int x, int y, Rgb amount, std::span<const Rgb> keep) {
    DarkenRun(x, y, std::span<const Rgb>(&amount, 1), keep);
}

void DrawingSurface::DarkenRun(int x, int y, std::span<const Rgb> amounts,
                               std::span<const Rgb> keep) {
    // Only the part of the run on the canvas.
    if (y < 0 || y >= kHeight) return;
    if (x < 0) {
        amounts = amounts.subspan(std::min(amounts.size(), static_cast<std::size_t>(-x)));
        x = 0;
    }
    if (x >= kWidth) return;
    amounts = amounts.first(std::min(amounts.size(), static_cast<std::size_t>(kWidth - x)));
    if (amounts.empty()) return;
    const int count = static_cast<int>(amounts.size());
    const QRect bounds(x, y, count, 1);
    if (!recording) {
        DrawnOutsideFrame(bounds);
        ApplyDarken(x, y, amounts, keep, 0, count - 1);
        return;
    }
    Frame& frame = *recording;
    // The pixels over no fill of this frame, as runs.
    if (!frame.Covered(bounds)) {
        for (int i = 0; i < count;) {
            if (frame.Filled(x + i, y)) {
                ++i;
                continue;
            }
            int j = i + 1;
            while (j < count && !frame.Filled(x + j, y)) ++j;
            frame.unsettled.push_back(QRect(x + i, y, j - i, 1));
            i = j;
        }
    }
    const std::size_t from = frame.amountsUsed;
    DrawOp* run = frame.ops.empty() ? nullptr : &frame.ops.back();
    const bool sameKept =
        run && run->kind == DrawOp::Kind::Darken && SameColors(frame.KeptOf(*run), keep);
    // A run that continues the one before is the same operation.
    const bool continues = sameKept && run->y == y && run->x + static_cast<int>(run->count) == x;
    // The amounts land where the previous frame's operation at the same place keeps its own,
    // when that one has them at the same offset: the buffer still holds them there (this
    // frame has written only below from), and where they are equal nothing is written.
    const std::size_t index = continues ? frame.ops.size() - 1 : frame.ops.size();
    const std::size_t within = continues ? run->count : 0;
    bool same = false;
    if (previous && index < previous->ops.size()) {
        const DrawOp& before = previous->ops[index];
        same = before.kind == DrawOp::Kind::Darken && before.from + within == from &&
               within + amounts.size() <= before.count &&
               from + amounts.size() <= frame.amounts.size() &&
               std::memcmp(frame.amounts.data() + from, amounts.data(), amounts.size_bytes()) == 0;
    }
    if (!same) {
        if (frame.amounts.size() < from + amounts.size())
            frame.amounts.resize(from + amounts.size());
        std::memcpy(frame.amounts.data() + from, amounts.data(), amounts.size_bytes());
    }
    frame.amountsUsed = from + amounts.size();
    if (continues) {
        run->count += static_cast<std::uint32_t>(count);
        run->bounds.setRight(x + count - 1);
        run->amountsDiffer = run->amountsDiffer || !same;
        return;
    }
    DrawOp op{.kind = DrawOp::Kind::Darken,
              .amountsDiffer = !same,
              .x = x,
              .y = y,
              .from = static_cast<std::uint32_t>(from),
              .count = static_cast<std::uint32_t>(count),
              .bounds = bounds};
    // Most runs keep the colours the one before kept.
    if (sameKept) {
        op.keptFrom = run->keptFrom;
    } else {
        op.keptFrom = static_cast<std::uint32_t>(frame.kept.size());
        frame.kept.insert(frame.kept.end(), keep.begin(), keep.end());
    }
    op.keptCount = static_cast<std::uint32_t>(keep.size());
    frame.ops.push_back(op);
}

void DrawingSurface::ApplyDarken(int x, int y, std::span<const Rgb> amounts,
                                 std::span<const Rgb> keep, int first, int last) {
    EndPainting();
    written |= QRect(QPoint(x + first, y), QPoint(x + last, y));
    // The kept colours as the image stores them, less the alpha byte; a colour no pixel can
    // have (a channel outside 0 to 255) keeps nothing.
    keptScratch.clear();
    for (const Rgb& k : keep) {
        if (k.r >= 0 && k.r <= 255 && k.g >= 0 && k.g <= 255 && k.b >= 0 && k.b <= 255) {
            keptScratch.push_back(ToQRgb(k) & 0xFFFFFFu);
        }
    }
    const auto kept = [this](QRgb p) {
        return std::find(keptScratch.begin(), keptScratch.end(), p) != keptScratch.end();
    };
    const int rowEnd = ToDevice(y + 1);
    for (int row = ToDevice(y); row < rowEnd; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int i = first; i <= last; ++i) {
            const Rgb& amount = amounts[static_cast<std::size_t>(i)];
            QRgb* const end = line + ToDevice(x + i + 1);
            for (QRgb* p = line + ToDevice(x + i); p != end; ++p) {
                const QRgb c = *p & 0xFFFFFFu;
                if (kept(c)) continue;
                *p = qRgb((qRed(c) - amount.r) & 0xFF, (qGreen(c) - amount.g) & 0xFF,
                          (qBlue(c) - amount.b) & 0xFF);
            }
        }
    }
}

void DrawingSurface::MoveTo(int x, int y) {
    penX = x;
    penY = y;
}

void DrawingSurface::LineTo(int x, int y) {
    if ((x == penX) != (y == penY)) {
        LineAlong(x, y);
        MoveTo(x, y);
        return;
    }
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

// A line along a row or a column at a scale that is not whole: a pen of LineWidth() device
// pixels square steps one device pixel at a time from the start's first device pixel up to
// the end's, which it leaves for the next line; so lines that meet join without a gap or a
// step, whatever width the blocks they cross have.
//
// At a whole scale the line is the blocks of the pixels from the start up to the end, one
// rectangle rather than a pixel at a time: a frame records it as one operation where a grid
// line would be hundreds.
void DrawingSurface::LineAlong(int x, int y) {
    const int w = lineWidth;
    const int x0 = ToDevice(penX), y0 = ToDevice(penY);
    const int x1 = ToDevice(x), y1 = ToDevice(y);
    QRect device;
    if (wholeScale) {
        const QRect pixels =
            y == penY
                ? QRect(QPoint(x > penX ? penX : x + 1, y), QPoint(x > penX ? x - 1 : penX, y))
                : QRect(QPoint(x, y > penY ? penY : y + 1), QPoint(x, y > penY ? y - 1 : penY));
        device = DeviceRect(pixels & QRect(0, 0, kWidth, kHeight));
    } else if (y == penY) {
        const int left = x1 > x0 ? x0 : x1 + 1;
        const int right = x1 > x0 ? x1 - 1 + w : x0 + w;  // exclusive
        device = QRect(left, y0, right - left, w);
    } else {
        const int top = y1 > y0 ? y0 : y1 + 1;
        const int bottom = y1 > y0 ? y1 - 1 + w : y0 + w;
        device = QRect(x0, top, w, bottom - top);
    }
    device &= image.rect();
    if (device.isEmpty()) return;
    // The canvas pixels whose blocks it touches.
    const QRect bounds(QPoint(ToCanvas(device.left()), ToCanvas(device.top())),
                       QPoint(ToCanvas(device.right()), ToCanvas(device.bottom())));
    if (recording) {
        recording->ops.push_back(DrawOp{.kind = DrawOp::Kind::Line,
                                        .color = kBlack,
                                        .x = device.x(),
                                        .y = device.y(),
                                        .from = static_cast<std::uint32_t>(device.width()),
                                        .count = static_cast<std::uint32_t>(device.height()),
                                        .bounds = bounds});
        return;
    }
    DrawnOutsideFrame(bounds);
    written |= bounds;
    ApplyLine(device, nullptr);
}

void DrawingSurface::ApplyLine(const QRect& device, const QRegion* clip, Rgb color) {
    EndPainting();
    const QRgb c = ToQRgb(color);
    if (!clip) {
        FillDevice(device, c);
        return;
    }
    for (const QRect& r : *clip) {
        const QRect part = DeviceRect(r) & device;
        if (!part.isEmpty()) FillDevice(part, c);
    }
}

void DrawingSurface::BeginFrame() {
    EndFrame();
    // The frame before the previous one lends its storage, so a tick allocates nothing.
    recording = spare ? std::move(spare) : std::make_unique<Frame>();
    recording->Clear();
    // The darkenings' amounts are recorded over the previous frame's (see DarkenRun); that
    // frame is only compared with from now on, by its operations, never by its amounts.
    if (previous) std::swap(recording->amounts, previous->amounts);
}

void DrawingSurface::EndFrame() {
    if (!recording) return;
    std::unique_ptr<Frame> frame = std::move(recording);
    if (frameReuse && previous && previous->ops.size() == frame->ops.size()) {
        const QRegion damage = FrameDamage(*frame);
        if (!damage.isEmpty()) Replay(*frame, &damage);
    } else {
        Replay(*frame, nullptr);
    }
    drawnOutside = QRect();
    spare = std::move(previous);
    previous = std::move(frame);
}

// Where the frame can give other pixels than the canvas holds. Elsewhere each pixel sees the
// same operations, in the same order, as in the previous frame, which left it as they leave
// it: each of them either sets the pixel to a colour of its own, or darkens a pixel that a
// fill of the frame set before, so doing them again changes nothing.
QRegion DrawingSurface::FrameDamage(const Frame& frame) const {
    const Frame& last = *previous;
    auto same = [&](const DrawOp& a, const DrawOp& b) {
        if (a.kind != b.kind || a.bounds != b.bounds || a.x != b.x || a.y != b.y ||
            a.color != b.color) {
            return false;
        }
        switch (a.kind) {
            case DrawOp::Kind::Text:
                return a.font == b.font && last.TextOf(a) == frame.TextOf(b);
            case DrawOp::Kind::Darken:
                // The amounts were compared as they were recorded, over the same count.
                return !b.amountsDiffer && SameColors(last.KeptOf(a), frame.KeptOf(b));
            case DrawOp::Kind::Line:
                return a.from == b.from && a.count == b.count;
            default:
                return true;
        }
    };
    QRegion damage(drawnOutside);
    for (std::size_t i = 0; i < frame.ops.size(); ++i) {
        if (same(last.ops[i], frame.ops[i])) continue;
        damage += last.ops[i].bounds;
        damage += frame.ops[i].bounds;
    }
    for (const QRect& r : frame.unsettled) damage += r;
    return damage & QRect(0, 0, kWidth, kHeight);
}

void DrawingSurface::Replay(const Frame& frame, const QRegion* clip) {
    for (const DrawOp& op : frame.ops) {
        if (clip && !clip->intersects(op.bounds)) continue;
        switch (op.kind) {
            case DrawOp::Kind::Fill:
                ApplyFill(op.bounds, op.color, clip);
                break;
            case DrawOp::Kind::Text: {
                ResolvedFont& font = Resolve(op.font);
                const std::string_view bytes = frame.TextOf(op);
                ApplyText(op, font,
                          op.generation == font.generation
                              ? *op.shown
                              : font.Lookup(bytes.data(), static_cast<int>(bytes.size())),
                          clip);
                break;
            }
            case DrawOp::Kind::Pixel:
                ApplyPixel(op.x, op.y, op.color);
                break;
            case DrawOp::Kind::Line:
                written |= clip ? op.bounds & clip->boundingRect() : op.bounds;
                ApplyLine(QRect(op.x, op.y, static_cast<int>(op.from), static_cast<int>(op.count)),
                          clip, op.color);
                break;
            case DrawOp::Kind::Darken: {
                const std::span<const Rgb> amounts = frame.AmountsOf(op);
                if (!clip) {
                    ApplyDarken(op.x, op.y, amounts, frame.KeptOf(op), 0,
                                static_cast<int>(op.count) - 1);
                    break;
                }
                // Each pixel of the run at most once: the clip's rectangles do not overlap.
                for (const QRect& r : *clip) {
                    const QRect part = r & op.bounds;
                    if (part.isEmpty()) continue;
                    ApplyDarken(op.x, op.y, amounts, frame.KeptOf(op), part.left() - op.x,
                                part.right() - op.x);
                }
                break;
            }
        }
    }
    if (clip) EndPainting();  // later text is drawn unclipped
}

QRect DrawingSurface::CopyTo(QImage& target, int x, int y, int width, int height) const {
    EndPainting();
    const int left = std::max(x, 0), top = std::max(y, 0);
    // Only canvas pixels whose blocks the target holds whole.
    const int right = std::min({x + width, kWidth, ToCanvas(target.width())});
    const int bottom = std::min({y + height, kHeight, ToCanvas(target.height())});
    if (right <= left || bottom <= top || target.format() != image.format() ||
        target.devicePixelRatio() != scale) {
        return QRect();
    }
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // Where the target still shows the canvas as it was last copied there, only what the
    // canvas wrote since can differ.
    const bool synced = target.cacheKey() == syncedKey && syncedArea.contains(area);
    const QRect compared = synced ? area & written : area;
    const QRect changed = compared.isEmpty() ? QRect() : CopyRows(target, compared);
    if (!synced) {
        syncedArea = area;
        written = QRect();
    } else {
        written = (QRegion(written) - area).boundingRect();
    }
    syncedKey = target.cacheKey();
    return changed;
}

QRect DrawingSurface::CopyRows(QImage& target, const QRect& area) const {
    // In device pixels. Most rows are already shown: one memcmp each tells so.
    const int from = ToDevice(area.left()), to = ToDevice(area.right() + 1);
    const std::size_t bytes = static_cast<std::size_t>(to - from) * sizeof(QRgb);
    int changedLeft = INT_MAX, changedRight = -1, changedTop = -1, changedBottom = -1;
    const int rowEnd = ToDevice(area.bottom() + 1);
    for (int row = ToDevice(area.top()); row < rowEnd; ++row) {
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
    return QRect(QPoint(ToCanvas(changedLeft), ToCanvas(changedTop)),
                 QPoint(ToCanvas(changedRight), ToCanvas(changedBottom)));
}

void DrawingSurface::FillLine(int left, int top, int right, int bottom, Rgb color) {
    // Which way it runs is the rectangle's as given, before it is kept to the canvas: a wide
    // fill cut to one column at the canvas's edge stays a fill.
    const bool column = right - left == 1;
    const bool row = !column && bottom - top == 1;
    if (wholeScale || (!column && !row)) {
        FillRect(left, top, right, bottom, color);
        return;
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, kWidth);
    bottom = std::min(bottom, kHeight);
    if (right <= left || bottom <= top) return;
    const QRect bounds(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // A line's width is the scale rounded down, never more than a block's: the line stays
    // within the blocks it runs through.
    QRect device = DeviceRect(bounds);
    if (column) {
        device.setWidth(lineWidth);
    } else {
        device.setHeight(lineWidth);
    }
    if (recording) {
        recording->ops.push_back(DrawOp{.kind = DrawOp::Kind::Line,
                                        .color = color,
                                        .x = device.x(),
                                        .y = device.y(),
                                        .from = static_cast<std::uint32_t>(device.width()),
                                        .count = static_cast<std::uint32_t>(device.height()),
                                        .bounds = bounds});
        return;
    }
    DrawnOutsideFrame(bounds);
    written |= bounds;
    ApplyLine(device, nullptr, color);
}
