/*
 * Recognises a record's kind by its key, cuts record strings into records and fields, and builds
 * both back up. One key table serves both directions: classifyRecord searches it by text, keyOf
 * indexes it by kind, and splitFields and RecordBuilder derive key length and closing bracket from
 * it. A builder has to be filled in field order, because each add call writes its comma and text
 * at once; str() only puts the closing bracket behind them.
 */
#include "editor/model/record.h"

#include <array>

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "common/text_codec.h"

namespace mobi {

namespace {

// A new kind needs its row at the position its enum value gives and a larger array size.
constexpr std::array<RecordKey, 32> kKeys{{
    {RecordKind::Background, "Hintergrund="},
    {RecordKind::WindowProperties, "WINEIGENSCHAFTEN="},
    {RecordKind::Graphic, "GRAFIK("},
    {RecordKind::GraphicOwnSize, "GRAFIKSET("},
    {RecordKind::Video, "MCI_1="},
    {RecordKind::Animation, "MCI_2="},
    {RecordKind::Sound, "MCI_3="},
    {RecordKind::Text, "TEXT="},
    {RecordKind::TextBox, "TEXT2="},
    {RecordKind::ScrollingText, "LAUFSCHRIFT="},
    {RecordKind::Line, "LINE="},
    {RecordKind::Box, "BOX="},
    {RecordKind::FilledBox, "PBOX="},
    {RecordKind::Ellipse, "CIRCLE="},
    {RecordKind::FilledEllipse, "PCIRCLE="},
    {RecordKind::SubWindowArea, "UWIN="},
    {RecordKind::PushButton, "BUTTON0="},
    {RecordKind::CheckButton, "BUTTON1="},
    {RecordKind::RadioButton, "BUTTON2="},
    {RecordKind::GraphicPushButton, "BUTTON3="},
    {RecordKind::ListBox, "BUTTON4="},
    {RecordKind::ComboBox, "BUTTON5="},
    {RecordKind::ActionField, "BUTTON6="},
    {RecordKind::Action, "AKTION="},
    {RecordKind::MouseMove, "MOUSE="},
    {RecordKind::Wait, "WAIT_TIME("},
    {RecordKind::Label, "["},
    {RecordKind::Jump, "GOTO("},
    {RecordKind::Transition, "AUSBLENDEN("},
    {RecordKind::ProjectProperties, "PROJEKTEIGENSCHAFTEN="},
    {RecordKind::Menu, "MENU="},
    {RecordKind::Unknown, ""},
}};

// The length test comes first so that text[i] stays in range for a record shorter than the key.
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (upperChar(text[i]) != upperChar(prefix[i])) return false;
  return true;
}

char closingOf(RecordKind kind) {
  if (kind == RecordKind::Label) return ']';
  return isParenthesisedKind(kind) ? ')' : '\0';
}

}  // namespace

// Leaves out the last row: Unknown has an empty key, and classifyRecord reads the first character
// of each key it is given.
std::span<const RecordKey> recordKeys() { return {kKeys.data(), kKeys.size() - 1}; }

// The table holds the kinds in their order, Unknown last, so that a kind finds its key at once.
constexpr size_t keyIndexOf(RecordKind kind) {
  // Background has the value 1 and sits in row 0. Unknown has the value 0, where subtracting 1
  // would wrap around, so it is sent to the last row.
  return kind == RecordKind::Unknown ? kKeys.size() - 1 : static_cast<size_t>(kind) - 1;
}
constexpr bool keysInKindOrder() {
  for (size_t i = 0; i < kKeys.size(); ++i)
    if (keyIndexOf(kKeys[i].kind) != i) return false;
  return true;
}
// A row out of place stops the build instead of giving a kind the wrong key.
static_assert(keysInKindOrder());

std::string_view keyOf(RecordKind kind) {
  const size_t index = keyIndexOf(kind);
  // A value outside the enum gets an empty key, as Unknown does.
  return index < kKeys.size() ? kKeys[index].key : std::string_view();
}

bool isParenthesisedKind(RecordKind kind) {
  std::string_view key = keyOf(kind);
  return !key.empty() && key.back() == '(';
}

RecordKind classifyRecord(std::string_view record) {
  RecordKind best = RecordKind::Unknown;
  if (record.empty()) return best;
  // Every edit classifies its record again: the first letter rules out most keys at once.
  const char first = upperChar(record[0]);
  size_t bestLength = 0;
  for (const RecordKey& k : recordKeys()) {
    // For "pcircle=1,2" the letter P leaves "PBOX=", "PCIRCLE=" and "PROJEKTEIGENSCHAFTEN=", and
    // only the second matches in full. The length test is cheapest and also drops keys that could
    // not beat the match already found.
    if (k.key.size() > bestLength && upperChar(k.key[0]) == first &&
        startsWithIgnoreCase(record, k.key)) {
      best = k.kind;
      bestLength = k.key.size();
    }
  }
  return best;
}

bool isBlank(std::string_view text) { return trimBlanks(text).empty(); }

std::vector<std::string_view> splitRecords(std::string_view content) {
  std::vector<std::string_view> records;
  size_t start = 0;
  // With "A", two separators and "B", start runs 0, 2, 3 and then 5, past the size of 4, which
  // ends the loop; the empty piece at 2 is skipped.
  while (start <= content.size()) {
    size_t end = content.find(kRecordSeparator, start);
    if (end == std::string_view::npos) end = content.size();
    if (end > start) records.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return records;
}

std::string joinRecords(std::span<const std::string> records) {
  std::string out;
  // Starting from the record count reserves one byte per separator, one more than needed.
  size_t total = records.size();
  for (const std::string& r : records) total += r.size();
  out.reserve(total);
  for (size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out += kRecordSeparator;
    out += records[i];
  }
  return out;
}

std::string recordField(std::string_view record, int n) { return field(record, n - 1, n); }

std::string recordFields(std::string_view record, int from, int to) {
  return field(record, from - 1, to);
}

int32_t recordInt(std::string_view record, int n) { return argInt32(recordField(record, n)); }

std::vector<std::string> splitFields(std::string_view record) {
  RecordKind kind = classifyRecord(record);
  // A recognised key is a prefix of the record, so its length is a valid start even when nothing
  // follows it.
  size_t start = kind == RecordKind::Unknown ? fieldListStart(record) : keyOf(kind).size();
  std::string_view list = record.substr(start);
  char closing = closingOf(kind);
  // The bracket is optional on reading: "GOTO(5,6)" and "GOTO(5,6" both give "5" and "6".
  if (closing != '\0' && !list.empty() && list.back() == closing) list.remove_suffix(1);
  std::vector<std::string> fields;
  size_t from = 0;
  while (true) {
    size_t comma = list.find(',', from);
    // The rest after the last comma is a field even when empty, so the result has at least one
    // entry and "1," gives two.
    if (comma == std::string_view::npos) {
      fields.emplace_back(list.substr(from));
      break;
    }
    fields.emplace_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return fields;
}

std::string cleanRecordText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != kRecordSeparator && c != '\r' && c != '\n') out += c;
  return out;
}

RecordBuilder::RecordBuilder(RecordKind kind) : m_text(keyOf(kind)) {
  char closing = closingOf(kind);
  if (closing != '\0') m_closing = std::string(1, closing);
}

RecordBuilder::RecordBuilder(std::string_view key, std::string_view closing)
    : m_text(cleanRecordText(key)), m_closing(cleanRecordText(closing)) {}

// A flag is needed because m_text already holds the key, and an empty first field must still
// count: add("") and then add(1) give ",1".
void RecordBuilder::separate() {
  if (!m_first) m_text += ',';
  m_first = false;
}

RecordBuilder& RecordBuilder::add(long long number) {
  separate();
  m_text += formatInt(number);
  return *this;
}

RecordBuilder& RecordBuilder::add(std::string_view text) {
  separate();
  m_text += cleanRecordText(text);
  return *this;
}

RecordBuilder& RecordBuilder::addEncoded(std::string_view text) {
  separate();
  // The codec turns line feeds into 0x1C and drops carriage returns; cleaning catches the
  // separator byte, which the codec leaves alone.
  m_text += cleanRecordText(encodeText(text));
  return *this;
}

RecordBuilder& RecordBuilder::addReal(double number) {
  separate();
  m_text += formatReal(number);
  return *this;
}

RecordBuilder& RecordBuilder::append(std::string_view raw) {
  m_text += cleanRecordText(raw);
  // A later add then puts a comma in front of its field, even if the raw text was the first piece.
  m_first = false;
  return *this;
}

std::string RecordBuilder::str() const { return m_text + m_closing; }

}  // namespace mobi
