#pragma once
// The four coordinates of an object record as the sheet window's mouse work reads them: where
// they stand in the record, how they are read, and how a record is rebuilt around new ones.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/model/record.h"

namespace mobi {

// How the mouse sees an object: ellipses by centre and radii, lines and mouse movements as a
// segment, everything else as a rectangle.
enum class ObjectShape { Rectangle, Segment, Ellipse };

struct ObjectCoordinates {
  ObjectShape shape = ObjectShape::Rectangle;
  // x1, y1, x2, y2 as the record holds them; for ellipses centre x, centre y, radius x, radius y.
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const ObjectCoordinates&) const = default;
};

// The field (counted from 1) of the first coordinate: 3 for scrolling text, 2 for both kinds of
// graphic, 1 for every other record.
int firstCoordinateField(RecordKind kind);
ObjectShape objectShapeOf(RecordKind kind);

// Whether the mouse can find a record at all: it holds a comma and, in upper case, contains
// neither "AUSBLENDEN" nor "HINTERGRUND=". The window-properties record and actions pass this
// rule too and are found near their numbers, as the formats were designed.
bool isSelectableRecord(std::string_view record);

// The coordinates of a selectable record: missing or non-numeric fields read as 0, numbers
// beyond 32 bits saturate. Empty for records the mouse skips.
std::optional<ObjectCoordinates> readObjectCoordinates(std::string_view record);

// The record rebuilt from its text before the coordinates, the four values and its text after
// them. A record too short for four coordinates gets the fields it lacks.
std::string replaceCoordinates(std::string_view record, const ObjectCoordinates& coordinates);

// The coordinates after a move by a difference: all four, or for ellipses the centre only.
ObjectCoordinates movedCoordinates(const ObjectCoordinates& c, long long dx, long long dy);

// Field n (from 1) of a record replaced in place by a text; a record too short for it gets the
// empty fields it lacks first. The closing bracket of the bracketed kinds stays at the end.
std::string replaceRecordField(std::string_view record, int n, std::string_view text);

// Records compared as the editor decides whether an edit changed anything: blanks at both ends
// removed, in upper case.
bool sameRecordText(std::string_view a, std::string_view b);

}  // namespace mobi
