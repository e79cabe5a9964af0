#pragma once
// Sheets written by the editor's tests: records joined by the separator, and the two records of
// a new sheet.

#include <string>
#include <vector>

namespace mobi::test {

inline std::string records(const std::vector<std::string>& list) {
  std::string out;
  for (const std::string& r : list) out += (out.empty() ? "" : "\x03") + r;
  return out;
}

inline const std::string kWhite = "Hintergrund=1,16777215,0,0";
inline const std::string kMain = "WINEIGENSCHAFTEN=0,0";

}  // namespace mobi::test
