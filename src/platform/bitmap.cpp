/*
 * Decodes bitmap files and packed bitmaps into pixel images, and draws picture files onto a
 * canvas. Both kinds meet in decode, which reads the header, checks where table and pixels lie,
 * builds a table of 256 colours and hands over to the run-length or the plain row decoder. Errors
 * travel inside DecodedPicture, whose image is set only on success. loadPicture puts a shared
 * cache in front of this and copies the picture's colours into the caller's logical palette on a
 * hit as well as on a miss.
 */
#include "platform/bitmap.h"

#include <QImage>
#include <algorithm>
#include <bit>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <system_error>

#include "common/dospath.h"
#include "platform/busy_cursor.h"
#include "platform/canvas.h"
#include "platform/canvas_qt.h"

namespace mobi::platform {

namespace {

constexpr size_t kFileHeaderSize = 14;
enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

// Bounds-checked little-endian reads; a read past the end gives nothing.
class Bytes {
 public:
  // Keeps only a pointer, so the buffer has to outlive this object.
  Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  size_t size() const { return m_size; }
  const uint8_t* data() const { return m_data; }
  // Subtracts instead of adding pos and n, so huge offsets from a file can't wrap round. The reads
  // below make no test of their own: has must be asked first.
  bool has(size_t pos, size_t n) const { return pos <= m_size && n <= m_size - pos; }
  uint8_t u8(size_t pos) const { return m_data[pos]; }
  uint16_t u16(size_t pos) const { return uint16_t(m_data[pos] | (m_data[pos + 1] << 8)); }
  uint32_t u32(size_t pos) const {
    return uint32_t(m_data[pos]) | (uint32_t(m_data[pos + 1]) << 8) |
           (uint32_t(m_data[pos + 2]) << 16) | (uint32_t(m_data[pos + 3]) << 24);
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
};

// What the header variants have in common once read; readHeader checks the values before the
// decoders use them.
struct Header {
  // The 12-byte header, which has unsigned 16-bit sizes, no compression field and colour entries
  // of three bytes.
  bool core = false;
  int64_t width = 0;
  int64_t height = 0;  // positive; topDown tells the row order
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = kRgb;
  uint32_t colourUsed = 0;
  uint32_t masks[3] = {0, 0, 0};
  size_t tablePos = 0;  // where the colour table starts
  size_t entrySize = 4;
};

// One colour channel of a 16- or 32-bit pixel.
struct Channel {
  // The mask 0x03E0 gives shift 5 and bits 5. An empty mask leaves both at 0, and value() then
  // gives 0 for that channel.
  int shift = 0;
  int bits = 0;
  explicit Channel(uint32_t mask) {
    if (mask == 0) return;
    shift = std::countr_zero(mask);
    bits = std::min(std::popcount(mask >> shift), 32 - shift);
  }
  uint32_t mask() const {
    return bits == 0 ? 0 : ((bits >= 32 ? 0xFFFFFFFFu : ((1u << bits) - 1)) << shift);
  }
  int value(uint32_t pixel) const {
    if (bits == 0) return 0;
    // Scales the channel to 0..255 with rounding: of 5 bits, 16 gives (16 * 255 + 15) / 31 = 132
    // and 31 gives 255. The sum is done in 64 bits because a wide channel times 255 would overflow
    // 32.
    uint64_t v = (pixel >> shift) & ((uint64_t{1} << bits) - 1);
    uint64_t max = (uint64_t{1} << bits) - 1;
    return static_cast<int>((v * 255 + max / 2) / max);
  }
};

// The header's first field is its own size, and that selects the layout. Once None is returned,
// the size is positive and allowed, and depth and compression fit together.
PictureError readHeader(const Bytes& b, size_t pos, Header& h) {
  if (!b.has(pos, 4)) return PictureError::Truncated;
  const uint32_t size = b.u32(pos);
  if (size == 12) {
    if (!b.has(pos, 12)) return PictureError::Truncated;
    h.core = true;
    h.width = b.u16(pos + 4);
    h.height = b.u16(pos + 6);
    h.bitCount = b.u16(pos + 10);
    h.entrySize = 3;
    h.tablePos = pos + 12;
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24)
      return PictureError::BadHeader;
  } else if (size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124) {
    if (!b.has(pos, size)) return PictureError::Truncated;
    h.width = static_cast<int32_t>(b.u32(pos + 4));
    const int32_t height = static_cast<int32_t>(b.u32(pos + 8));
    h.topDown = height < 0;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    h.height = height < 0 ? -int64_t{height} : height;
    h.bitCount = b.u16(pos + 14);
    h.compression = b.u32(pos + 16);
    h.colourUsed = b.u32(pos + 32);
    h.tablePos = pos + size;
    if (h.compression == kBitfields) {
      // Longer headers hold the masks themselves, at offset 40. After a 40-byte header they follow
      // as 12 extra bytes, so the colour table starts that much later.
      if (size >= 52) {
        for (int i = 0; i < 3; ++i) h.masks[i] = b.u32(pos + 40 + 4 * i);
      } else {
        if (!b.has(pos + size, 12)) return PictureError::Truncated;
        for (int i = 0; i < 3; ++i) h.masks[i] = b.u32(pos + size + 4 * i);
        h.tablePos += 12;
      }
    }
    switch (h.compression) {
      case kRgb:
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 &&
            h.bitCount != 24 && h.bitCount != 32)
          return PictureError::BadHeader;
        break;
      case kRle8:
        // Run-length rows are decoded bottom-up only, since decodeRle always creates its writer
        // that way.
        if (h.bitCount != 8 || h.topDown) return PictureError::BadHeader;
        break;
      case kRle4:
        if (h.bitCount != 4 || h.topDown) return PictureError::BadHeader;
        break;
      case kBitfields:
        if (h.bitCount != 16 && h.bitCount != 32) return PictureError::BadHeader;
        break;
      default: return PictureError::BadHeader;
    }
  } else {
    return PictureError::BadHeader;
  }
  if (h.width <= 0 || h.height <= 0) return PictureError::BadSize;
  if (!PixelImage::sizeAllowed(h.width, h.height)) return PictureError::TooLarge;
  // Without masks in the file, 16-bit pixels get five bits a channel and 32-bit pixels get eight,
  // so decodeRows can treat both cases alike.
  if (h.compression != kBitfields) {
    if (h.bitCount == 16) {
      h.masks[0] = 0x7C00;
      h.masks[1] = 0x03E0;
      h.masks[2] = 0x001F;
    } else if (h.bitCount == 32) {
      h.masks[0] = 0xFF0000;
      h.masks[1] = 0x00FF00;
      h.masks[2] = 0x0000FF;
    }
  }
  return PictureError::None;
}

// Entries of the colour table the pixels refer to.
size_t tableEntries(const Header& h) {
  // Deeper pixels hold their colour directly and refer to no table.
  if (h.bitCount > 8) return 0;
  const size_t full = size_t{1} << h.bitCount;
  if (h.core || h.colourUsed == 0) return full;
  // A count above what the depth can address is cut: 300 at 8 bits gives 256. A smaller count such
  // as 16 stays, and the indices above it show black.
  return std::min<size_t>(h.colourUsed, full);
}

// The logical palette receives the colour count of the header: 2 to the power of the depth for
// a core header, the low 16 bits of the colour-used field otherwise.
std::vector<PaletteEntry> paletteEntriesOf(const Bytes& b, const Header& h, size_t tableEnd) {
  int64_t count = h.core ? (int64_t{1} << h.bitCount) : int64_t(h.colourUsed & 0xFFFF);
  std::vector<PaletteEntry> entries;
  // A colour-used field of 0 gives no entries here, although the pixels then refer to a full
  // table. A 24-bit core header counts 2^24 and gives none either.
  if (count < 1 || count > 256) return entries;
  for (int64_t i = 0; i < count; ++i) {
    size_t at = h.tablePos + size_t(i) * h.entrySize;
    // Stops at the end of the table's space, so a header that promises too many colours still
    // gives those that are there.
    if (at + h.entrySize > tableEnd || !b.has(at, h.entrySize)) break;
    // The file stores blue, green, red; the entry takes red first.
    entries.push_back({b.u8(at + 2), b.u8(at + 1), b.u8(at), 0});
  }
  return entries;
}

class PixelWriter {
 public:
  PixelWriter(QImage& image, bool topDown) : m_image(image), m_topDown(topDown) {}
  // Row r in file order.
  QRgb* row(int64_t r) {
    int y = static_cast<int>(m_topDown ? r : m_image.height() - 1 - r);
    return reinterpret_cast<QRgb*>(m_image.scanLine(y));
  }

 private:
  QImage& m_image;
  bool m_topDown;
};

// Reads pairs of bytes: a count above 0 repeats the value, while a count of 0 makes the value a
// command. x and y are the position of the next pixel in file order, and each write is checked
// against the image before it happens.
PictureError decodeRle(const Bytes& b, size_t pos, const Header& h, const QRgb* lut,
                       QImage& image) {
  PixelWriter out(image, false);
  const int64_t w = h.width, hgt = h.height;
  const bool four = h.compression == kRle4;
  int64_t x = 0, y = 0;
  for (;;) {
    // Data may stop without an end mark, provided that all rows have been finished.
    if (!b.has(pos, 2)) return y >= hgt ? PictureError::None : PictureError::Truncated;
    const uint8_t count = b.u8(pos), value = b.u8(pos + 1);
    pos += 2;
    if (count > 0) {
      if (y >= hgt || x + count > w) return PictureError::BadPixelData;
      QRgb* line = out.row(y);
      for (int i = 0; i < count; ++i) {
        // With four bits the two halves of the value take turns, high half first: count 5 with
        // 0x12 gives 1, 2, 1, 2, 1.
        const int index = four ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value;
        line[x + i] = lut[index];
      }
      x += count;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of bitmap
        // The mark may come early; the rows not reached keep the black that decode filled in.
        return PictureError::None;
      case 2:  // jump
        if (!b.has(pos, 2)) return PictureError::Truncated;
        x += b.u8(pos);
        y += b.u8(pos + 1);
        pos += 2;
        // Standing just past the last column or row is allowed, as no pixel is written yet. The
        // next run makes the stricter test.
        if (x > w || y > hgt) return PictureError::BadPixelData;
        break;
      default: {  // literal pixels, padded to a 16-bit boundary
        const size_t n = value;
        // Five 4-bit pixels take 3 bytes, and the padding further down moves pos on by 4.
        const size_t bytes = four ? (n + 1) / 2 : n;
        if (!b.has(pos, bytes)) return PictureError::Truncated;
        if (y >= hgt || x + int64_t(n) > w) return PictureError::BadPixelData;
        QRgb* line = out.row(y);
        for (size_t i = 0; i < n; ++i) {
          const uint8_t byte = b.u8(pos + (four ? i / 2 : i));
          const int index = four ? ((i & 1) ? (byte & 0x0F) : (byte >> 4)) : byte;
          line[x + int64_t(i)] = lut[index];
        }
        x += int64_t(n);
        pos += bytes + (bytes & 1);
        break;
      }
    }
  }
}

PictureError decodeRows(const Bytes& b, size_t pos, const Header& h, const QRgb* lut,
                        QImage& image) {
  const int64_t w = h.width, hgt = h.height;
  // rowBytes is what the pixels of a row need, stride what a row takes with padding to 4 bytes.
  // Five pixels of 24 bits need 15 bytes and take 16, so two such rows need 31 bytes at least.
  const int64_t rowBytes = (w * h.bitCount + 7) / 8;
  const int64_t stride = ((w * h.bitCount + 31) / 32) * 4;
  // The last row needs no padding: some writers leave it out.
  if (!b.has(pos, 0) || int64_t(b.size() - pos) < stride * (hgt - 1) + rowBytes)
    return PictureError::Truncated;
  PixelWriter out(image, h.topDown);
  // Used for 16 and 32 bits only; at other depths the masks are not consulted.
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  for (int64_t r = 0; r < hgt; ++r) {
    const uint8_t* src = b.data() + pos + size_t(r * stride);
    QRgb* line = out.row(r);
    switch (h.bitCount) {
      case 1:
        // The leftmost pixel is the highest bit of its byte.
        for (int64_t x = 0; x < w; ++x) line[x] = lut[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        // The even pixel is the high half of the byte, the odd one the low half.
        for (int64_t x = 0; x < w; ++x) line[x] = lut[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F];
        break;
      case 8:
        // Needs no range test: a byte can't exceed 255 and the table always has 256 entries.
        for (int64_t x = 0; x < w; ++x) line[x] = lut[src[x]];
        break;
      case 16:
        for (int64_t x = 0; x < w; ++x) {
          const uint32_t p = uint32_t(src[2 * x] | (src[2 * x + 1] << 8));
          line[x] = qRgb(red.value(p), green.value(p), blue.value(p));
        }
        break;
      case 24:
        for (int64_t x = 0; x < w; ++x) line[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      case 32:
        for (int64_t x = 0; x < w; ++x) {
          const uint8_t* s = src + 4 * x;
          const uint32_t p = uint32_t(s[0]) | (uint32_t(s[1]) << 8) | (uint32_t(s[2]) << 16) |
                             (uint32_t(s[3]) << 24);
          line[x] = qRgb(red.value(p), green.value(p), blue.value(p));
        }
        break;
    }
  }
  return PictureError::None;
}

// bitsPos: where the file header says the pixels are; empty for a packed bitmap, whose pixels
// follow its colour table.
DecodedPicture decode(const Bytes& b, size_t headerPos, std::optional<size_t> bitsPos,
                      DibColours colours, const LogicalPalette* palette) {
  DecodedPicture result;
  Header h;
  result.error = readHeader(b, headerPos, h);
  if (result.error != PictureError::None) return result;

  const size_t entries = tableEntries(h);
  // With palette indices each table entry is a 16-bit number instead of a colour, so the table is
  // shorter and tableEnd moves forward.
  const size_t entrySize = colours == DibColours::PaletteIndices ? 2 : h.entrySize;
  const size_t tableEnd = h.tablePos + entries * entrySize;
  const size_t pixels = bitsPos ? *bitsPos : tableEnd;
  // An offset that points into the headers can't be right, and it is refused before it limits the
  // palette entries.
  if (bitsPos && *bitsPos < h.tablePos) {
    result.error = PictureError::BadHeader;
    return result;
  }
  // Collected before the remaining checks, so a picture that fails below still hands its colours
  // to the caller.
  result.paletteEntries = paletteEntriesOf(b, h, std::min(pixels, b.size()));
  if (tableEnd > pixels) {
    result.error = PictureError::BadColourTable;
    return result;
  }
  // Together with the check above this puts the whole table inside the buffer, which the unchecked
  // reads of the next loop depend on.
  if (!b.has(pixels, 1)) {
    result.error = PictureError::Truncated;
    return result;
  }

  // Index -> colour; indices the table does not reach are black.
  std::array<QRgb, 256> lut;
  lut.fill(0xFF000000u);
  for (size_t i = 0; i < entries; ++i) {
    const size_t at = h.tablePos + i * entrySize;
    if (colours == DibColours::PaletteIndices) {
      const int index = b.u16(at);
      // An index above 255, or no palette at all, gives black.
      lut[i] = index < 256 && palette ? toQRgb(palette->colour(index)) : 0xFF000000u;
    } else {
      lut[i] = qRgb(b.u8(at + 2), b.u8(at + 1), b.u8(at));
    }
  }

  QImage image(static_cast<int>(h.width), static_cast<int>(h.height), QImage::Format_RGB32);
  // Qt returns a null image when it can't allocate the pixels; this is reported like a size beyond
  // the limit.
  if (image.isNull()) {
    result.error = PictureError::TooLarge;
    return result;
  }
  if (h.compression == kRle8 || h.compression == kRle4) {
    // Pixels the runs jump over stay black.
    image.fill(0xFF000000u);
    result.error = decodeRle(b, pixels, h, lut.data(), image);
  } else {
    result.error = decodeRows(b, pixels, h, lut.data(), image);
  }
  // An image that was only partly decoded is dropped.
  if (result.error == PictureError::None) result.image = pixelImageFrom(std::move(image));
  return result;
}

DecodedPicture decodeFile(std::string_view bytes, DibColours colours,
                          const LogicalPalette* palette) {
  Bytes b(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  DecodedPicture result;
  // The mark is tested before the length, so a short file that starts with BM is truncated, and
  // anything else is no bitmap.
  if (!b.has(0, 2) || b.u8(0) != 'B' || b.u8(1) != 'M') {
    result.error = PictureError::NotBitmap;
    return result;
  }
  if (!b.has(0, kFileHeaderSize)) {
    result.error = PictureError::Truncated;
    return result;
  }
  // The four bytes at offset 10 of the file header say where the pixels start.
  return decode(b, kFileHeaderSize, size_t{b.u32(10)}, colours, palette);
}

// Decoded files by native path, with the size and time they had when they were read.
class PictureCache {
 public:
  struct Entry {
    std::string key;
    uintmax_t size;
    int64_t time;
    DecodedPicture picture;
  };

  // The pointer stays good only until the entry is dropped, which a later find, insert or clear
  // may do, so callers copy what they keep.
  const DecodedPicture* find(const std::string& key, uintmax_t size, int64_t time) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
      if (it->key != key) continue;
      // Same path but another size or time: the file has changed, so the old picture goes and the
      // caller decodes anew.
      if (it->size != size || it->time != time) {
        m_bytes -= bytesOf(*it);
        m_entries.erase(it);
        return nullptr;
      }
      // Moves the entry to the front without copying it, which leaves the least recently used one
      // at the back.
      m_entries.splice(m_entries.begin(), m_entries, it);
      return &m_entries.front().picture;
    }
    return nullptr;
  }

  // Does not look for an entry with the same key, so find has to come first, as it does in
  // loadPicture.
  void insert(Entry entry) {
    const int64_t bytes = bytesOf(entry);
    // Pictures above 64 MB, more than 4096 x 4096 pixels, are not kept. This also means that the
    // loop below stops before it reaches the new entry at the front.
    if (bytes > kBudget / 2) return;
    m_bytes += bytes;
    m_entries.push_front(std::move(entry));
    while (m_bytes > kBudget || m_entries.size() > kMaxEntries) {
      m_bytes -= bytesOf(m_entries.back());
      m_entries.pop_back();
    }
  }

  void clear() {
    m_entries.clear();
    m_bytes = 0;
  }

 private:
  static int64_t bytesOf(const Entry& e) {
    // Counts four bytes a pixel, in 64 bits from the first factor on.
    return int64_t{e.picture.image.width()} * e.picture.image.height() * 4;
  }
  static constexpr int64_t kBudget = int64_t{128} * 1024 * 1024;
  static constexpr size_t kMaxEntries = 64;
  std::list<Entry> m_entries;
  // The sum of bytesOf over the entries; whatever adds or removes an entry has to adjust it.
  int64_t m_bytes = 0;
};

// shared: a pure cache of decoded pictures keyed by file identity (name, size, time), which
// every run may read alike.
PictureCache& cache() {
  static PictureCache c;
  return c;
}

// Overwrites only as many entries as the picture brings; the rest of the palette keeps its earlier
// colours.
void applyPalette(LogicalPalette* palette, const DecodedPicture& picture) {
  if (!palette) return;
  for (size_t i = 0; i < picture.paletteEntries.size(); ++i)
    palette->set(static_cast<int>(i), picture.paletteEntries[i]);
}

}  // namespace

LogicalPalette::LogicalPalette() { m_entries.fill(PaletteEntry{}); }

void LogicalPalette::set(int index, const PaletteEntry& entry) {
  // An index outside 0..255 is ignored, and reading one gives 0.
  if (index >= 0 && index < 256) m_entries[size_t(index)] = entry;
}

Colour LogicalPalette::colour(int index) const {
  if (index < 0 || index >= 256) return 0;
  const PaletteEntry& e = m_entries[size_t(index)];
  return rgb(e.red, e.green, e.blue);
}

const char* pictureErrorName(PictureError error) {
  switch (error) {
    case PictureError::None: return "ok";
    case PictureError::CannotRead: return "cannot read the file";
    case PictureError::NotBitmap: return "not a bitmap file";
    case PictureError::Truncated: return "truncated";
    case PictureError::BadHeader: return "bad header";
    case PictureError::BadSize: return "bad size";
    case PictureError::TooLarge: return "too large";
    case PictureError::BadColourTable: return "colour table too big";
    case PictureError::BadPixelData: return "bad pixel data";
  }
  // Reached only by a value outside the enumeration. There is no default case, so compilers can
  // warn when a new error lacks its text.
  return "?";
}

DecodedPicture decodePicture(std::string_view fileBytes, DibColours colours,
                             const LogicalPalette* palette) {
  return decodeFile(fileBytes, colours, palette);
}

DecodedPicture decodePackedDib(std::string_view dib, DibColours colours,
                               const LogicalPalette* palette) {
  Bytes b(reinterpret_cast<const uint8_t*>(dib.data()), dib.size());
  // A packed bitmap has no file header: its info header is at 0, and the pixels are taken to
  // follow the table directly.
  return decode(b, 0, std::nullopt, colours, palette);
}

DecodedPicture loadPicture(std::string_view path, LogicalPalette* palette) {
  DecodedPicture failed;
  failed.error = PictureError::CannotRead;
  std::optional<dosfs::ReadableFile> file =
      dosfs::ReadableFile::open(path, dosfs::FileKind::Picture);
  if (!file) return failed;
  const std::string key = file->native().string();
  if (const DecodedPicture* hit = cache().find(key, file->size(), file->modifiedNs())) {
    // A hit has to change the palette just as a fresh decoding does, or the result would depend on
    // what the cache holds.
    applyPalette(palette, *hit);
    return *hit;
  }
  // Pictures are read whole, in one read: they are read on every repaint that misses the cache,
  // and a byte-wise stream costs more than the decoding.
  std::optional<std::string> bytes = file->readAll();
  if (!bytes) return failed;
  // Decoded without the caller's palette, so the picture depends on the file alone and can be
  // shared through the cache.
  DecodedPicture picture = decodeFile(*bytes, DibColours::Rgb, nullptr);
  applyPalette(palette, picture);
  // The size read must be the size seen, or the file changed under us and is not kept.
  if (picture && bytes->size() == file->size())
    cache().insert({key, file->size(), file->modifiedNs(), picture});
  return picture;
}

Size pictureSize(const PixelImage& picture) { return picture.size(); }

// Tries the colour table as colours first and as palette indices second. The result is false when
// the file is missing or neither reading works, and nothing is drawn then.
bool drawPictureFile(Canvas& canvas, std::string_view path, int x, int y, int width, int height,
                     LogicalPalette& palette) {
  if (!dosfs::fileExists(path)) return false;
  BusyCursor busy;
  // Changes the palette even when decoding fails, if the file had readable entries; the second try
  // then looks its colours up in that changed palette.
  DecodedPicture picture = loadPicture(path, &palette);
  if (picture) {
    canvas.drawPictureStretched(picture.image, x, y, width, height);
    return true;
  }
  // The second try helps where the table has two-byte entries: 256 of them after a 40-byte header
  // end at 54 + 512 = 566, but read as four-byte colours they would reach 1078, past the pixels.
  // This picture depends on the palette, so it is not cached and the file is read again each time.
  std::optional<std::string> bytes = dosfs::readFile(path, dosfs::FileKind::Picture);
  if (!bytes || bytes->size() < 2 || (*bytes)[0] != 'B' || (*bytes)[1] != 'M') return false;
  DecodedPicture direct = decodeFile(*bytes, DibColours::PaletteIndices, &palette);
  if (!direct) return false;
  canvas.drawPictureStretched(direct.image, x, y, width, height);
  return true;
}

void clearPictureCache() { cache().clear(); }

}  // namespace mobi::platform
