#include "editor/edit/object_coordinates.h"

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "editor/edit/sheet_geometry.h"

namespace mobi {

namespace {

// Where field n (from 1) starts by the field extractor's rule; npos when the record has fewer
// than n - 1 commas.
size_t fieldStart(std::string_view record, int n) {
  if (n <= 1) return fieldListStart(record);
  size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    size_t comma = record.find(',', pos);
    if (comma == std::string_view::npos) return std::string_view::npos;
    pos = comma + 1;
  }
  return pos;
}

// Compares a byte with an upper-case ASCII key character by the upper-casing rule: for the
// letters of keys only their lower-case form matches besides themselves. The hit test classifies
// every record of the sheet on each click, so this stays a plain comparison.
bool matchesUpper(char c, char key) {
  return c == key || (key >= 'A' && key <= 'Z' && c == static_cast<char>(key + 32));
}

bool startsWithUpper(std::string_view text, std::string_view key) {
  if (text.size() < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i)
    if (!matchesUpper(text[i], key[i])) return false;
  return true;
}

// Whether the record, in upper case, contains "AUSBLENDEN" or "HINTERGRUND=", in one pass.
bool mentionsTransitionOrBackground(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (matchesUpper(c, 'A') && startsWithUpper(text.substr(i), "AUSBLENDEN")) return true;
    if (matchesUpper(c, 'H') && startsWithUpper(text.substr(i), "HINTERGRUND=")) return true;
  }
  return false;
}

// A plain decimal integer read directly, as the usual conversion reads it; anything else (a
// fraction, an exponent, a radix prefix, a very long run of digits) goes the general way.
int32_t coordinateNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative || (i < text.size() && text[i] == '+')) ++i;
  size_t digitsStart = i;
  long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digitsStart < 18)
    value = value * 10 + (text[i++] - '0');
  if (i == digitsStart || (i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E' ||
                                               (text[i] >= '0' && text[i] <= '9'))))
    return argInt32(text);
  return clampCoordinate(negative ? -value : value);
}

// The kinds that decide where the coordinates stand and how they are measured.
RecordKind coordinateKind(std::string_view record) {
  if (record.empty()) return RecordKind::Unknown;
  switch (record[0]) {
    case 'C':
    case 'c': return startsWithUpper(record, "CIRCLE=") ? RecordKind::Ellipse : RecordKind::Unknown;
    case 'P':
    case 'p':
      return startsWithUpper(record, "PCIRCLE=") ? RecordKind::FilledEllipse : RecordKind::Unknown;
    case 'L':
    case 'l':
      if (startsWithUpper(record, "LINE=")) return RecordKind::Line;
      return startsWithUpper(record, "LAUFSCHRIFT=") ? RecordKind::ScrollingText
                                                     : RecordKind::Unknown;
    case 'M':
    case 'm':
      return startsWithUpper(record, "MOUSE=") ? RecordKind::MouseMove : RecordKind::Unknown;
    case 'G':
    case 'g': return startsWithUpper(record, "GRAFIK") ? RecordKind::Graphic : RecordKind::Unknown;
    default: return RecordKind::Unknown;
  }
}

}  // namespace

int firstCoordinateField(RecordKind kind) {
  switch (kind) {
    case RecordKind::ScrollingText: return 3;
    case RecordKind::Graphic:
    case RecordKind::GraphicOwnSize: return 2;
    default: return 1;
  }
}

ObjectShape objectShapeOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::Ellipse:
    case RecordKind::FilledEllipse: return ObjectShape::Ellipse;
    case RecordKind::Line:
    case RecordKind::MouseMove: return ObjectShape::Segment;
    default: return ObjectShape::Rectangle;
  }
}

bool isSelectableRecord(std::string_view record) {
  return record.find(',') != std::string_view::npos && !mentionsTransitionOrBackground(record);
}

std::optional<ObjectCoordinates> readObjectCoordinates(std::string_view record) {
  if (!isSelectableRecord(record)) return std::nullopt;
  // Both graphic keys start with "GRAFIK", and all that matters here is the field they share.
  RecordKind kind = coordinateKind(record);
  int first = firstCoordinateField(kind);
  ObjectCoordinates c;
  c.shape = objectShapeOf(kind);
  // One pass over the four fields: missing ones read as 0.
  int32_t* values[4] = {&c.x1, &c.y1, &c.x2, &c.y2};
  size_t pos = fieldStart(record, first);
  for (int32_t* value : values) {
    if (pos == std::string_view::npos) break;
    size_t end = record.find(',', pos);
    *value = coordinateNumber(record.substr(pos, end == std::string_view::npos ? end : end - pos));
    pos = end == std::string_view::npos ? end : end + 1;
  }
  return c;
}

ObjectCoordinates movedCoordinates(const ObjectCoordinates& c, long long dx, long long dy) {
  ObjectCoordinates out = c;
  out.x1 = clampCoordinate(c.x1 + dx);
  out.y1 = clampCoordinate(c.y1 + dy);
  if (c.shape != ObjectShape::Ellipse) {
    out.x2 = clampCoordinate(c.x2 + dx);
    out.y2 = clampCoordinate(c.y2 + dy);
  }
  return out;
}

std::string replaceRecordField(std::string_view record, int n, std::string_view text) {
  RecordKind kind = classifyRecord(record);
  std::string_view body = record;
  std::string_view closing;
  if (isParenthesisedKind(kind) && !body.empty() && body.back() == ')') {
    closing = body.substr(body.size() - 1);
    body.remove_suffix(1);
  }
  size_t start = fieldStart(body, n);
  std::string out;
  if (start == std::string_view::npos) {
    out = std::string(body);
    int commas = 0;
    for (char ch : body)
      if (ch == ',') ++commas;
    for (int i = commas; i < n - 1; ++i) out += ',';
    out += text;
  } else {
    size_t end = body.find(',', start);
    out = std::string(body.substr(0, start));
    out += text;
    if (end != std::string_view::npos) out += body.substr(end);
  }
  out += closing;
  return out;
}

std::string replaceCoordinates(std::string_view record, const ObjectCoordinates& c) {
  int first = firstCoordinateField(classifyRecord(record));
  std::string out = replaceRecordField(record, first, formatInt(c.x1));
  out = replaceRecordField(out, first + 1, formatInt(c.y1));
  out = replaceRecordField(out, first + 2, formatInt(c.x2));
  return replaceRecordField(out, first + 3, formatInt(c.y2));
}

bool sameRecordText(std::string_view a, std::string_view b) {
  return equalsIgnoreCase(trimBlanks(a), trimBlanks(b));
}

}  // namespace mobi
