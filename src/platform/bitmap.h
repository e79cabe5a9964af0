#pragma once
// Picture files: device-independent bitmap files ("BM", a core or an information header, a
// colour table, the pixels) of 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed or
// run-length encoded (RLE8, RLE4), rows bottom-up or top-down, read into pixel images. Every
// header field is checked against the file before it is used: a file that lies about a size or
// an offset, or that would need more than 256 MB of pixels, is refused with a reason.
//
// Decoded files are kept for the next command that names them, as long as the file's size and
// modification time stay the same, so a repaint does not decode every picture again.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pixel_image.h"

namespace mobi::platform {

class Canvas;

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// The player's logical palette of 256 entries. Loading a picture sets entries from its colour
// table; pictures drawn straight from a file whose colour table holds palette indices look
// their colours up here.
class LogicalPalette {
 public:
  LogicalPalette();
  void set(int index, const PaletteEntry& entry);
  const PaletteEntry& entry(int index) const { return m_entries[size_t(index) & 0xFF]; }
  // The colour of an index; indices beyond the palette are black.
  Colour colour(int index) const;

 private:
  std::array<PaletteEntry, 256> m_entries;
};

enum class PictureError {
  None,
  CannotRead,      // missing, unreadable or too big to read
  NotBitmap,       // does not start with "BM"
  Truncated,       // headers, colour table or pixels end before the file says they do
  BadHeader,       // unknown header size, depth or compression; impossible offsets
  BadSize,         // width or height of 0 or below
  TooLarge,        // the pixels would need more than 256 MB
  BadColourTable,  // the colour count reaches beyond the space of the table
  BadPixelData,    // a run or a jump of compressed pixels leaves the row or the image
};

// A short English reason for traces and tests.
const char* pictureErrorName(PictureError error);

// How the colour table of a picture is read: as colours, or as 16-bit indices into the
// logical palette (the direct drawing of a file).
enum class DibColours { Rgb, PaletteIndices };

struct DecodedPicture {
  PixelImage image;
  PictureError error = PictureError::None;
  // The entries the picture gives the logical palette (its colour count is between 1 and 256),
  // set whenever the headers could be read, even if the pixels could not.
  std::vector<PaletteEntry> paletteEntries;
  explicit operator bool() const { return error == PictureError::None && !image.isNull(); }
};

// A whole picture file in memory.
DecodedPicture decodePicture(std::string_view fileBytes, DibColours colours = DibColours::Rgb,
                             const LogicalPalette* palette = nullptr);
// A packed bitmap without the file header (information or core header, colour table, pixels),
// as metafiles and the clipboard carry it.
DecodedPicture decodePackedDib(std::string_view dib, DibColours colours = DibColours::Rgb,
                               const LogicalPalette* palette = nullptr);

// Reads a picture file (path as written, resolved through the drive table) and sets the
// picture's entries of the logical palette when one is given. The result's image is the
// picture, or null with the reason.
DecodedPicture loadPicture(std::string_view path, LogicalPalette* palette = nullptr);

Size pictureSize(const PixelImage& picture);

// Draws a picture file stretched into (x, y, width, height). When the file cannot be loaded as
// a picture but starts with "BM", its pixels are drawn directly with the colour table taken as
// indices into the logical palette. True when something was drawn.
bool drawPictureFile(Canvas& canvas, std::string_view path, int x, int y, int width, int height,
                     LogicalPalette& palette);

// Forgets every decoded file.
void clearPictureCache();

}  // namespace mobi::platform
