#pragma once
// The object records of a sheet as values: one struct per record layout, read from and written
// to the record text. Writing produces the layout the editor's dialogs write, so a record the
// editor wrote reads and writes back to the same bytes. A record of unknown key is kept as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/model/action_text.h"
#include "editor/model/font_text.h"
#include "editor/model/list_entry.h"
#include "editor/model/record.h"

namespace mobi {

inline constexpr int32_t kWhite = 16777215;

struct Rect {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Rect&) const = default;
};

// "Hintergrund=" mode, colour, gradient-from, gradient-to[, graphic file].
struct BackgroundRecord {
  int32_t mode = 1;  // 0 gradient, 1 plain colour, 2 graphic centred, 3 graphic tiled
  int32_t colour = kWhite;
  int32_t gradientFrom = 0;
  int32_t gradientTo = 0;
  std::optional<std::string> file;  // absent in a new sheet; empty once the dialog wrote it
  bool operator==(const BackgroundRecord&) const = default;
};

// "WINEIGENSCHAFTEN=" kind ",0".
struct WindowPropertiesRecord {
  int32_t kind = 0;  // 0 main window, 1 sub-window
  bool operator==(const WindowPropertiesRecord&) const = default;
};

// "GRAFIK(" or "GRAFIKSET(" file, x1, y1, x2, y2 ")".
struct GraphicRecord {
  bool ownSize = false;
  std::string file;
  Rect rect;
  bool operator==(const GraphicRecord&) const = default;
};

// "MCI_1=" (video), "MCI_2=" (animation), "MCI_3=" (sound): rect, file.
struct MediaRecord {
  RecordKind kind = RecordKind::Video;
  Rect rect;
  std::string file;
  bool operator==(const MediaRecord&) const = default;
};

// "LINE=" x1,y1,x2,y2; "BOX=", "PBOX=", "UWIN=" rect; "CIRCLE=", "PCIRCLE=" x,y,rx,ry; then the
// colour. The four numbers are kept in the order written.
struct ShapeRecord {
  RecordKind kind = RecordKind::Line;
  int32_t a = 0, b = 0, c = 0, d = 0;
  int32_t colour = 0;
  bool operator==(const ShapeRecord&) const = default;
};

// "MOUSE=" x1, y1, x2, y2.
struct MouseMoveRecord {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const MouseMoveRecord&) const = default;
};

// "TEXT=" or "TEXT2=" rect, colour, font, alignment, text.
struct TextRecord {
  bool box = false;
  Rect rect;
  int32_t colour = 0;
  FontText font;
  int32_t alignment = 0;  // 0 left, 1 centred, 2 right
  std::string text;       // decoded: commas and CR LF line breaks
  bool operator==(const TextRecord&) const = default;
};

// "LAUFSCHRIFT=" passes, pause, rect, colour, font, text.
struct ScrollingTextRecord {
  double passes = 0;    // 0 endless
  double pause = 0.02;  // seconds between scroll steps
  Rect rect;
  int32_t colour = 0;
  FontText font;
  std::string text;  // decoded
  bool operator==(const ScrollingTextRecord&) const = default;
};

// "BUTTON0=" to "BUTTON6=": rect, caption, "system", five empty fields and by kind graphics and
// action (push buttons, action fields) or entries (list and combo boxes).
struct ButtonRecord {
  RecordKind kind = RecordKind::PushButton;
  Rect rect;
  std::string caption;
  std::string graphic1;  // fields 12 and 13 of push buttons and action fields
  std::string graphic2;
  std::string action;              // the text after the 13th comma as it stands (fields 14 and 15)
  std::vector<ListEntry> entries;  // list and combo boxes
  bool operator==(const ButtonRecord&) const = default;
};

// "AKTION=" action text.
struct ActionRecord {
  ActionText action;
  bool operator==(const ActionRecord&) const = default;
};

// "WAIT_TIME(" time ")": the time as typed, "-1" waits for a key.
struct WaitRecord {
  std::string time;
  bool operator==(const WaitRecord&) const = default;
};

// "[" name "]".
struct LabelRecord {
  std::string name;
  bool operator==(const LabelRecord&) const = default;
};

// "GOTO(" label ")".
struct JumpRecord {
  std::string label;
  bool operator==(const JumpRecord&) const = default;
};

// "AUSBLENDEN(" effect ",.02," colour 1 "," colour 2 ",10)".
struct TransitionRecord {
  int32_t effect = 0;  // 0 to 8
  std::string step = ".02";
  int32_t colour1 = 0;
  int32_t colour2 = 0;
  std::string count = "10";
  bool operator==(const TransitionRecord&) const = default;
};

// A record whose key the editor does not know: kept unchanged, shown as no object.
struct UnknownRecord {
  std::string text;
  bool operator==(const UnknownRecord&) const = default;
};

using ObjectRecord =
    std::variant<UnknownRecord, BackgroundRecord, WindowPropertiesRecord, GraphicRecord,
                 MediaRecord, ShapeRecord, MouseMoveRecord, TextRecord, ScrollingTextRecord,
                 ButtonRecord, ActionRecord, WaitRecord, LabelRecord, JumpRecord, TransitionRecord>;

// Reads one record by its key. Missing numbers read as 0, missing texts as empty; records of
// the project list and of unknown keys come back as UnknownRecord.
ObjectRecord readRecord(std::string_view record);
std::string writeRecord(const ObjectRecord& record);

// The records of a sheet in order, empty pieces skipped.
std::vector<ObjectRecord> readRecordList(std::string_view content);

// The field list of a record as it stands: after the key, without the closing bracket.
std::string_view fieldListOf(std::string_view record);

// A button as placed: key, rectangle and ",Schalter,system,,,,,,,,,,".
std::string makeNewButton(RecordKind kind, const Rect& rect);
inline constexpr std::string_view kNewButtonTail = ",Schalter,system,,,,,,,,,,";

// The two records of a new sheet.
inline constexpr std::string_view kNewSheetBackground = "Hintergrund=1,16777215,0,0";
inline constexpr std::string_view kNewSheetWindow = "WINEIGENSCHAFTEN=0,0";

}  // namespace mobi
