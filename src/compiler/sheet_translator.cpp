/*
 * Turns a sheet's records into script lines, choosing the command by the upper-cased start of each
 * record and filling it from the record's fields. beginSheet has to run first, as it empties the
 * action lists and sets the background colour that colour lines repeat. Records are written at
 * once, but buttons and list entries only note their actions; emitActionSections writes those
 * later and must run before the next beginSheet. Control and picture numbers come from counters
 * the caller owns, so they run on from sheet to sheet. The edit view tries its own table first and
 * falls back to the common one.
 */
#include "compiler/sheet_translator.h"

#include <cstdlib>

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "editor/model/action_text.h"
#include "editor/model/record.h"

namespace mobi::compiler {

namespace {

// A text box is aligned by the words the player's edit control knows; the record keeps the
// alignment as the text dialog's number, which the player would take for left alignment.
std::string textBoxAlignment(const std::string& number) {
  // Blanks are ignored for the comparison only; a value other than 1 or 2 goes back exactly as the
  // record holds it.
  std::string n = trimmed(number);
  if (n == "1") return "CENTER";
  if (n == "2") return "RIGHT";
  return number;
}

constexpr std::string_view kBackgroundKey = "Hintergrund=";
constexpr std::string_view kWindowKey = "WINEIGENSCHAFTEN=";

// Field k counted from 1, fields a to b, and fields a to the end, by the field extractor.
std::string f(std::string_view r, int k) { return field(r, k - 1, k); }
// Both ends count from 1 and are included: fs(r, 3, 6) asks the extractor for 2 to 6, which are
// the fields 3, 4, 5 and 6.
std::string fs(std::string_view r, int a, int b) { return field(r, a - 1, b); }
std::string fe(std::string_view r, int a) { return field(r, a - 1, 0); }

double number(std::string_view text) { return parseNumber(text); }

// The text must already be in upper case. One shorter than the key does not match.
bool startsWith(std::string_view upper, std::string_view key) {
  return upper.substr(0, key.size()) == key;
}

// The record that holds the key, from the key on, without its separator: what the record
// lookup finds, with the last character a reader drops.
std::string_view findFromKey(std::string_view content, std::string_view key) {
  // The key may stand anywhere in the record; the view starts at the key, so whatever the record
  // holds before it is left out. Upper and lower case count as different here.
  size_t at = content.find(key);
  if (at == std::string_view::npos) return {};
  size_t end = content.find(kRecordSeparator, at);
  return content.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

// The rectangle's width and height as 16-bit integers.
std::string extent(std::string_view r, int a, int b) {
  // The corners may come in either order: 10 and 250 give 240, and so do 250 and 10.
  int32_t from = toInt16(number(f(r, a)));
  int32_t to = toInt16(number(f(r, b)));
  return formatInt(toInt16(std::abs(to - from)));
}

// Where the leading number of a text ends (after blanks, sign, digits and a fraction).
size_t leadingNumberEnd(std::string_view text) {
  // For "12;abc" the result is 2, the index of the first character after the number. A text
  // without a number gives the index after its blanks and sign, so 0 for "abc".
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  }
  return i;
}

std::string_view afterFirstComma(std::string_view text) {
  // A text without a comma has no parameters and gives an empty view.
  size_t comma = text.find(',');
  return comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
}

// A jump label such as [TEXT1] holds "TEXT" in its first characters as a text box record
// does; it stays a label, so that the jumps to it find it.
bool isLabel(std::string_view record) {
  // Only the first character that is not a blank decides, so an indented label counts too.
  size_t first = record.find_first_not_of(' ');
  return first != std::string_view::npos && record[first] == '[';
}

// Actions the page preview lets do something: show media, messages, programs and help.
bool previewAction(double n) { return n > 6 && n < 15; }

}  // namespace

// Reads four numbers and then takes the rest as the graphic, so commas in a file name survive.
// "Hintergrund=2,255,0,0,bild.bmp" gives mode 2, colour 255, no gradient colours and "bild.bmp".
// Without a "=" the values stay at their defaults, mode 0 among them.
Background readBackground(std::string_view record) {
  Background b;
  size_t eq = record.find('=');
  if (eq == std::string_view::npos) return b;
  std::string_view rest = record.substr(eq + 1);
  auto next = [&rest]() {
    std::string_view value = rest;
    size_t comma = rest.find(',');
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return value;
  };
  // Only the low byte of the mode is kept: 256 becomes 0, and the mode is never negative, which
  // the comparisons in writeBackground rely on.
  b.mode = static_cast<uint8_t>(toInt32(number(next())));
  b.colour = toInt32(number(next()));
  b.gradientFrom = toInt32(number(next()));
  b.gradientTo = toInt32(number(next()));
  b.graphic = trimmed(rest);
  return b;
}

// The number is taken from the record's first field, and a sheet without the record is a main
// sheet.
bool isSubWindowSheet(std::string_view content) {
  std::string_view record = findFromKey(content, kWindowKey);
  return !record.empty() && number(field(record, 0, 1)) > 0;
}

SheetTranslator::SheetTranslator(ScriptText& out, const JumpTargets& targets,
                                 CompileCounters& counters, TranslationMode mode)
    : m_out(out), m_targets(targets), m_counters(counters), m_mode(mode) {}

// The sub-window flag is settled before any record is read, because actions that run in place and
// the later action sections both pass it on. The counters are left alone.
void SheetTranslator::beginSheet(std::string_view content) {
  m_buttonActions.clear();
  m_listActions.clear();
  m_subWindow = isSubWindowSheet(content);
  Background background = readBackground(findFromKey(content, kBackgroundKey));
  m_backgroundColour = background.colour;
  m_backgroundText = formatInt(background.colour);
}

void SheetTranslator::writeBackground(const Background& b) {
  // Mode 0 is the gradient, so a sheet without a background record gets one from 0 to 0. Each
  // colour is split with its lowest byte first: 255 is written as 255,0,0.
  if (b.mode == 0) {
    auto byte = [](int32_t colour, int shift) { return formatInt((colour >> shift) & 0xFF); };
    m_out.lineOf("Farbverlauf(", byte(b.gradientFrom, 0), ",", byte(b.gradientFrom, 8), ",",
                 byte(b.gradientFrom, 16), ",", byte(b.gradientTo, 0), ",", byte(b.gradientTo, 8),
                 ",", byte(b.gradientTo, 16), ",3)");
    return;
  }
  m_out.lineOf("CLR(", formatInt(b.colour), ")");
  // The graphic comes after the plain colour and in addition to it. Its first argument counts from
  // 1, so mode 2 writes GRAFIKHINT(1,...).
  if (b.mode >= 2) m_out.lineOf("GRAFIKHINT(", formatInt(b.mode - 1), ",", b.graphic, ")");
}

// Writes the background before the objects, wherever its record stands in the sheet, since later
// drawing goes on top. The action sections are not written here; the caller asks for them with
// emitActionSections.
void SheetTranslator::translateSheet(std::string_view content, int sheetNumber) {
  beginSheet(content);
  writeBackground(readBackground(findFromKey(content, kBackgroundKey)));
  // The first record holding the window properties and the first holding the background are
  // taken out before the records are translated; a second one of either goes through the table.
  bool windowTaken = false;
  bool backgroundTaken = false;
  for (std::string_view record : splitRecords(content)) {
    if (!windowTaken && record.find(kWindowKey) != std::string_view::npos) {
      windowTaken = true;
      continue;
    }
    if (!backgroundTaken && record.find(kBackgroundKey) != std::string_view::npos) {
      backgroundTaken = true;
      continue;
    }
    translateRecord(record, sheetNumber);
  }
  // Closes the object lines of a sub-window sheet with a numbered label, such as [UFENSTEREND3X]
  // for number 3.
  if (m_subWindow) m_out.lineOf("[UFENSTEREND", formatInt(sheetNumber), "X]");
}

// The second colour is the sheet's plain background colour, even when the sheet shows a gradient
// or a graphic.
void SheetTranslator::colourLine(std::string_view foreground) {
  m_out.lineOf("COLOR(", foreground, ",", m_backgroundText, ")");
}

// Covers the records that look different while the author edits. handled is true unless the last
// branch is reached, and then translateRecord goes on with the common table.
void SheetTranslator::editViewRecord(std::string_view upper, std::string_view r, bool& handled) {
  handled = true;
  if (startsWith(upper, "LAUFSCHRIFT=")) {
    // A framed static text stands for the running text while the author edits.
    colourLine(f(r, 7));
    m_out.lineOf("SCHRIFT(", fs(r, 8, 13), ")");
    std::string rect = fs(r, 3, 6);
    m_out.lineOf("BOX(", rect, ")");
    m_out.lineOf("TEXT(", fe(r, 14), ",", rect, ",0)");
  } else if (startsWith(upper, "TEXT=")) {
    colourLine(f(r, 5));
    // The frame is extra to the edit view; the common table writes the text alone.
    m_out.lineOf("BOX(", fs(r, 1, 4), ")");
    m_out.lineOf("SCHRIFT(", fs(r, 6, 11), ")");
    m_out.lineOf("TEXT(", fe(r, 13), ",", fs(r, 1, 4), ",", f(r, 12), ")");
  } else if (startsWith(upper, "UWIN=")) {
    // The line setting is changed for this one box and set again after it, so that it does not
    // carry over to the records that follow.
    m_out.line("DEFLINE(1,1)");
    colourLine(fe(r, 5));
    m_out.lineOf("BOX(", fs(r, 1, 4), ")");
    m_out.line("DEFLINE(0,1)");
  } else if (startsWith(upper, "MCI_")) {
    // Media are not played while editing: a frame with the kind's name marks the place. An unknown
    // kind still gets a frame, while the common table writes nothing for it.
    int32_t kind = toInt32(number(r.substr(4)));
    std::string_view name = kind == kMediaVideo       ? "VIDEO"
                            : kind == kMediaAnimation ? "ANIMATION"
                            : kind == kMediaSound     ? "SOUND"
                                                      : "unbekannt";
    colourLine("0");
    m_out.lineOf("BOX(", fs(r, 1, 4), ")");
    m_out.lineOf("TEXT(", name, ",", fs(r, 1, 4), ",1)");
  } else if (startsWith(upper, "MOUSE=")) {
    colourLine("0");
    m_out.line("DEFLINE(1,1)");
    // The two points of the mouse movement are joined by a line, so the author sees the path.
    m_out.lineOf("LINE(", fs(r, 1, 4), ")");
    m_out.line("DEFLINE(0,1)");
  } else if (startsWith(upper, "BUTTON") && toInt32(number(r.substr(6))) == 6) {
    // Kind 6 is drawn as a captioned frame and takes no control number. The other button kinds
    // fall through to the common table and become controls.
    colourLine("0");
    m_out.lineOf("BOX(", fs(r, 1, 4), ")");
    m_out.line("SCHRIFT(Arial,-9,0,400,0,0)");
    m_out.lineOf("TEXT(Aktionsfeld,", fs(r, 1, 4), ",1)");
  } else {
    handled = false;
  }
}

// The order of the tests matters: the exact "TEXT=" has to come before the loose search for
// "TEXT", which would otherwise turn static texts into text boxes.
void SheetTranslator::translateRecord(std::string_view r, int sheetNumber) {
  if (isBlank(r)) return;
  // Twelve characters are enough for the longest key compared here, "LAUFSCHRIFT=". A longer key
  // would never match this prefix.
  std::string upper = upperCase(r.substr(0, 12));
  if (m_mode == TranslationMode::EditView) {
    bool handled = false;
    editViewRecord(upper, r, handled);
    if (handled) return;
  }
  if (startsWith(upper, "LAUFSCHRIFT=")) {
    colourLine(f(r, 7));
    m_out.lineOf("SCHRIFT(", fs(r, 8, 13), ")");
    m_out.lineOf("LAUFTEXT(", fs(r, 1, 6), ",", fe(r, 14), ")");
  } else if (startsWith(upper, "TEXT=")) {
    colourLine(f(r, 5));
    m_out.lineOf("SCHRIFT(", fs(r, 6, 11), ")");
    m_out.lineOf("TEXT(", fe(r, 13), ",", fs(r, 1, 4), ",", f(r, 12), ")");
  } else if (upper.substr(0, 5).find("TEXT") != std::string::npos && !isLabel(r)) {
    // Text boxes and buttons draw on the same counter, so their ids cannot collide; the first
    // control of a compile gets 301. The record's second corner is turned into width and height,
    // as BUTTON takes a size.
    int32_t id = nextControl() + 300;
    m_out.lineOf("BUTTON(7,", fs(r, 1, 2), ",", extent(r, 1, 3), ",", extent(r, 2, 4), ",",
                 formatInt(id), ",", textBoxAlignment(f(r, 12)), ",", fe(r, 13), ")");
  } else if (startsWith(upper, "LINE=")) {
    colourLine(fe(r, 5));
    m_out.lineOf("LINE(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "UWIN=")) {
    m_out.lineOf("UNTERFENSTER(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "BOX=")) {
    colourLine(fe(r, 5));
    m_out.lineOf("BOX(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "PBOX=")) {
    colourLine(fe(r, 5));
    m_out.lineOf("PBOX(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "CIRCLE=")) {
    colourLine(fe(r, 5));
    m_out.lineOf("CIRCLE(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "PCIRCLE=")) {
    colourLine(fe(r, 5));
    m_out.lineOf("PCIRCLE(", fs(r, 1, 4), ")");
  } else if (startsWith(upper, "MCI_")) {
    // The kind stands right after the four characters of "MCI_". Sound gets no rectangle, and an
    // unknown kind leaves no line in the script.
    switch (toInt32(number(r.substr(4)))) {
      case kMediaVideo: m_out.lineOf("PLAYAVI(0,", fe(r, 5), ",", fs(r, 1, 4), ")"); break;
      case kMediaAnimation: m_out.lineOf("PLAYANI(0,", fe(r, 5), ",", fs(r, 1, 4), ")"); break;
      case kMediaSound: m_out.lineOf("PLAYSOUND(0,", fe(r, 5), ")"); break;
      default: break;
    }
  } else if (startsWith(upper, "MOUSE=")) {
    // Fields 1 and 2 are the start; the second line takes field 3 and everything after it as the
    // target.
    m_out.lineOf("MOUSEMOVE(", fs(r, 1, 2), ")");
    m_out.lineOf("MOUSEMOVE(", fe(r, 3), ")");
  } else if (startsWith(upper, "BUTTON")) {
    button(r);
  } else if (upperCase(r).find(kWindowKey) != std::string::npos) {
    // A second window-properties record says nothing more.
  } else if (startsWith(upper, "AKTION=")) {
    // Only a real compile runs actions where they stand. Drawing a sheet or previewing it must not
    // set them off.
    if (m_mode != TranslationMode::Compile) return;
    ActionPlace place{ActionSite::Sheet, sheetNumber, m_subWindow};
    actionLines(m_out, m_targets, place, actionNumberOf(f(r, 1)), fe(r, 2));
  } else {
    // A record that matches nothing above is copied unchanged, which is how jump labels reach the
    // script.
    m_out.line(r);
  }
}

// Writes the load line at once and returns the slot it used. Callers must do this before they
// write the button line, so that the picture is loaded when the button refers to it.
std::string SheetTranslator::nextPicture(std::string_view file) {
  std::string slot = formatInt(m_counters.pictures++);
  m_out.lineOf("GRAFIKLOAD(", file, ",", slot, ")");
  return slot;
}

// The control number is taken before the kind is looked at, so lists use one up as well. With
// counter 4 the control id is 304, while the label is AKTION_X4X, without the 300.
void SheetTranslator::button(std::string_view r) {
  int32_t kind = toInt32(number(r.substr(6)));
  int32_t c = nextControl();
  std::string id = formatInt(c + 300);
  std::string xy = fs(r, 1, 2);
  std::string w = extent(r, 1, 3);
  std::string h = extent(r, 2, 4);
  // Lists have no action of their own; each entry carries one, so none of the label handling below
  // applies.
  if (kind == kButtonList || kind == kButtonCombo) {
    listButton(r, kind, c + 300, xy, w + "," + h);
    return;
  }
  std::string action = fe(r, 14);
  std::string label;
  switch (m_mode) {
    case TranslationMode::Compile:
      // The label and the noted action belong together: without the entry in the list,
      // emitActionSections would write no section for the label to lead to.
      m_buttonActions.push_back({c, action});
      label = "AKTION_X" + formatInt(c) + "X";
      break;
    case TranslationMode::EditView: label = "ENDE"; break;
    case TranslationMode::Preview: {
      // Action 9 keeps its own section, action 3 leads to ENDE and so ends the preview, and 0
      // leaves the label empty.
      double n = number(action);
      if (previewAction(n)) {
        m_buttonActions.push_back({c, action});
        label = "AKTION_X" + formatInt(c) + "X";
      } else if (n > 0) {
        label = "ENDE";
      }
      break;
    }
  }
  if (kind == kButtonPicture) {
    std::string g1 = trimmed(f(r, 12));
    std::string g2 = trimmed(f(r, 13));
    // An empty or blank file name loads nothing and takes no slot.
    std::string s1 = g1.empty() ? std::string() : nextPicture(g1);
    std::string s2 = g2.empty() ? std::string() : nextPicture(g2);
    // One picture serves for both states, whichever of the two it is.
    if (s2.empty()) s2 = s1;
    if (s1.empty()) s1 = s2;
    // With no picture at all both slots are written as 0, which keeps the number of arguments the
    // same.
    if (s1.empty()) s1 = s2 = "0";
    m_out.lineOf("BUTTON(", formatInt(kind), ",", xy, ",", w, ",", h, ",", id, ",", label, ",", s1,
                 ",", s2, ")");
  } else {
    m_out.lineOf("BUTTON(", formatInt(kind), ",", xy, ",", w, ",", h, ",", id, ",", label, ",",
                 f(r, 5), ")");
  }
}

void SheetTranslator::listButton(std::string_view r, int32_t kind, int32_t id, std::string_view xy,
                                 std::string_view size) {
  std::string idText = formatInt(id);
  // The control has to exist before entries are added to it, so its line comes first. Label and
  // last argument stay empty.
  m_out.lineOf("BUTTON(", formatInt(kind), ",", xy, ",", size, ",", idText, ",,)");
  std::string_view command = kind == kButtonList ? "ADDLIST(" : "ADDCOMBO(";
  std::string entries = fe(r, 12);
  std::string_view rest = entries;
  int32_t k = 0;
  // Only pieces followed by a comma are entries; the record ends with one more comma.
  for (size_t comma = rest.find(','); comma != std::string_view::npos; comma = rest.find(',')) {
    std::string_view piece = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    // Blank pieces get neither a line nor an index, so k stays in step with the entries written.
    if (isBlank(piece)) continue;
    size_t open = piece.find('{');
    // "Rot{7}" gives the text "Rot" and the action "7". Without a brace the whole piece is the
    // text and the action is empty; without the closing brace the action runs to the end of the
    // piece.
    std::string_view text = piece.substr(0, open);
    std::string_view action;
    if (open != std::string_view::npos) {
      size_t close = piece.find('}', open + 1);
      action = piece.substr(
          open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    }
    m_out.lineOf(command, idText, ",", text, ")");
    // An action the preview does not allow is emptied, but the entry is still noted, so each
    // written entry gets a section.
    if (m_mode != TranslationMode::Compile && !previewAction(number(action))) action = {};
    m_listActions.push_back({id, k, std::string(action)});
    ++k;
  }
}

void SheetTranslator::emitActionSections(int sheetNumber) {
  // Each section ends with a jump back to the waiting loop; without it the script would run on
  // into the next section. The preview has a single loop, WARTEN1X, which renderScript writes, so
  // the sheet number counts only in a compile.
  std::string closing;
  if (m_mode != TranslationMode::Compile || !m_subWindow)
    closing =
        "GOTO(WARTEN" + formatInt(m_mode == TranslationMode::Compile ? sheetNumber : 1) + "X)";
  else
    closing = "GOTO(UNTERFESTER_WARTEN)";
  ActionPlace place{ActionSite::Sheet, sheetNumber, m_subWindow};
  const bool preview = m_mode != TranslationMode::Compile;
  for (const ButtonAction& b : m_buttonActions) {
    // Uses the counter kept by button, so that the label is the same text as in the BUTTON line.
    m_out.lineOf("[AKTION_X", formatInt(b.counter), "X]");
    int32_t action = actionNumberOf(b.action);
    // Whatever would leave the sheet ends the preview. A jump by x sheets leaves it too: the
    // preview holds no other sheet to jump to, and the jump would only stop at an error box.
    if (preview && (action < 7 || action == kActionJumpBy)) action = 6;
    actionLines(m_out, m_targets, place, action, afterFirstComma(b.action));
    m_out.line(closing);
  }
  for (const ListAction& l : m_listActions) {
    // List labels are built from the control id, 300 included, and the entry index from 0: the
    // third entry of control 305 is [AKTION_L305_A2X].
    m_out.lineOf("[AKTION_L", formatInt(l.id), "_A", formatInt(l.entry), "X]");
    std::string_view a = l.action;
    int32_t action = actionNumberOf(a);
    if (preview && (action < 7 || action == kActionJumpBy)) action = 99999;
    // One character after the number is skipped, whichever it is, because a comma would already
    // have ended the entry in listButton. "7;abc" gives start 2 and the parameters "abc". For "8"
    // alone start is 2 with a size of 1; the comparison below then passes an empty text, as substr
    // would throw.
    size_t start = leadingNumberEnd(a) + 1;
    actionLines(m_out, m_targets, place, action, start < a.size() ? a.substr(start) : "");
    m_out.line(closing);
  }
}

}  // namespace mobi::compiler
