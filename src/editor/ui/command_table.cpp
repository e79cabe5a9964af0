/*
 * Holds the menu as one flat list of titles, entries and separators and the toolbar as a second
 * list, tied together by the command that a row or button carries. rowOf turns a command into an
 * index of the menu list. usableWithoutSheet compares such indexes to decide by position whether a
 * row works while no sheet is open, and toolbarHint uses them to borrow the menu wording for a
 * button. The order of the menu rows is therefore part of the logic, not only of the look.
 */
#include "editor/ui/command_table.h"

#include "common/cp1252.h"

namespace mobi::editor {

namespace {

using K = MenuRow::Kind;
using C = Command;

// Titles and separators carry C::None, as does a toolbar button without a command, so code that
// searches by command has to check the kind of row as well.
MenuRow title(const char* text) { return {K::Title, text, C::None}; }
MenuRow entry(const char* text, C command) { return {K::Entry, text, command}; }
MenuRow separator() { return {K::Separator, "-", C::None}; }

}  // namespace

// The list is built on the first call and stays the same afterwards, so indexes into it and
// references to its rows remain valid. A menu consists of its title row and the rows up to the
// next title.
const std::vector<MenuRow>& menuRows() {
  static const std::vector<MenuRow> rows = {
      title("&Datei"),
      entry("Neues Proje&kt", C::NewProject),
      entry("Projekt ö&ffnen...", C::OpenProject),
      entry("Projekt speichern", C::SaveProject),
      entry("Projekt speichern unter...", C::SaveProjectAs),
      separator(),
      entry("&Neues &Blatt...", C::NewSheet),
      entry("Blatt hinzu&laden...", C::AddSheet),
      entry("Blatt &speichern", C::SaveSheet),
      entry("Blatt speichern &unter...", C::SaveSheetAs),
      separator(),
      entry("Blatt schlie&ßen", C::CloseSheet),
      separator(),
      entry("Seiten&ansicht", C::Preview),
      entry("&Drucken...", C::Print),
      entry("Ein&richten...", C::PrinterSetup),
      separator(),
      entry("&Ende", C::Quit),
      title("&Bearbeiten"),
      entry("&Rückgängig", C::Undo),
      separator(),
      entry("&Ausschneiden", C::Cut),
      entry("Kopieren", C::Copy),
      separator(),
      entry("Einfügen", C::Paste),
      separator(),
      entry("&Gitter...", C::Grid),
      title("&Formular"),
      entry("&Fenstereigenschaften...", C::WindowProperties),
      separator(),
      entry("&Ablaufreihenfolge...", C::RunOrder),
      separator(),
      entry("&Hintergrund...", C::Background),
      separator(),
      entry("&Unterfensterbereich", C::SubWindowArea),
      title("&Schalter"),
      entry("&Button", C::Button),
      separator(),
      entry("&Checkbutton", C::CheckButton),
      entry("&Radiobutton", C::RadioButton),
      separator(),
      entry("&Listbox", C::ListBox),
      entry("&Combobox", C::ComboBox),
      separator(),
      entry("&Aktionsfeld", C::ActionField),
      separator(),
      entry("&Menüdesigner...", C::MenuDesigner),
      title("&Objekte"),
      entry("&Grafik (Orginalgröße)...", C::GraphicOwnSize),
      separator(),
      entry("Grafi&k (freie  Größe)...", C::GraphicFreeSize),
      separator(),
      entry("&Video...", C::Video),
      entry("&Animation...", C::Animation),
      separator(),
      entry("Sound s&pielen...", C::Sound),
      separator(),
      entry("&Text...", C::Text),
      entry("Tex&tbox..", C::TextBox),
      entry("Laufte&xt...", C::ScrollingText),
      separator(),
      entry("&Farbe setzen...", C::Colours),
      entry("L&inie", C::Line),
      entry("&Rechteck", C::Rectangle),
      entry("R&echteck gefüllt", C::FilledRectangle),
      entry("Elli&pse", C::Ellipse),
      entry("Ellipse gef&üllt", C::FilledEllipse),
      title("Aktionen"),
      entry("&Aktion einfügen...", C::InsertAction),
      separator(),
      entry("&Mausbewegung", C::MouseMovement),
      separator(),
      entry("&Warten...", C::Wait),
      separator(),
      entry("Mar&ke einfügen...", C::JumpLabel),
      separator(),
      entry("&Sprung einfügen...", C::Jump),
      separator(),
      entry("&Ausblendung...", C::Transition),
      title("&Projekt"),
      entry("&Starten", C::Start),
      separator(),
      entry("Projekt&fenster...", C::ProjectWindow),
      separator(),
      entry("&Projekt erstellen...", C::ProjectAssistant),
      separator(),
      entry("Pro&jekteigenschaften...", C::ProjectProperties),
      title("&Fenster"),
      entry("Ü&berlappend", C::Cascade),
      entry("&Nebeneinander", C::Tile),
      entry("&Symbole anordnen", C::ArrangeIcons),
      title("&Hilfe ?"),
      entry("&Hilfe", C::Help),
      entry("Hilfe &zu Hilfe", C::HelpOnHelp),
      separator(),
      entry("&Info", C::Info),
      separator(),
      entry("&Zusatzfunktionen...", C::Extras),
      separator(),
      entry("&Über...", C::About),
  };
  return rows;
}

// Gives the index of the first entry with the command, or the number of rows when there is none.
// C::None always ends in the second case, since only entries are compared. Callers must check for
// it before they use the result as an index.
size_t rowOf(Command command) {
  const auto& rows = menuRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].kind == K::Entry && rows[i].command == command) return i;
  return rows.size();
}

// Rows from "Blatt speichern" (index 8) up to the Projekt menu need a sheet, apart from separators
// and "Ende". So "Neues Blatt" at 6 is usable, "Gitter" at 26 is not, and "Starten", which follows
// the Projekt title, is again. The row must be a valid index of menuRows; it is not checked. A new
// row gets its answer from where it is inserted.
bool usableWithoutSheet(size_t row) {
  static const size_t first = rowOf(C::SaveSheet);
  // The title is found by its exact text, ampersand included, because titles have no command to
  // search for. If that text is changed here or in the table alone, the limit becomes the end of
  // the list and the entries of the Projekt, Fenster and Hilfe menus count as needing a sheet.
  static const size_t last = [] {
    const auto& rows = menuRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].kind == K::Title && std::string_view(rows[i].text) == "&Projekt") return i;
    return rows.size();
  }();
  const MenuRow& r = menuRows()[row];
  if (r.kind == K::Separator || r.command == C::Quit) return true;
  return row < first || row > last;
}

// Apart from "_pfei", which has no command, each button names a command that also has a menu
// entry; toolbarHint relies on this for its text.
const std::vector<ToolbarButton>& toolbarButtons() {
  static const std::vector<ToolbarButton> buttons = {
      {"_Neu", C::NewSheet, true, true},         {"_loa", C::AddSheet, true, true},
      {"_sav", C::SaveSheet, true, false},       {"_prin", C::Print, true, false},
      {"_fwin", C::Preview, true, false},        {"_cut", C::Cut, true, false},
      {"_copy", C::Copy, true, false},           {"_past", C::Paste, true, false},
      {"_grid", C::Grid, true, false},           {"_run", C::Start, true, true},
      {"_PRA", C::ProjectAssistant, true, true}, {"_pfei", C::None, false, false},
      {"_line", C::Line, false, false},          {"_Full", C::Background, false, false},
      {"_box", C::Rectangle, false, false},      {"_Pbox", C::FilledRectangle, false, false},
      {"_krei", C::Ellipse, false, false},       {"_Pkrei", C::FilledEllipse, false, false},
      {"_Text", C::Text, false, false},          {"_ltxt", C::ScrollingText, false, false},
      {"_bef", C::RunOrder, false, false},       {"_pro", C::ProjectWindow, false, true},
      {"_vid", C::Video, false, false},          {"_ani", C::Animation, false, false},
      {"_sou", C::Sound, false, false},          {"_gra", C::GraphicFreeSize, false, false},
      {"_che", C::CheckButton, false, false},    {"_rad", C::RadioButton, false, false},
      {"_lis", C::ListBox, false, false},        {"_com", C::ComboBox, false, false},
      {"_but", C::Button, false, false},         {"_Akt", C::ActionField, false, false},
      {"_Men", C::MenuDesigner, false, true},
  };
  return buttons;
}

// The table keeps its texts in UTF-8; the conversion happens here, and the ampersands stay in.
std::string menuText(const MenuRow& row) { return fromUtf8(row.text); }

// Builds the hint from the menu entry with the same command, without ampersands and trailing dots:
// "&Neues &Blatt..." becomes "Neues Blatt". A button whose command has no entry gets an empty
// hint.
std::string toolbarHint(const ToolbarButton& button) {
  size_t row = rowOf(button.command);
  if (row >= menuRows().size()) return {};
  std::string text;
  for (char c : menuText(menuRows()[row]))
    if (c != '&') text += c;
  while (!text.empty() && text.back() == '.') text.pop_back();
  // The menu text was already converted by menuText, so only the first literal, with its umlaut,
  // goes through fromUtf8; the last one is plain ASCII.
  return fromUtf8("Dieser Schalter ist mit Menüpunkt '") + text + "' gleichwertig.";
}

}  // namespace mobi::editor
