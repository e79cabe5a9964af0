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

// Field n without copying: the hit test reads four numbers from every record of a sheet on
// each click, so it reads them in place.
std::string_view fieldView(std::string_view record, int n) {
  size_t start = fieldStart(record, n);
  if (start == std::string_view::npos) return {};
  size_t end = record.find(',', start);
  if (end == std::string_view::npos) end = record.size();
  return record.substr(start, end - start);
}

bool containsUpper(std::string_view text, std::string_view upperNeedle) {
  if (text.size() < upperNeedle.size()) return false;
  for (size_t i = 0; i + upperNeedle.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < upperNeedle.size() && upperChar(text[i + k]) == upperNeedle[k]) ++k;
    if (k == upperNeedle.size()) return true;
  }
  return false;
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
  return record.find(',') != std::string_view::npos && !containsUpper(record, "AUSBLENDEN") &&
         !containsUpper(record, "HINTERGRUND=");
}

std::optional<ObjectCoordinates> readObjectCoordinates(std::string_view record) {
  if (!isSelectableRecord(record)) return std::nullopt;
  RecordKind kind = classifyRecord(record);
  int first = firstCoordinateField(kind);
  ObjectCoordinates c;
  c.shape = objectShapeOf(kind);
  c.x1 = argInt32(fieldView(record, first));
  c.y1 = argInt32(fieldView(record, first + 1));
  c.x2 = argInt32(fieldView(record, first + 2));
  c.y2 = argInt32(fieldView(record, first + 3));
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
