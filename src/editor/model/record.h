#pragma once
// Object records: one line of text each, starting with its key, joined into a sheet (or the
// project list) by the record separator. This file knows the keys, cuts a record string into
// records, reads fields by number and builds records field by field.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mobi {

inline constexpr char kRecordSeparator = '\x03';

enum class RecordKind {
  Unknown,
  Background,         // "Hintergrund="
  WindowProperties,   // "WINEIGENSCHAFTEN="
  Graphic,            // "GRAFIK("
  GraphicOwnSize,     // "GRAFIKSET("
  Video,              // "MCI_1="
  Animation,          // "MCI_2="
  Sound,              // "MCI_3="
  Text,               // "TEXT="
  TextBox,            // "TEXT2="
  ScrollingText,      // "LAUFSCHRIFT="
  Line,               // "LINE="
  Box,                // "BOX="
  FilledBox,          // "PBOX="
  Ellipse,            // "CIRCLE="
  FilledEllipse,      // "PCIRCLE="
  SubWindowArea,      // "UWIN="
  PushButton,         // "BUTTON0="
  CheckButton,        // "BUTTON1="
  RadioButton,        // "BUTTON2="
  GraphicPushButton,  // "BUTTON3="
  ListBox,            // "BUTTON4="
  ComboBox,           // "BUTTON5="
  ActionField,        // "BUTTON6="
  Action,             // "AKTION="
  MouseMove,          // "MOUSE="
  Wait,               // "WAIT_TIME("
  Label,              // "[" name "]"
  Jump,               // "GOTO("
  Transition,         // "AUSBLENDEN("
  ProjectProperties,  // "PROJEKTEIGENSCHAFTEN=" (project list only)
  Menu,               // "MENU=" (project list only)
};

struct RecordKey {
  RecordKind kind;
  std::string_view key;  // as written, for example "Hintergrund=" or "GRAFIK("
};

// The number after "MCI_": the kind of a media record.
inline constexpr int kMediaVideo = 1;
inline constexpr int kMediaAnimation = 2;
inline constexpr int kMediaSound = 3;
// The number after "BUTTON": the kinds the player's BUTTON( makes differently.
inline constexpr int kButtonPicture = 3;
inline constexpr int kButtonList = 4;
inline constexpr int kButtonCombo = 5;

// Every key, in no particular order; classification picks the longest one that matches.
std::span<const RecordKey> recordKeys();

// The key text of a kind ("" for Unknown).
std::string_view keyOf(RecordKind kind);

// Keys ending in "(" close their record with ")"; labels close with "]".
bool isParenthesisedKind(RecordKind kind);

// The kind of a record by its key: the record's first characters compared in upper case, the
// longest matching key winning ("PCIRCLE=" before "CIRCLE=", "TEXT2=" before "TEXT="). Leading
// blanks are not skipped: a record starts with its key.
RecordKind classifyRecord(std::string_view record);

// Whether a text is empty or holds only blanks.
bool isBlank(std::string_view text);

// The records of a record string in order, empty pieces skipped. The views point into content.
std::vector<std::string_view> splitRecords(std::string_view content);

// The records joined by the separator.
std::string joinRecords(std::span<const std::string> records);

// Field n of a record, counting from 1, by the field extractor: the text between the (n-1)-th
// and the n-th comma. A record without any comma yields the whole record.
std::string recordField(std::string_view record, int n);
// Fields from..to inclusive with the commas between them; to = 0 runs to the end.
std::string recordFields(std::string_view record, int from, int to);
// A field read as a whole number with the usual decimal conversion (0 when there is none).
int32_t recordInt(std::string_view record, int n);

// The field list of a record split at every comma: the text after the key, without the
// closing ")" or "]" of the bracketed kinds. Unknown records give the text after the first "="
// or "(" within the first 22 characters, as the field extractor does.
std::vector<std::string> splitFields(std::string_view record);

// Removes the bytes that may never stand inside a record: the separator, CR and LF.
std::string cleanRecordText(std::string_view text);

// Builds a record: the key, the fields separated by ",", and the closing bracket of the
// bracketed kinds. Every piece is cleaned, so a record never gains a separator or line break.
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordKind kind);
  // A record under a key of its own (for example the key of a list box kept from its record).
  explicit RecordBuilder(std::string_view key, std::string_view closing = {});

  RecordBuilder& add(long long number);
  RecordBuilder& add(std::string_view text);         // written as it is
  RecordBuilder& addEncoded(std::string_view text);  // through the text field codec
  RecordBuilder& addReal(double number);
  // Appends text after the last field without a comma in front (tails kept from old records).
  RecordBuilder& append(std::string_view raw);

  std::string str() const;

 private:
  void separate();
  std::string m_text;
  std::string m_closing;
  bool m_first = true;
};

}  // namespace mobi
