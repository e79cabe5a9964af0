/*
 * Turns the record files of packing into LinkRecord values and back, and formats byte totals for
 * display. Both list formats share readRecords(), which differs only in the number of lines per
 * record. Records are found by counting lines, so the text functions must write the fields in the
 * order in which they are read.
 */
#include "packager/link_records.h"

#include "common/cp1252.h"
#include "common/numbers.h"

namespace mobi::packager {

namespace {

// The lines of a text file, each without its CR LF.
std::vector<std::string> textLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  // A blank line in the middle is kept, since dropping it would shift the records after it. A line
  // end at the close of the text adds no further line.
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    pos = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

std::vector<LinkRecord> readRecords(std::string_view text, size_t lineCount) {
  std::vector<std::string> lines = textLines(text);
  std::vector<LinkRecord> records;
  // With 3 lines to a record, 7 lines give two records and the seventh line is ignored.
  for (size_t i = 0; i + lineCount <= lines.size(); i += lineCount) {
    LinkRecord r;
    r.type = argInt32(lines[i]);
    r.file = lines[i + 1];
    r.newPath = lines[i + 2];
    if (lineCount == 4) {
      std::string_view digits = trimBlanks(lines[i + 3]);
      // Read digit by digit into 64 bits, stopping at the first other character: "1234x" gives
      // 1234, and a line without digits gives 0.
      for (char c : digits) {
        if (c < '0' || c > '9') break;
        r.total = r.total * 10 + static_cast<uint64_t>(c - '0');
      }
    }
    records.push_back(std::move(r));
  }
  return records;
}

}  // namespace

std::vector<LinkRecord> readLinkRecords(std::string_view text) { return readRecords(text, 3); }
std::vector<LinkRecord> readFinalRecords(std::string_view text) { return readRecords(text, 4); }

std::string linkRecordText(const LinkRecord& r) {
  return formatInt(r.type) + "\r\n" + r.file + "\r\n" + r.newPath + "\r\n";
}

std::string finalRecordText(const LinkRecord& r) {
  return linkRecordText(r) + std::to_string(r.total) + "\r\n";
}

std::string megabytes(uint64_t totalBytes) {
  // In hundredths, rounded half up as the old number formatting did; whole numbers keep the
  // 64-bit total exact where a double would not.
  uint64_t hundredths = (totalBytes * 100 + 512000) / 1024000;
  // Above this limit totalBytes * 100 would wrap, so the size is cut to whole megabytes and shown
  // with ".00".
  if (totalBytes > UINT64_MAX / 100) hundredths = (totalBytes / 1024000) * 100;
  // The leading zero keeps two decimals: 1 075 200 bytes are 105 hundredths, so 5 becomes "05" and
  // the result is "1.05".
  std::string cents = std::to_string(hundredths % 100);
  if (cents.size() < 2) cents.insert(0, "0");
  return std::to_string(hundredths / 100) + "." + cents;
}

std::string sizeText(uint64_t totalBytes) {
  return fromUtf8("Ihr Projekt hat folgende Gesamtgröße:") + "\n\r" + megabytes(totalBytes) +
         " MB, wo soll das Projekt nun hinkopiert werden ?)";
}

}  // namespace mobi::packager
