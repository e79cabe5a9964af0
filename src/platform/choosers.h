#pragma once
// The colour and font choosers of the editor's dialogs. Colours are the records' 32-bit values
// (red in the low byte); heights are those of a font text (negative: the character height in
// pixels).

#include <cstdint>
#include <string>

namespace mobi::platform {

// Opens with the given colour; its 16 custom colours are kept for as long as the program runs.
// Returns the colour chosen, or the given one when the author cancels. Traced
// `colour <given> -> <chosen>|cancelled`; in an automated run the input's `colour` answers.
uint32_t chooseColour(uint32_t given);

struct ChosenFont {
  std::string face = "Arial";  // Windows-1252
  int height = -17;
  int width = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  uint32_t colour = 0;
};

// Opens with the given font and colour, screen fonts with colour and underline. Returns whether
// the author confirmed; then font holds the choice. A font the author did not change comes back
// exactly as given (its height and width as they were). Traced
// `font "<given>" <colour> -> "<chosen>" <colour>|cancelled`; the input's `font` answers.
bool chooseFont(ChosenFont& font);

// "Arial,-17,0,400,0,0" for the trace and the input file.
std::string fontDescription(const ChosenFont& font);
// Reads such a text; missing or malformed numbers read as 0 (a font text's rule).
ChosenFont fontFromDescription(const std::string& text, uint32_t colour);

}  // namespace mobi::platform
