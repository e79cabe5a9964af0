#pragma once
// The record files of packing: the link list and packing list (records of three lines: link
// type, file to copy, new path) and the final list (a fourth line: the running byte total).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mobi::packager {

struct LinkRecord {
  int type = 0;
  std::string file;     // the old path, or the file to copy
  std::string newPath;  // where the presentation finds it
  uint64_t total = 0;   // final list only: the bytes up to and including this file
};

// Records of three lines; a last record cut short is dropped.
std::vector<LinkRecord> readLinkRecords(std::string_view text);
std::string linkRecordText(const LinkRecord& record);
// Records of four lines.
std::vector<LinkRecord> readFinalRecords(std::string_view text);
std::string finalRecordText(const LinkRecord& record);

// "Ihr Projekt hat folgende Gesamtgröße:" and the size in MB of 1 024 000 bytes with two
// decimals, as the target page shows it.
std::string sizeText(uint64_t totalBytes);
// The size alone: 2 048 000 bytes give "2.00".
std::string megabytes(uint64_t totalBytes);

}  // namespace mobi::packager
