#pragma once
// Windows metafiles (.WMF): a recorded sequence of drawing calls, with or without the placeable
// header in front, played back onto a canvas. The usual records are played: mapping (window
// and viewport origin and extent, mapping mode), pens, brushes, fonts, colours, modes, lines,
// polylines, polygons, rectangles, rounded rectangles, ellipses, arcs, chords, pies, text,
// bitmaps, saving and restoring the context and rectangular clipping. Others are skipped. A
// file whose records do not fit in it is refused when it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixel_image.h"

namespace mobi::platform {

class Canvas;

enum class MetafileError {
  None,
  CannotRead,
  NotMetafile,  // neither the placeable key nor a metafile header
  Truncated,    // header or a record reaches beyond the file
  BadRecord,    // a record shorter than its own header
};

const char* metafileErrorName(MetafileError error);

class Metafile {
 public:
  // Checks the headers and the chain of records; the records are played later.
  static Metafile parse(std::string_view bytes);
  // Reads a file (path as written, resolved through the drive table).
  static Metafile load(std::string_view path);

  bool isValid() const { return m_error == MetafileError::None; }
  MetafileError error() const { return m_error; }

  bool isPlaceable() const { return m_placeable; }
  // The picture's frame in its own logical units: the placeable header's box, else the first
  // window origin and extent the records set, else empty.
  Rect frame() const { return m_frame; }
  // Logical units per inch from the placeable header (0 when there is none).
  int unitsPerInch() const { return m_unitsPerInch; }
  size_t recordCount() const { return m_records.size(); }

  // Plays the records at their own coordinates: logical units are canvas pixels unless the
  // records themselves set another mapping.
  void play(Canvas& canvas) const;
  // Plays the records so that the frame fills the target rectangle (canvas coordinates).
  void playInto(Canvas& canvas, const Rect& target) const;

 private:
  struct Record {
    uint16_t function;
    size_t params;  // offset of the parameters in m_bytes
    size_t words;   // number of 16-bit parameter words
  };

  std::string m_bytes;
  std::vector<Record> m_records;
  MetafileError m_error = MetafileError::NotMetafile;
  bool m_placeable = false;
  Rect m_frame;
  int m_unitsPerInch = 0;
  int m_objectCount = 0;
  friend class MetafilePlayer;
};

}  // namespace mobi::platform
