/*
 * Reads a Windows metafile into a list of records and plays them onto a canvas. Metafile::parse
 * keeps a copy of the bytes, checks the headers and each record's length, and notes where the
 * parameters stand without decoding them. MetafilePlayer then walks the list, decoding parameters
 * as it goes: state records change the current DcState, object records fill numbered slots, and
 * drawing records map logical coordinates through that state and call the canvas. With a target
 * rectangle the file's frame is mapped onto it and the file's viewport records are ignored;
 * without one the file's own mapping applies.
 */
#include "platform/metafile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>

#include "common/dospath.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"

namespace mobi::platform {

namespace {

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kHeaderSize = 18;
constexpr int kMaxPenWidth = 512;
// Bound for mapped coordinates, about 16.7 million either way, which leaves room in an int for the
// sums and differences taken from them later.
constexpr int kFar = 1 << 24;

// Record functions.
enum : uint16_t {
  kEof = 0x0000,
  kSaveDc = 0x001E,
  kRealizePalette = 0x0035,
  kSetPalEntries = 0x0037,
  kCreatePalette = 0x00F7,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kSetRop2 = 0x0104,
  kSetPolyFillMode = 0x0106,
  kSetStretchBltMode = 0x0107,
  kRestoreDc = 0x0127,
  kSelectClipRegion = 0x012C,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kDibCreatePatternBrush = 0x0142,
  kDeleteObject = 0x01F0,
  kCreatePatternBrush = 0x01F9,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSetViewportOrg = 0x020D,
  kSetViewportExt = 0x020E,
  kOffsetWindowOrg = 0x020F,
  kOffsetViewportOrg = 0x0211,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kSelectPalette = 0x0234,
  kCreatePenIndirect = 0x02FA,
  kCreateFontIndirect = 0x02FB,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kScaleWindowExt = 0x0410,
  kScaleViewportExt = 0x0412,
  kExcludeClipRect = 0x0415,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kSetPixel = 0x041F,
  kTextOut = 0x0521,
  kPolyPolygon = 0x0538,
  kRoundRect = 0x061C,
  kPatBlt = 0x061D,
  kCreateRegion = 0x06FF,
  kArc = 0x0817,
  kPie = 0x081A,
  kChord = 0x0830,
  kDibBitBlt = 0x0940,
  kExtTextOut = 0x0A32,
  kDibStretchBlt = 0x0B41,
  kSetDibToDev = 0x0D33,
  kStretchDib = 0x0F43,
};

enum MapMode {
  kMmText = 1,
  kMmLoMetric = 2,
  kMmHiMetric = 3,
  kMmLoEnglish = 4,
  kMmHiEnglish = 5,
  kMmTwips = 6,
  kMmIsotropic = 7,
  kMmAnisotropic = 8
};

// The screen's logical inch, in pixels, for the modes that measure in physical units.
constexpr double kPixelsPerInch = 96;

// Only the two free modes take extents; in every other mode the unit is fixed and the records
// that set or scale an extent change nothing.
bool takesExtents(int mode) { return mode == kMmIsotropic || mode == kMmAnisotropic; }

// Logical units per inch of a fixed mode; 0 for text mode and the free modes.
double unitsPerInch(int mode) {
  // An inch is 25.4 mm, so tenths of a millimetre give 254 units and hundredths give 2540.
  switch (mode) {
    case kMmLoMetric: return 254;
    case kMmHiMetric: return 2540;
    case kMmLoEnglish: return 100;
    case kMmHiEnglish: return 1000;
    case kMmTwips: return 1440;
    default: return 0;
  }
}

// Little-endian read without a bounds check: the caller must know that pos and pos + 1 lie inside
// the bytes. The casts to uint8_t keep a byte of 0x80 or more from being sign-extended into the
// high half.
uint16_t u16At(const std::string& b, size_t pos) {
  return uint16_t(uint8_t(b[pos]) | (uint8_t(b[pos + 1]) << 8));
}
uint32_t u32At(const std::string& b, size_t pos) {
  return uint32_t(u16At(b, pos)) | (uint32_t(u16At(b, pos + 2)) << 16);
}

struct PenObject {
  int style = 0;
  int width = 0;
  Colour colour = 0;
};
struct BrushObject {
  bool hollow = false;
  Colour colour = 0xFFFFFF;
};
struct FontObject {
  FontDescription description;
};
// Without a slot of their own the objects created later would get lower numbers than the file's
// select and delete records use.
struct OtherObject {};  // palettes and regions: they take a slot and do nothing here
using Object = std::variant<PenObject, BrushObject, FontObject, OtherObject>;

// Everything a save record stores and a restore record brings back. Pen, brush and font are held
// as copies, not slot numbers. The object slots and the palette stand outside it and are therefore
// not rolled back.
struct DcState {
  int mapMode = kMmText;
  double winOrgX = 0, winOrgY = 0, winExtX = 1, winExtY = 1;
  double vpOrgX = 0, vpOrgY = 0, vpExtX = 1, vpExtY = 1;
  PenObject pen;
  BrushObject brush;
  FontObject font;
  bool hasFont = false;
  Colour textColour = 0;
  Colour bkColour = 0xFFFFFF;
  bool opaque = true;
  DrawMode mode = DrawMode::Copy;
  unsigned textAlign = 0;
  Point position;  // logical
  Rect clip;       // device, valid when hasClip
  bool hasClip = false;
};

}  // namespace

// Plays one metafile's records onto a canvas.
class MetafilePlayer {
 public:
  MetafilePlayer(const Metafile& file, Canvas& canvas, const Rect* target)
      : m_file(file), m_canvas(canvas), m_scaled(target != nullptr) {
    // The header's object count fixes the number of slots; the table does not grow during
    // playback.
    m_objects.resize(size_t(std::max(0, file.m_objectCount)));
    m_baseClip = canvas.clip();
    m_hadClip = clipSet(canvas);
    if (target) {
      Rect frame = file.m_frame;
      // Without a usable frame the target's own size stands in, which gives one logical unit per
      // pixel.
      if (frame.isEmpty()) frame = Rect::fromSize(0, 0, target->width(), target->height());
      // A free mode lets the file's own window extents take effect. With a frame 1000 wide from 0
      // and a target 200 wide from 100, logical x 500 lands at 500 * 200 / 1000 + 100 = 200.
      m_dc.mapMode = kMmAnisotropic;
      m_dc.winOrgX = frame.left;
      m_dc.winOrgY = frame.top;
      m_dc.winExtX = frame.width();
      m_dc.winExtY = frame.height();
      m_dc.vpOrgX = target->left;
      m_dc.vpOrgY = target->top;
      m_dc.vpExtX = target->width();
      m_dc.vpExtY = target->height();
    }
  }

  void run() {
    // The canvas is left as it was found.
    const Colour fg = m_canvas.foreground(), bg = m_canvas.background();
    const int style = m_canvas.penStyle(), width = m_canvas.penWidth();
    const DrawMode mode = m_canvas.drawMode();
    const TextBackground textBg = m_canvas.textBackground();
    const Font font = m_canvas.font();
    const Point position = m_canvas.position();
    for (const Metafile::Record& r : m_file.m_records) {
      // The parameter readers below work on this record, so it has to be set before the record is
      // played.
      m_rec = &r;
      if (r.function == kEof) break;
      play(r.function);
    }
    m_canvas.setForeground(fg);
    m_canvas.setBackground(bg);
    m_canvas.setPenStyle(style);
    m_canvas.setPenWidth(width);
    m_canvas.setDrawMode(mode);
    m_canvas.setTextBackground(textBg);
    m_canvas.setFont(font);
    m_canvas.moveTo(position.x, position.y);
    restoreClip();
  }

 private:
  static bool clipSet(const Canvas& c) { return c.hasClip(); }

  // Parameter word i of the current record (0 when the record is shorter).
  int16_t s(size_t i) const {
    // Reading zero past the end lets most handlers use fixed word positions without checking the
    // record's length first.
    if (i >= m_rec->words) return 0;
    return static_cast<int16_t>(u16At(m_file.m_bytes, m_rec->params + 2 * i));
  }
  uint16_t w(size_t i) const { return static_cast<uint16_t>(s(i)); }
  // The low word comes first, as in all 32-bit values of the file.
  uint32_t dw(size_t i) const { return uint32_t(w(i)) | (uint32_t(w(i + 1)) << 16); }
  // A colour uses the low three bytes; the fourth is cut off.
  Colour colourAt(size_t i) const { return dw(i) & 0xFFFFFF; }
  size_t words() const { return m_rec->words; }
  std::string_view bytesFrom(size_t word) const {
    // Gives the rest of the record as raw bytes, for strings, bitmaps and byte-sized fields. The
    // view points into the metafile's own bytes.
    if (word >= m_rec->words) return {};
    return std::string_view(m_file.m_bytes)
        .substr(m_rec->params + 2 * word, 2 * (m_rec->words - word));
  }

  // Logical to canvas coordinates.
  double scaleX() const { return m_dc.winExtX == 0 ? 1 : m_dc.vpExtX / m_dc.winExtX; }
  double scaleY() const { return m_dc.winExtY == 0 ? 1 : m_dc.vpExtY / m_dc.winExtY; }
  std::pair<double, double> scales() const {
    // A scaled playback keeps the frame's mapping whatever mode the file chooses.
    if (m_scaled) return {scaleX(), scaleY()};
    // Both axes take the smaller of the two scales, so shapes keep their proportions, while each
    // axis keeps its own sign: scales of 2 and -0.5 become 0.5 and -0.5.
    if (m_dc.mapMode == kMmIsotropic) {
      double sx = scaleX(), sy = scaleY();
      double m = std::min(std::abs(sx), std::abs(sy));
      return {sx < 0 ? -m : m, sy < 0 ? -m : m};
    }
    return {scaleX(), scaleY()};
  }

  // Text mode and the physical modes fix both extents; the free modes keep whatever extents
  // are current, so a file that switches from text mode to a free mode starts at one pixel
  // per unit.
  void setMapMode(int mode) {
    // An unknown mode leaves the current one in force.
    if (mode < kMmText || mode > kMmAnisotropic) return;
    m_dc.mapMode = mode;
    // In a scaled playback the mode is still recorded, because later extent records are accepted
    // or refused by it, but the extents stay those of the frame.
    if (takesExtents(mode) || m_scaled) return;
    double units = unitsPerInch(mode);
    // In the hundredth-millimetre mode the extents become 2540 units to 96 pixels, so a line of
    // 2540 units is 96 pixels long.
    m_dc.winExtX = m_dc.winExtY = units > 0 ? units : 1;
    m_dc.vpExtX = units > 0 ? kPixelsPerInch : 1;
    // In the physical modes y grows upwards.
    m_dc.vpExtY = units > 0 ? -kPixelsPerInch : 1;
  }
  static int toInt(double v) {
    // Halves round upwards, so 2.5 gives 3 and -2.5 gives -2. The clamp comes before the cast
    // because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(std::floor(v + 0.5), -double(kFar), double(kFar)));
  }
  // Positions are taken relative to the window origin, scaled, then moved to the viewport origin.
  // Lengths, in dx and dy, use the scale alone and drop its sign.
  int x(double lx) const { return toInt((lx - m_dc.winOrgX) * scales().first + m_dc.vpOrgX); }
  int y(double ly) const { return toInt((ly - m_dc.winOrgY) * scales().second + m_dc.vpOrgY); }
  int dx(double l) const { return toInt(std::abs(l * scales().first)); }
  int dy(double l) const { return toInt(std::abs(l * scales().second)); }

  // The lowest free slot is taken, because the file refers to objects by the number this rule
  // gives them: after slot 1 is deleted, the next object created becomes number 1 again.
  int newObjectSlot() {
    for (size_t i = 0; i < m_objects.size(); ++i)
      if (!m_objects[i]) return static_cast<int>(i);
    return -1;
  }
  void create(Object object) {
    // When all slots are taken the object is dropped.
    int slot = newObjectSlot();
    if (slot >= 0) m_objects[size_t(slot)] = std::move(object);
  }

  void applyPen() {
    const PenObject& p = m_dc.pen;
    m_canvas.setPenStyle(p.style);
    // Width 0 is passed on as 0, while any other width stays at least one pixel: a pen of width 1
    // at scale 0.1 would otherwise round to 0.
    m_canvas.setPenWidth(p.width == 0 ? 0 : std::clamp(dx(p.width), 1, kMaxPenWidth));
    m_canvas.setForeground(p.colour);
    m_canvas.setBackground(m_dc.bkColour);
    m_canvas.setTextBackground(m_dc.opaque ? TextBackground::Opaque : TextBackground::Transparent);
    m_canvas.setDrawMode(m_dc.mode);
  }

  // A filled figure: the brush first without a pen, then the outline with the pen, because the
  // canvas fills in its pen colour.
  template <typename Shape>
  void figure(Shape shape) {
    // A hollow brush skips the fill and leaves just the outline. The flag handed to the shape
    // tells it which pass is running, so that box shapes can widen the fill.
    if (!m_dc.brush.hollow) {
      m_canvas.setPenStyle(int(PenStyle::Null));
      m_canvas.setForeground(m_dc.brush.colour);
      m_canvas.setDrawMode(m_dc.mode);
      shape(Fill::Solid, true);
    }
    applyPen();
    shape(Fill::None, false);
  }

  // A box record (left, top, right, bottom in canvas coordinates); the right and bottom edges
  // grow by one for the pixel a null-pen fill leaves out.
  void rectangle() {
    // Box parameters are stored in reverse: bottom, right, top, left.
    const int l = x(s(3)), t = y(s(2)), r = x(s(1)), b = y(s(0));
    figure([&](Fill fill, bool noPen) {
      m_canvas.rectangle(l, t, r + (noPen ? 1 : 0), b + (noPen ? 1 : 0), fill);
    });
  }

  void ellipse() {
    const int l = x(s(3)), t = y(s(2)), r = x(s(1)), b = y(s(0));
    figure([&](Fill fill, bool noPen) {
      m_canvas.ellipse(l, t, r + (noPen ? 1 : 0), b + (noPen ? 1 : 0), fill);
    });
  }

  // Points along the ellipse of the box from the ray through (x1, y1) counter-clockwise to the
  // ray through (x2, y2), in canvas coordinates.
  std::vector<Point> arcPoints(int l, int t, int r, int b, int x1, int y1, int x2, int y2) const {
    std::vector<Point> pts;
    // Half the box's width and height are the radii. They are held at 0.5 or more because the
    // angles below divide by them.
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double rx = std::max(0.5, std::abs(r - l) / 2.0),
                 ry = std::max(0.5, std::abs(b - t) / 2.0);
    // Dividing each offset by its radius turns the ray into the angle parameter of the ellipse, so
    // the arc starts where the ray crosses it. The y offset is negated because canvas y grows
    // downwards while the angles run counter-clockwise.
    const double a1 = std::atan2(-(y1 - cy) / ry, (x1 - cx) / rx);
    // A span of zero or less gains a full turn, so two equal rays draw the whole ellipse.
    double span = std::atan2(-(y2 - cy) / ry, (x2 - cx) / rx) - a1;
    while (span <= 0) span += 2 * M_PI;
    // About one step for every two pixels of arc: a quarter turn at radius 100 gives 1.571 * 100 /
    // 2, that is 78 steps. The limits keep tiny arcs from collapsing and huge ones from producing
    // endless points.
    const int steps = std::clamp(static_cast<int>(span * std::max(rx, ry) / 2), 4, 720);
    for (int i = 0; i <= steps; ++i) {
      const double a = a1 + span * i / steps;
      pts.push_back({toInt(cx + rx * std::cos(a)), toInt(cy - ry * std::sin(a))});
    }
    return pts;
  }

  void arcLike(uint16_t function) {
    // Words 4 to 7 hold the box and words 0 to 3 the two ray points, again in reverse order with y
    // before x.
    const int l = x(s(7)), t = y(s(6)), r = x(s(5)), b = y(s(4));
    const int x1 = x(s(3)), y1 = y(s(2)), x2 = x(s(1)), y2 = y(s(0));
    if (function == kPie) {
      figure([&](Fill fill, bool noPen) {
        m_canvas.pie(l, t, r + (noPen ? 1 : 0), b + (noPen ? 1 : 0), x1, y1, x2, y2, fill);
      });
      return;
    }
    // An arc is an open line and has no fill. A chord uses the same points as a polygon, whose
    // closing side is the chord itself.
    std::vector<Point> pts = arcPoints(l, t, r, b, x1, y1, x2, y2);
    if (function == kArc) {
      applyPen();
      m_canvas.polyline(pts);
      return;
    }
    figure([&](Fill fill, bool) { m_canvas.polygon(pts, fill); });
  }

  void roundRect() {
    const int l = x(s(5)), t = y(s(4)), r = x(s(3)) - 1, b = y(s(2)) - 1;
    // A corner ellipse may not be larger than the box; at the limit the two corners of a side meet
    // in its middle.
    const int ew = std::min(dx(s(1)), std::abs(r - l)), eh = std::min(dy(s(0)), std::abs(b - t));
    std::vector<Point> pts;
    // Each corner adds nine points over a quarter turn. The four calls must go round the box in
    // one direction, here top right, top left, bottom left, bottom right, because the polygon's
    // straight sides are the joins between them.
    auto corner = [&](double cx, double cy, double from) {
      for (int i = 0; i <= 8; ++i) {
        const double a = from + M_PI / 2 * i / 8;
        pts.push_back({toInt(cx + ew / 2.0 * std::cos(a)), toInt(cy - eh / 2.0 * std::sin(a))});
      }
    };
    corner(r - ew / 2.0, t + eh / 2.0, 0);
    corner(l + ew / 2.0, t + eh / 2.0, M_PI / 2);
    corner(l + ew / 2.0, b - eh / 2.0, M_PI);
    corner(r - ew / 2.0, b - eh / 2.0, 3 * M_PI / 2);
    figure([&](Fill fill, bool) { m_canvas.polygon(pts, fill); });
  }

  std::vector<Point> points(size_t firstWord, size_t count) const {
    std::vector<Point> pts;
    // The count from the file is cut to the pairs that the record really holds: with 9 words, a
    // first word of 1 and a count of 10, four points are read. The inner min keeps the unsigned
    // subtraction from wrapping.
    count = std::min(count, (words() - std::min(words(), firstWord)) / 2);
    pts.reserve(count);
    for (size_t i = 0; i < count; ++i)
      pts.push_back({x(s(firstWord + 2 * i)), y(s(firstWord + 2 * i + 1))});
    return pts;
  }

  void text(int lx, int ly, std::string_view str, const Rect* box, unsigned options) {
    FontDescription d = m_dc.font.description;
    if (m_dc.hasFont) {
      // The sign of the height is kept, since a logical font uses a negative height for the
      // character height and a positive one for the cell height. A negative height does not shrink
      // to 0, which would ask for a default size.
      d.height = d.height < 0 ? -std::max(1, dy(d.height)) : dy(d.height);
      d.width = dx(d.width);
    }
    Font font = m_dc.hasFont ? Font::create(d) : Font::system();
    m_canvas.setFont(font);
    m_canvas.setForeground(m_dc.textColour);
    m_canvas.setBackground(m_dc.bkColour);
    // Option bit 2 fills the box with the background colour, and bit 4 clips the text to it.
    const bool opaqueBox = box && (options & 0x0002);
    const bool clipped = box && (options & 0x0004);
    if (opaqueBox) m_canvas.fillRect(*box, m_dc.bkColour);
    // After the box has been filled the text goes on transparently, as a second background could
    // spill over the edges of the box.
    m_canvas.setTextBackground(m_dc.opaque && !opaqueBox ? TextBackground::Opaque
                                                         : TextBackground::Transparent);
    // With alignment bit 1 the text starts at the current position and the record's own
    // coordinates are ignored.
    const bool updateCp = m_dc.textAlign & 1;
    int px = updateCp ? x(m_dc.position.x) : x(lx);
    int py = updateCp ? y(m_dc.position.y) : y(ly);
    const int width = font.textWidth(str);
    switch (m_dc.textAlign & 6) {
      case 6: px -= width / 2; break;  // centred
      case 2: px -= width; break;      // right
      default: break;
    }
    // The canvas places text by its top edge, so the other alignments move it up: with an ascent
    // of 12, a baseline at 100 puts the top at 88.
    switch (m_dc.textAlign & 24) {
      case 24: py -= font.metrics().ascent; break;  // baseline
      case 8: py -= font.metrics().height; break;   // bottom
      default: break;
    }
    Rect savedClip = m_canvas.clip();
    const bool hadClip = clipSet(m_canvas);
    if (clipped) {
      // Clips are kept in device coordinates, while the box is in canvas coordinates; the canvas
      // origin is the difference.
      const Point o = m_canvas.origin();
      Rect dev = box->translated(o.x, o.y);
      m_canvas.setClip(hadClip ? dev.intersected(savedClip) : dev);
    }
    m_canvas.textOut(px, py, str);
    if (clipped) {
      if (hadClip)
        m_canvas.setClip(savedClip);
      else
        m_canvas.clearClip();
    }
    // Left-aligned text moves the current position past itself, so the next text continues there.
    // The width is in pixels and has to be turned back into logical units: 50 pixels at a scale of
    // 0.5 are 100 units.
    if (updateCp && (m_dc.textAlign & 6) == 0) {
      const double sx = scales().first;
      if (sx != 0) m_dc.position.x += static_cast<int>(width / sx);
    }
  }

  // A packed bitmap drawn into a destination; source coordinates count from the bottom row for
  // bottom-up bitmaps.
  void dib(std::string_view packed, bool paletteColours, int srcX, int srcY, int srcW, int srcH,
           int dstX, int dstY, int dstW, int dstH, bool wholeSource) {
    DecodedPicture pic = decodePackedDib(
        packed, paletteColours ? DibColours::PaletteIndices : DibColours::Rgb, &m_palette);
    // A bitmap that cannot be decoded draws nothing, and playback goes on with the next record.
    if (!pic) return;
    const PixelImage& image = pic.image;
    // A negative height in the bitmap header marks rows stored from the top. The 32-bit height
    // field at byte 8 belongs to headers of 40 bytes and more; the older 12-byte header keeps its
    // sizes elsewhere.
    bool topDown =
        packed.size() >= 12 && uint8_t(packed[0]) >= 40 &&
        static_cast<int32_t>(uint32_t(uint8_t(packed[8])) | (uint32_t(uint8_t(packed[9])) << 8) |
                             (uint32_t(uint8_t(packed[10])) << 16) |
                             (uint32_t(uint8_t(packed[11])) << 24)) < 0;
    Rect src = image.rect();
    if (!wholeSource) {
      // For a bottom-up image the source row is turned round: in a height of 100, 20 rows from row
      // 10 start at 100 - 10 - 20 = 70 from the top.
      const int top = topDown ? srcY : image.height() - srcY - srcH;
      src = Rect::fromSize(srcX, top, srcW, srcH);
    }
    // Both corners are mapped and the size is their difference, so bitmaps that adjoin in logical
    // units also adjoin in pixels. A mapping that flips an axis makes that size negative.
    const int l = x(dstX), t = y(dstY), r = x(double(dstX) + dstW), b = y(double(dstY) + dstH);
    m_canvas.drawPicturePart(image, src, l, t, r - l, b - t);
  }

  void patBlt() {
    const uint32_t rop = dw(0);
    const int l = x(s(5)), t = y(s(4)), r = x(double(s(5)) + s(3)), b = y(double(s(4)) + s(2));
    // The corners are sorted because a flipped axis or a negative size puts them in the wrong
    // order.
    Rect area{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    switch (rop) {
      case 0x00000042: m_canvas.fillRect(area, 0x000000); break;  // black
      case 0x00FF0062: m_canvas.fillRect(area, 0xFFFFFF); break;  // white
      case 0x00550009:                                            // invert the screen
      case 0x005A0049: {                                          // XOR the brush
        m_canvas.setPenStyle(int(PenStyle::Null));
        m_canvas.setForeground(m_dc.brush.colour);
        m_canvas.setDrawMode(rop == 0x00550009 ? DrawMode::Invert : DrawMode::Xor);
        // The extra pixel on the right and bottom makes up for the one that a fill without a pen
        // leaves out.
        m_canvas.rectangle(area.left, area.top, area.right + 1, area.bottom + 1, Fill::Solid);
        break;
      }
      default:
        // Any other raster operation is drawn as a plain fill with the brush, and a hollow brush
        // leaves the area untouched.
        if (!m_dc.brush.hollow) m_canvas.fillRect(area, m_dc.brush.colour);
        break;
    }
  }

  void intersectClip() {
    const int l = x(s(3)), t = y(s(2)), r = x(s(1)), b = y(s(0));
    const Point o = m_canvas.origin();
    Rect dev =
        Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}.translated(o.x, o.y);
    // The first clip record starts from the clip the canvas had at the beginning, or else from the
    // whole target; later ones narrow the clip already made. The result is stored in device
    // coordinates, so later mapping changes do not move it.
    Rect current = m_dc.hasClip ? m_dc.clip : (m_hadClip ? m_baseClip : m_canvas.target().rect());
    m_dc.clip = dev.intersected(current);
    m_dc.hasClip = true;
    m_canvas.setClip(m_dc.clip);
  }

  void restoreClip() {
    // The order of choice is the clip made by the file, then the one the canvas came with, then
    // none.
    if (m_dc.hasClip) {
      m_canvas.setClip(m_dc.clip);
    } else if (m_hadClip) {
      m_canvas.setClip(m_baseClip);
    } else {
      m_canvas.clearClip();
    }
  }

  void play(uint16_t function) {
    switch (function) {
      case kSaveDc:
        // The depth is limited so that a file full of save records cannot grow the stack without
        // end; saves beyond the limit are dropped.
        if (m_saved.size() < 256) m_saved.push_back(m_dc);
        break;
      case kRestoreDc: restoreDc(); break;
      // Mode 1 is transparent; every other value counts as opaque.
      case kSetBkMode: m_dc.opaque = s(0) != 1; break;
      case kSetMapMode: setMapMode(s(0)); break;
      case kSetRop2:
        // Value 7 is XOR with the pen and 6 inverts what is there; all other raster modes are
        // drawn as a plain copy.
        m_dc.mode = s(0) == 7 ? DrawMode::Xor : s(0) == 6 ? DrawMode::Invert : DrawMode::Copy;
        break;
      case kSetTextAlign: m_dc.textAlign = w(0); break;
      case kSetBkColor: m_dc.bkColour = colourAt(0); break;
      case kSetTextColor: m_dc.textColour = colourAt(0); break;
      case kSetWindowOrg:
      case kSetWindowExt:
      case kOffsetWindowOrg:
      case kScaleWindowExt: windowMapping(function); break;
      case kSetViewportOrg:
      case kSetViewportExt:
      case kOffsetViewportOrg:
      case kScaleViewportExt:
        // A picture scaled into a rectangle keeps the viewport the caller set.
        if (!m_scaled) viewportMapping(function);
        break;
      // The record stores y before x, as most records here do.
      case kMoveTo: m_dc.position = {s(1), s(0)}; break;
      case kLineTo: lineTo(); break;
      // The low four bits of the style word are kept. Word 1 is the width and word 2 the unused y
      // half of that pair, so the colour starts at word 3.
      case kCreatePenIndirect: create(PenObject{w(0) & 0x0F, s(1), colourAt(3)}); break;
      case kCreateBrushIndirect: create(BrushObject{w(0) == 1, colourAt(1)}); break;
      case kDibCreatePatternBrush:
      case kCreatePatternBrush:
        // Patterns are shown as an even grey, which keeps the figure visible.
        create(BrushObject{false, 0xC0C0C0});
        break;
      case kCreateFontIndirect: createFont(); break;
      case kCreatePalette: createPalette(); break;
      case kCreateRegion: create(OtherObject{}); break;
      case kSelectObject: selectObject(); break;
      case kDeleteObject:
        // The slot becomes free for the next object created. A deleted object that is still
        // selected goes on drawing, because the state holds a copy of it.
        if (size_t index = w(0); index < m_objects.size()) m_objects[index].reset();
        break;
      case kRectangle: rectangle(); break;
      case kEllipse: ellipse(); break;
      case kRoundRect: roundRect(); break;
      case kArc:
      case kPie:
      case kChord: arcLike(function); break;
      case kPolygon:
      case kPolyline: poly(function); break;
      case kPolyPolygon: polyPolygon(); break;
      case kSetPixel: m_canvas.setPixel(x(s(3)), y(s(2)), colourAt(0)); break;
      case kTextOut: textOut(); break;
      case kExtTextOut: extTextOut(); break;
      case kPatBlt: patBlt(); break;
      case kIntersectClipRect: intersectClip(); break;
      case kStretchDib:
      case kDibStretchBlt:
      case kDibBitBlt:
      case kSetDibToDev: dibRecord(function); break;
      default: break;  // records without a visible effect here
    }
  }

  void restoreDc() {
    int n = s(0);
    // The count is relative and negative: -1 is the latest saved state. With three states saved,
    // -2 brings back the second and leaves one on the stack.
    if (n >= 0 || m_saved.empty()) return;
    size_t count = std::min<size_t>(size_t(-n), m_saved.size());
    m_dc = m_saved[m_saved.size() - count];
    m_saved.resize(m_saved.size() - count);
    // The clip lives on the canvas and must be set again here, while pens and colours are set anew
    // before something is drawn with them.
    restoreClip();
  }

  void windowMapping(uint16_t function) {
    switch (function) {
      case kSetWindowOrg:
        m_dc.winOrgX = s(1);
        m_dc.winOrgY = s(0);
        break;
      case kSetWindowExt:
        // A zero extent would make the scale meaningless, so the record is ignored and the old
        // extents stay.
        if (takesExtents(m_dc.mapMode) && s(0) != 0 && s(1) != 0) {
          m_dc.winExtX = s(1);
          m_dc.winExtY = s(0);
        }
        break;
      case kOffsetWindowOrg:
        m_dc.winOrgX += s(1);
        m_dc.winOrgY += s(0);
        break;
      case kScaleWindowExt:
        // The words are the y divisor, y factor, x divisor and x factor: an x extent of 1000 with
        // factor 3 and divisor 2 becomes 1500.
        if (takesExtents(m_dc.mapMode) && s(2) != 0 && s(0) != 0 && s(3) != 0 && s(1) != 0) {
          m_dc.winExtX = m_dc.winExtX * s(3) / s(2);
          m_dc.winExtY = m_dc.winExtY * s(1) / s(0);
        }
        break;
      default: break;
    }
  }

  void viewportMapping(uint16_t function) {
    // Mirrors windowMapping for the viewport side. A scaled playback does not come here, so the
    // target's origin and size stay fixed.
    switch (function) {
      case kSetViewportOrg:
        m_dc.vpOrgX = s(1);
        m_dc.vpOrgY = s(0);
        break;
      case kSetViewportExt:
        if (takesExtents(m_dc.mapMode) && s(0) != 0 && s(1) != 0) {
          m_dc.vpExtX = s(1);
          m_dc.vpExtY = s(0);
        }
        break;
      case kOffsetViewportOrg:
        m_dc.vpOrgX += s(1);
        m_dc.vpOrgY += s(0);
        break;
      case kScaleViewportExt:
        if (takesExtents(m_dc.mapMode) && s(2) != 0 && s(0) != 0 && s(3) != 0 && s(1) != 0) {
          m_dc.vpExtX = m_dc.vpExtX * s(3) / s(2);
          m_dc.vpExtY = m_dc.vpExtY * s(1) / s(0);
        }
        break;
      default: break;
    }
  }

  void lineTo() {
    applyPen();
    // The start is mapped from the logical position each time, so a mapping change between two
    // line records applies to both ends of the next line.
    m_canvas.moveTo(x(m_dc.position.x), y(m_dc.position.y));
    m_canvas.lineTo(x(s(1)), y(s(0)));
    m_dc.position = {s(1), s(0)};
  }

  void createFont() {
    FontObject f;
    f.description.height = s(0);
    f.description.width = s(1);
    f.description.weight = s(4);
    // Five words come first: height, width, two for angles, which are not used, and weight. From
    // there on the fields are single bytes, with the face name at byte 8, up to 32 characters or
    // the first zero.
    std::string_view rest = bytesFrom(5);
    auto byteAt = [&](size_t i) { return i < rest.size() ? uint8_t(rest[i]) : uint8_t(0); };
    f.description.italic = byteAt(0) != 0;
    f.description.underline = byteAt(1) != 0;
    f.description.strikeOut = byteAt(2) != 0;
    std::string face;
    for (size_t i = 8; i < rest.size() && i < 8 + 32 && rest[i] != '\0'; ++i) face += rest[i];
    f.description.face = face;
    create(f);
  }

  void createPalette() {
    std::string_view rest = bytesFrom(0);
    // Two bytes of version come first, then the count, then four bytes per entry of which the
    // first three are red, green and blue.
    const size_t count = rest.size() >= 4 ? size_t(uint8_t(rest[2]) | (uint8_t(rest[3]) << 8)) : 0;
    for (size_t i = 0; i < count && 4 + 4 * i + 3 < rest.size() && i < 256; ++i) {
      // The entries go straight into the player's single palette when the palette is created,
      // without waiting for a select record; bitmaps with palette indices are decoded through it.
      m_palette.set(int(i), {uint8_t(rest[4 + 4 * i]), uint8_t(rest[5 + 4 * i]),
                             uint8_t(rest[6 + 4 * i]), 0});
    }
    create(OtherObject{});
  }

  void selectObject() {
    const size_t index = w(0);
    // A number outside the table or an empty slot leaves the current selection as it is.
    if (index >= m_objects.size() || !m_objects[index]) return;
    const Object& o = *m_objects[index];
    if (auto* pen = std::get_if<PenObject>(&o)) m_dc.pen = *pen;
    if (auto* brush = std::get_if<BrushObject>(&o)) m_dc.brush = *brush;
    if (auto* font = std::get_if<FontObject>(&o)) {
      m_dc.font = *font;
      m_dc.hasFont = true;
    }
  }

  void poly(uint16_t function) {
    // Word 0 is the number of points. Unlike single positions, the points of a list are stored
    // with x first.
    std::vector<Point> pts = points(1, w(0));
    if (function == kPolyline) {
      applyPen();
      m_canvas.polyline(pts);
    } else {
      figure([&](Fill fill, bool) { m_canvas.polygon(pts, fill); });
    }
  }

  void polyPolygon() {
    const size_t n = w(0);
    if (n == 0 || 1 + n > words()) return;
    // The counts come first and the points of all polygons follow: with counts 4 and 3 the points
    // start at word 3, and those of the second polygon at 3 + 2 * 4 = 11.
    size_t at = 1 + n;
    for (size_t i = 0; i < n && at < words(); ++i) {
      const size_t count = w(1 + i);
      std::vector<Point> pts = points(at, count);
      figure([&](Fill fill, bool) { m_canvas.polygon(pts, fill); });
      at += 2 * count;
    }
  }

  void textOut() {
    const size_t count = w(0);
    // The string is padded to whole words, with the position after it: 5 characters fill words 1
    // to 3, then y is word 4 and x is word 5. A record too short for that draws nothing.
    const size_t strWords = (count + 1) / 2;
    if (1 + strWords + 2 > words()) return;
    std::string_view str = bytesFrom(1).substr(0, count);
    text(s(1 + strWords + 1), s(1 + strWords), str, nullptr, 0);
  }

  void extTextOut() {
    const int ty = s(0), tx = s(1);
    const size_t count = w(2);
    const unsigned options = w(3);
    size_t at = 4;
    Rect box;
    // The box is present when either option bit asks for it, and it moves the string from word 4
    // to word 8.
    const bool hasBox = options & 0x0006;
    if (hasBox) {
      const int l = x(s(4)), t = y(s(5)), r = x(s(6)), b = y(s(7));
      box = {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
      at = 8;
    }
    // The cut to the count drops the padding byte and whatever follows the string in the record.
    std::string_view str = bytesFrom(at).substr(0, count);
    text(tx, ty, str, hasBox ? &box : nullptr, options);
  }

  // The four bitmap records differ only in where their parameters stand.
  void dibRecord(uint16_t function) {
    // A record that ends before its bitmap is skipped. A usage word of 1 means that the colour
    // table holds palette indices; the two records without such a word are read as RGB. The raster
    // operation is not looked at.
    switch (function) {
      case kStretchDib:
        // rop, usage, srcH, srcW, ySrc, xSrc, dstH, dstW, yDst, xDst, bitmap
        if (words() <= 11) return;
        dib(bytesFrom(11), w(2) == 1, s(6), s(5), s(4), s(3), s(10), s(9), s(8), s(7), false);
        break;
      case kDibStretchBlt:
        // rop, srcH, srcW, ySrc, xSrc, dstH, dstW, yDst, xDst, bitmap
        if (words() <= 10) return;
        dib(bytesFrom(10), false, s(5), s(4), s(3), s(2), s(9), s(8), s(7), s(6), false);
        break;
      case kDibBitBlt:
        // rop, ySrc, xSrc, h, w, yDst, xDst, bitmap
        if (words() <= 8) return;
        // One width and height serve both source and destination, as this copy does not stretch by
        // itself; the mapping may still scale the result.
        dib(bytesFrom(8), false, s(3), s(2), s(5), s(4), s(7), s(6), s(5), s(4), false);
        break;
      case kSetDibToDev:
        // usage, scans, startScan, ySrc, xSrc, h, w, yDst, xDst, bitmap
        if (words() <= 9) return;
        dib(bytesFrom(9), w(0) == 1, s(4), s(3), s(6), s(5), s(8), s(7), s(6), s(5), false);
        break;
      default: break;
    }
  }

  // The player holds references, so the metafile and the canvas must outlive it.
  const Metafile& m_file;
  Canvas& m_canvas;
  bool m_scaled;
  const Metafile::Record* m_rec = nullptr;
  DcState m_dc;
  std::vector<DcState> m_saved;
  // An empty optional is a free slot; the index is the object number used in the file.
  std::vector<std::optional<Object>> m_objects;
  LogicalPalette m_palette;
  Rect m_baseClip;
  bool m_hadClip = false;
};

const char* metafileErrorName(MetafileError error) {
  switch (error) {
    case MetafileError::None: return "ok";
    case MetafileError::CannotRead: return "cannot read the file";
    case MetafileError::NotMetafile: return "not a metafile";
    case MetafileError::Truncated: return "truncated";
    case MetafileError::BadRecord: return "bad record";
  }
  return "?";
}

Metafile Metafile::parse(std::string_view bytes) {
  Metafile m;
  // The records keep offsets into this copy, so the caller's bytes are not needed after parsing
  // and the offsets stay good when the metafile is copied or moved.
  m.m_bytes.assign(bytes);
  const std::string& b = m.m_bytes;
  size_t pos = 0;
  // The placeable header is optional and stands before the ordinary one. It gives the picture's
  // frame, whose corners are sorted here because they may come in either order.
  if (b.size() >= 4 && u32At(b, 0) == kPlaceableKey) {
    if (b.size() < kPlaceableSize) {
      m.m_error = MetafileError::Truncated;
      return m;
    }
    m.m_placeable = true;
    const int l = int16_t(u16At(b, 6)), t = int16_t(u16At(b, 8));
    const int r = int16_t(u16At(b, 10)), bo = int16_t(u16At(b, 12));
    m.m_frame = {std::min(l, r), std::min(t, bo), std::max(l, r), std::max(t, bo)};
    m.m_unitsPerInch = u16At(b, 14);
    pos = kPlaceableSize;
  }
  // A file this short counts as truncated when a placeable header was found and at least four
  // bytes follow it; otherwise nothing shows that it is a metafile at all.
  if (b.size() < pos + kHeaderSize) {
    m.m_error = b.size() < pos + 4 ? MetafileError::NotMetafile : MetafileError::Truncated;
    if (!m.m_placeable && b.size() < pos + kHeaderSize) m.m_error = MetafileError::NotMetafile;
    return m;
  }
  const uint16_t type = u16At(b, pos);
  const uint16_t headerWords = u16At(b, pos + 2);
  const uint16_t version = u16At(b, pos + 4);
  // The header has to state its own length as 9 words, which are the 18 bytes skipped below.
  if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300)) {
    m.m_error = MetafileError::NotMetafile;
    return m;
  }
  m.m_objectCount = u16At(b, pos + 10);
  pos += kHeaderSize;
  bool sawWindowOrg = false, sawWindowExt = false;
  // The frame is looked for as a scaled playback sees the file: in a free mode until the file
  // sets another one, in which a window extent does not count.
  int mode = kMmAnisotropic;
  Rect frame;
  while (pos < b.size()) {
    // Each record begins with four bytes of size and two of function number.
    if (b.size() - pos < 6) {
      m.m_error = MetafileError::Truncated;
      return m;
    }
    // The size counts 16-bit words and includes the three words of this prefix, so a value below 3
    // is impossible and a value of 0 would keep the loop on the same spot.
    const uint32_t size = u32At(b, pos);
    const uint16_t function = u16At(b, pos + 4);
    if (size < 3) {
      m.m_error = MetafileError::BadRecord;
      return m;
    }
    // The product is taken in 64 bits: a size of 0x80000000 would wrap to 0 in 32 bits and pass
    // the test.
    if (uint64_t{size} * 2 > b.size() - pos) {
      m.m_error = MetafileError::Truncated;
      return m;
    }
    m.m_records.push_back({function, pos + 6, size_t(size) - 3});
    // The first origin and the first accepted extent define the frame; later ones are left to
    // playback.
    if (function == kSetWindowOrg && !sawWindowOrg && size >= 5) {
      sawWindowOrg = true;
      frame.left = int16_t(u16At(b, pos + 8));
      frame.top = int16_t(u16At(b, pos + 6));
    }
    if (function == kSetMapMode && size >= 4) mode = int16_t(u16At(b, pos + 6));
    if (function == kSetWindowExt && !sawWindowExt && size >= 5 && takesExtents(mode)) {
      sawWindowExt = true;
      // Until the loop is done, right and bottom hold the width and height of the extent, not
      // edges.
      frame.right = int16_t(u16At(b, pos + 8));
      frame.bottom = int16_t(u16At(b, pos + 6));
    }
    pos += size_t(size) * 2;
    // Bytes after the end record are ignored. A file without one is accepted when its last record
    // ends exactly at the end of the data.
    if (function == kEof) break;
  }
  if (!m.m_placeable && sawWindowExt) {
    // The extent is added to the origin and the edges are sorted: origin (10, 20) with extent
    // (300, -200) gives left 10, right 310, top -180 and bottom 20. A placeable header's frame
    // takes precedence over this.
    m.m_frame = {frame.left, frame.top, frame.left + frame.right, frame.top + frame.bottom};
    if (m.m_frame.right < m.m_frame.left) std::swap(m.m_frame.left, m.m_frame.right);
    if (m.m_frame.bottom < m.m_frame.top) std::swap(m.m_frame.top, m.m_frame.bottom);
  }
  m.m_error = MetafileError::None;
  return m;
}

Metafile Metafile::load(std::string_view path) {
  Metafile failed;
  failed.m_error = MetafileError::CannotRead;
  std::optional<std::string> bytes = dosfs::readFile(path, dosfs::FileKind::Metafile);
  // A file that cannot be read keeps its own error, apart from those that parse reports about the
  // contents.
  if (!bytes) return failed;
  return parse(*bytes);
}

void Metafile::play(Canvas& canvas) const {
  if (!isValid()) return;
  MetafilePlayer(*this, canvas, nullptr).run();
}

void Metafile::playInto(Canvas& canvas, const Rect& target) const {
  // An empty target has no area to scale the frame into, so nothing is drawn.
  if (!isValid() || target.isEmpty()) return;
  MetafilePlayer(*this, canvas, &target).run();
}

}  // namespace mobi::platform
