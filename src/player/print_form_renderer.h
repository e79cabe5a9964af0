#pragma once
// The renderer of print forms: lines of text printed from the top of the page down, with tags in
// braces for fonts and colour, lines, boxes, ellipses, pictures, tabs, frames and page breaks.
// Tag positions are millimetres on the page; the renderer works in the printer's pixels.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events.h"
#include "player/print_form_session.h"

namespace mobi::platform {
class Printer;
class PrintProgressDialog;
}  // namespace mobi::platform

namespace mobi::player {

// Up to 11 numbers read from a tag; unread ones are unset.
struct TagNumbers {
  static constexpr int kMax = 11;
  std::array<std::optional<double>, kMax> values;
  bool has(int i) const { return i >= 0 && i < kMax && values[size_t(i)].has_value(); }
  double operator[](int i) const { return has(i) ? *values[size_t(i)] : 0.0; }
};

// Reads numbers as numeric arguments are read (blanks, sign, digits, fraction, exponent), each
// followed by exactly one separator character, until one cannot be read.
TagNumbers readTagNumbers(std::string_view text);

// Replaces every tab by blanks up to the next multiple of 8 columns (at least one blank).
std::string expandTabs(std::string_view text);

struct PrintFormContext {
  platform::Printer& printer;
  int32_t& pageCounter;
  PrintFontDescription& fontDescription;
  platform::PrintProgressDialog* progress = nullptr;
  // Takes one pending event without waiting (the run's event queue); none when not given.
  std::function<std::optional<platform::Event>()> poll;
};

// Prints the form text on the printer (whose job has been started) page by page; returns whether
// the user cancelled.
bool renderPrintForm(PrintFormContext& context, std::string_view text);

}  // namespace mobi::player
