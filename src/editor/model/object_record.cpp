/*
 * Turns record text into the structs of ObjectRecord and back. For reading, the key decides the
 * kind, fieldListOf strips key and closing bracket, and FieldList cuts the remainder at its
 * commas, so that a case of readRecord can pick fields by index. For writing, Writer puts the same
 * fields through a RecordBuilder in the same order. The position of a field is therefore fixed in
 * two places, the reading case and the writing overload, and both must change together.
 */
#include "editor/model/object_record.h"

#include <cmath>

#include "common/field.h"
#include "common/numbers.h"
#include "common/text_codec.h"

namespace mobi {

namespace {

// The fields of one record, counted from 0 here, with the raw text from any field to the end.
class FieldList {
 public:
  // Notes where each field starts: "a,,b" gives the offsets 0, 2 and 3, and an empty list still
  // counts as one empty field.
  explicit FieldList(std::string_view list) : m_list(list) {
    m_starts.push_back(0);
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == ',') m_starts.push_back(i + 1);
  }
  size_t count() const { return m_starts.size(); }
  std::string_view text(size_t i) const {
    // A field past the end reads as empty, which lets rect() and font() work on short records
    // without checking count().
    if (i >= m_starts.size()) return {};
    // The next start lies just behind a comma, so one less is the end of this field; the last
    // field runs to the end of the list.
    size_t end = i + 1 < m_starts.size() ? m_starts[i + 1] - 1 : m_list.size();
    return m_list.substr(m_starts[i], end - m_starts[i]);
  }
  int32_t number(size_t i) const { return argInt32(text(i)); }
  // Passes and pauses beyond a billion mean nothing; such numbers read as 0, so that what is
  // written reads back to the same value instead of a long run of digits that loses precision.
  double real(size_t i) const {
    double v = parseNumber(text(i));
    return std::isfinite(v) && std::fabs(v) < 1e9 ? v : 0.0;
  }
  // For the last value of a layout: commas from field i on belong to the value and are kept.
  std::string_view rest(size_t i) const {
    return i < m_starts.size() ? m_list.substr(m_starts[i]) : std::string_view();
  }
  Rect rect(size_t i) const { return {number(i), number(i + 1), number(i + 2), number(i + 3)}; }
  FontText font(size_t i) const {
    std::vector<std::string> six;
    // fontFromFields is handed six strings even when the record ends early; the missing ones are
    // empty.
    for (size_t k = 0; k < 6; ++k) six.emplace_back(text(i + k));
    return fontFromFields(six);
  }

 private:
  // A view into the caller's record, so a FieldList must not outlive that text.
  std::string_view m_list;
  std::vector<size_t> m_starts;
};

void addRect(RecordBuilder& b, const Rect& r) { b.add(r.x1).add(r.y1).add(r.x2).add(r.y2); }

// The same six fields, in the same order, that FieldList::font collects.
void addFont(RecordBuilder& b, const FontText& f) {
  b.add(f.face).add(f.height).add(f.width).add(f.weight).add(f.italic).add(f.underline);
}

// The text after the n-th comma of a record, empty when it has fewer commas.
std::string_view afterComma(std::string_view record, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    size_t comma = record.find(',', pos);
    if (comma == std::string_view::npos) return {};
    pos = comma + 1;
  }
  return record.substr(pos);
}

// Fields 5 to 10 are not taken over: Writer puts the fixed font name and five empty fields there.
// Check and radio buttons yield only rectangle and caption.
ObjectRecord readButton(RecordKind kind, std::string_view record, const FieldList& f) {
  ButtonRecord b;
  b.kind = kind;
  b.rect = f.rect(0);
  b.caption = std::string(f.text(4));
  if (kind == RecordKind::ListBox || kind == RecordKind::ComboBox) {
    b.entries = readListEntries(record);
  } else if (kind == RecordKind::PushButton || kind == RecordKind::GraphicPushButton ||
             kind == RecordKind::ActionField) {
    b.graphic1 = std::string(f.text(11));
    b.graphic2 = std::string(f.text(12));
    // Counted on the whole record, which works because the key holds no comma: the 13th comma
    // stands before field 13. An action made of two fields, "a,b", stays one string with its
    // comma.
    b.action = std::string(afterComma(record, 13));
  }
  return b;
}

// std::visit picks the overload by the struct held, so a new alternative of ObjectRecord does not
// compile until it has an overload here.
struct Writer {
  std::string operator()(const UnknownRecord& r) const { return r.text; }
  std::string operator()(const BackgroundRecord& r) const {
    RecordBuilder b(RecordKind::Background);
    b.add(r.mode).add(r.colour).add(r.gradientFrom).add(r.gradientTo);
    // Absent and empty differ in the text: an absent file adds no fifth field, an empty one adds a
    // field without content.
    if (r.file) b.add(*r.file);
    return b.str();
  }
  std::string operator()(const WindowPropertiesRecord& r) const {
    return RecordBuilder(RecordKind::WindowProperties).add(r.kind).add(0).str();
  }
  std::string operator()(const GraphicRecord& r) const {
    RecordBuilder b(r.ownSize ? RecordKind::GraphicOwnSize : RecordKind::Graphic);
    b.add(r.file);
    addRect(b, r.rect);
    return b.str();
  }
  std::string operator()(const MediaRecord& r) const {
    RecordBuilder b(r.kind);
    addRect(b, r.rect);
    b.add(r.file);
    return b.str();
  }
  std::string operator()(const ShapeRecord& r) const {
    return RecordBuilder(r.kind).add(r.a).add(r.b).add(r.c).add(r.d).add(r.colour).str();
  }
  std::string operator()(const MouseMoveRecord& r) const {
    return RecordBuilder(RecordKind::MouseMove).add(r.x1).add(r.y1).add(r.x2).add(r.y2).str();
  }
  std::string operator()(const TextRecord& r) const {
    RecordBuilder b(r.box ? RecordKind::TextBox : RecordKind::Text);
    addRect(b, r.rect);
    b.add(r.colour);
    addFont(b, r.font);
    // Text can hold commas and line breaks, so it goes last and encoded; readRecord passes all
    // from field 12 on to decodeText.
    b.add(r.alignment).addEncoded(r.text);
    return b.str();
  }
  std::string operator()(const ScrollingTextRecord& r) const {
    RecordBuilder b(RecordKind::ScrollingText);
    b.addReal(r.passes).addReal(r.pause);
    addRect(b, r.rect);
    b.add(r.colour);
    addFont(b, r.font);
    b.addEncoded(r.text);
    return b.str();
  }
  std::string operator()(const ButtonRecord& r) const {
    RecordBuilder b(r.kind);
    addRect(b, r.rect);
    b.add(r.caption).add(kButtonFont);
    // Fields 6 to 10. With the rectangle in 0 to 3, caption in 4 and font in 5, they put the
    // graphics at 11 and 12 and the action at 13, where readButton looks for them.
    for (int i = 0; i < 5; ++i) b.add(std::string_view());
    switch (r.kind) {
      case RecordKind::ListBox:
      case RecordKind::ComboBox: b.append(writeListEntries(r.entries)); break;
      case RecordKind::PushButton:
      case RecordKind::GraphicPushButton:
      case RecordKind::ActionField: b.add(r.graphic1).add(r.graphic2).add(r.action); break;
      // Check and radio buttons end with the five empty fields.
      default: break;
    }
    return b.str();
  }
  std::string operator()(const ActionRecord& r) const {
    return RecordBuilder(RecordKind::Action).add(formatActionText(r.action)).str();
  }
  std::string operator()(const WaitRecord& r) const {
    return RecordBuilder(RecordKind::Wait).add(r.time).str();
  }
  std::string operator()(const LabelRecord& r) const {
    return RecordBuilder(RecordKind::Label).add(r.name).str();
  }
  std::string operator()(const JumpRecord& r) const {
    return RecordBuilder(RecordKind::Jump).add(r.label).str();
  }
  std::string operator()(const TransitionRecord& r) const {
    return RecordBuilder(RecordKind::Transition)
        .add(r.effect)
        .add(r.step)
        .add(r.colour1)
        .add(r.colour2)
        .add(r.count)
        .str();
  }
};

}  // namespace

// The result is a view into the record and lives no longer than its text.
std::string_view fieldListOf(std::string_view record) {
  RecordKind kind = classifyRecord(record);
  if (kind == RecordKind::Unknown) return record.substr(fieldListStart(record));
  std::string_view list = record.substr(keyOf(kind).size());
  char closing = kind == RecordKind::Label ? ']' : isParenthesisedKind(kind) ? ')' : '\0';
  // Only one bracket at the very end is dropped, so "[start]" gives "start", while a record that
  // lacks its bracket keeps its last character.
  if (closing != '\0' && !list.empty() && list.back() == closing) list.remove_suffix(1);
  return list;
}

ObjectRecord readRecord(std::string_view record) {
  RecordKind kind = classifyRecord(record);
  std::string_view list = fieldListOf(record);
  // f only views the record; the cases copy each text into a std::string, so the returned struct
  // does not depend on the caller's buffer.
  FieldList f(list);
  switch (kind) {
    case RecordKind::Unknown:
    case RecordKind::ProjectProperties:
    case RecordKind::Menu: return UnknownRecord{std::string(record)};
    case RecordKind::Background: {
      BackgroundRecord r{f.number(0), f.number(1), f.number(2), f.number(3), std::nullopt};
      // "Hintergrund=1,16777215,0,0" has four fields and leaves file absent. With one more comma
      // at its end the count is 5 and file is present but empty, so both forms write back as they
      // were.
      if (f.count() > 4) r.file = std::string(f.rest(4));
      return r;
    }
    case RecordKind::WindowProperties: return WindowPropertiesRecord{f.number(0)};
    case RecordKind::Graphic:
    case RecordKind::GraphicOwnSize:
      // The file stands first here and so ends at the first comma; media records have theirs last
      // and take the rest, commas included.
      return GraphicRecord{kind == RecordKind::GraphicOwnSize, std::string(f.text(0)), f.rect(1)};
    case RecordKind::Video:
    case RecordKind::Animation:
    case RecordKind::Sound: return MediaRecord{kind, f.rect(0), std::string(f.rest(4))};
    case RecordKind::Line:
    case RecordKind::Box:
    case RecordKind::FilledBox:
    case RecordKind::Ellipse:
    case RecordKind::FilledEllipse:
    case RecordKind::SubWindowArea:
      return ShapeRecord{kind, f.number(0), f.number(1), f.number(2), f.number(3), f.number(4)};
    case RecordKind::MouseMove:
      return MouseMoveRecord{f.number(0), f.number(1), f.number(2), f.number(3)};
    case RecordKind::Text:
    case RecordKind::TextBox:
      // The font fills fields 5 to 10, which puts the alignment at 11 and the text at 12.
      return TextRecord{
          kind == RecordKind::TextBox, f.rect(0), f.number(4), f.font(5), f.number(11),
          decodeText(f.rest(12))};
    case RecordKind::ScrollingText:
      // Passes and pause come first and shift the layout by two: rectangle 2 to 5, colour 6, font
      // 7 to 12. There is no alignment, so the text starts at 13.
      return ScrollingTextRecord{f.real(0),   f.real(1), f.rect(2),
                                 f.number(6), f.font(7), decodeText(f.rest(13))};
    case RecordKind::PushButton:
    case RecordKind::CheckButton:
    case RecordKind::RadioButton:
    case RecordKind::GraphicPushButton:
    case RecordKind::ListBox:
    case RecordKind::ComboBox:
    case RecordKind::ActionField: return readButton(kind, record, f);
    // Action, wait, label and jump take the list uncut, so a comma does not split their value.
    case RecordKind::Action: return ActionRecord{parseActionText(list)};
    case RecordKind::Wait: return WaitRecord{std::string(list)};
    case RecordKind::Label: return LabelRecord{std::string(list)};
    case RecordKind::Jump: return JumpRecord{std::string(list)};
    case RecordKind::Transition:
      // Step and count stay text, so that ".02" is written back as typed and not as another
      // spelling of the number.
      return TransitionRecord{f.number(0), std::string(f.text(1)), f.number(2), f.number(3),
                              std::string(f.rest(4))};
  }
  // Reached only by a kind without a case above; the text is kept so that nothing is lost on
  // writing.
  return UnknownRecord{std::string(record)};
}

std::string writeRecord(const ObjectRecord& record) { return std::visit(Writer{}, record); }

std::vector<ObjectRecord> readRecordList(std::string_view content) {
  std::vector<ObjectRecord> records;
  // Unknown records get an entry too, so an index into the result matches the index of the piece
  // in splitRecords.
  for (std::string_view piece : splitRecords(content)) records.push_back(readRecord(piece));
  return records;
}

// Bypasses Writer: only the rectangle varies, and the fixed tail brings its own leading comma.
std::string makeNewButton(RecordKind kind, const Rect& rect) {
  RecordBuilder b(kind);
  addRect(b, rect);
  return b.str() + std::string(kNewButtonTail);
}

}  // namespace mobi
