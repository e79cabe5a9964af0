#pragma once
// The positions dialog ("Objektpositionen"): the first point and the size of an object as four
// numbers, or for ellipses the centre and the two radii.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mobi {

struct PositionValues {
  // The labels of the four edits (Windows-1252): "x", "y", then "Länge" and "Höhe", or for
  // ellipses "Radius X" and "Radius Y".
  std::array<std::string, 4> labels;
  // x1, y1, then x2 - x1 and y2 - y1, or the radii.
  std::array<int32_t, 4> values{};
  bool ellipse = false;
};

inline constexpr std::string_view kPositionsDialogTitle = "Objektpositionen";
inline constexpr std::string_view kPositionsGroup = "Objektdaten";
inline constexpr std::string_view kPositionsHelpTopic = "Positionen";

// The dialog's content for a record; empty for records without coordinates.
std::optional<PositionValues> positionValues(std::string_view record);
// "&OK": x1 and y1 as given; the radii as given, otherwise x2 = x1 + "Länge" and
// y2 = y1 + "Höhe"; the record rebuilt around them.
std::string applyPositionValues(std::string_view record, const std::array<int32_t, 4>& values);
// The same from the texts of the four edits, each read as a number (0 when it is none).
std::string applyPositionTexts(std::string_view record, const std::array<std::string, 4>& texts);

}  // namespace mobi
