#pragma once
// The sheet-settings dialogs without their widgets: the background ("Hintergrund"), the window
// kind ("Fenstereigenschaften"), the grid ("Gitter") and the drawing colours ("Faben"). Each
// dialog keeps one of these states while it is open, changes it by the functions named after
// its buttons and stores it on "&OK".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/editor_settings.h"
#include "editor/model/record.h"
#include "editor/model/sheet_model.h"

namespace mobi {

// "Hintergrund": the radio choice, the two check boxes, three colours and the graphic file.
enum class BackgroundChoice { None, Gradient, Colour, Graphic };
struct BackgroundDialog {
  BackgroundChoice choice = BackgroundChoice::None;
  bool centre = false;  // "&mitte"
  bool tile = false;    // "&kacheln"
  int32_t colour = 0;
  int32_t gradientFrom = 0;
  int32_t gradientTo = 0;
  std::string file;  // blanks at both ends removed
  bool operator==(const BackgroundDialog&) const = default;
};
inline constexpr std::string_view kBackgroundHelp = "Hintergrund";

// Opening: the sheet's background record read; mode 0 checks "Farb&verlauf", 1 "&Farbe", 2
// "&Grafik" and "&mitte", 3 "&Grafik" and "&kacheln". A sheet without one reads as mode 0 with
// black colours.
BackgroundDialog openBackgroundDialog(std::string_view content);
// "Fa&rbe" with the colour the chooser returned: "&Farbe" becomes the only choice.
void chooseBackgroundColour(BackgroundDialog& d, int32_t colour);
// "&von" and "&nach": "Farb&verlauf" becomes the only choice.
void chooseGradientFrom(BackgroundDialog& d, int32_t colour);
void chooseGradientTo(BackgroundDialog& d, int32_t colour);
// "&mitte" and "&kacheln": "&Grafik" becomes the choice and only the clicked box stays checked.
void clickCentre(BackgroundDialog& d);
void clickTile(BackgroundDialog& d);
// "&definieren" with the file the dialog returned (empty: cancelled, nothing changes).
void defineBackgroundGraphic(BackgroundDialog& d, std::string_view file);
// The mode "&OK" writes: 2 for "&Grafik" (3 with "&kacheln"), else 1 for "&Farbe", else 0.
int32_t backgroundMode(const BackgroundDialog& d);
// "Hintergrund=" mode, colour, gradient-from, gradient-to, file (an empty last field for none).
std::string backgroundRecord(const BackgroundDialog& d);
// "&OK": undo copy, the old background records removed, the new one first in the sheet with
// its separator (also when it is the only record), repaint.
void applyBackground(SheetModel& model, int slot, const BackgroundDialog& d);

// "Fenstereigenschaften": 0 "&Hauptfenster", anything else "&Unterfenster"; 0 without record.
inline constexpr std::string_view kWindowPropertiesHelp = "Fenstereigenschaften";
int32_t windowKind(std::string_view content);
// "&OK": undo copy, every window-properties record removed and "WINEIGENSCHAFTEN=" 0 or 1 ",0"
// appended, so it is the last record and the only one; it becomes the selection as every
// appended record does.
void applyWindowProperties(SheetModel& model, int slot, bool subWindow);

// "Gitter": the radio buttons "&kein Raster" to "Raster &20x20" are the grid index 0 to 4.
inline constexpr std::string_view kGridHelp = "Gitter";
// The radio buttons in the order of the grid index.
std::vector<std::string> gridChoiceNames();
struct GridDialog {
  int gridIndex = 0;  // the checked radio button
};
GridDialog openGridDialog(const SheetModel& model);
// "&Farbe": the chosen colour is the grid colour at once and stays even after "&Abbruch".
void chooseGridColour(SheetModel& model, int32_t colour);
// "&OK": the grid index of the checked button (outside 0 to 4 reads as 0); every sheet window
// is repainted with the new grid.
void applyGrid(SheetModel& model, const GridDialog& d);
// What the settings file keeps of the grid.
void storeGridSettings(const SheetModel& model, EditorSettings& settings);

// "Faben" (the dialog's title as it stands): the drawing and background colours, restored on
// "&Abbruch".
inline constexpr std::string_view kDrawingColoursTitle = "Faben";
inline constexpr std::string_view kDrawingColoursHelp = "Farbe_setzen";
struct DrawingColoursDialog {
  int32_t drawingColour = 0;     // as the dialog opened
  int32_t backgroundColour = 0;  // as the dialog opened
};
DrawingColoursDialog openDrawingColours(const SheetModel& model);
// "&Vordergrund" and "&Hintergrund": the colours change at once (the swatches follow).
void chooseDrawingColour(SheetModel& model, int32_t colour);
void chooseBackgroundPenColour(SheetModel& model, int32_t colour);
void cancelDrawingColours(SheetModel& model, const DrawingColoursDialog& d);

}  // namespace mobi
