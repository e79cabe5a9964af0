// Feeds arbitrary bytes to the record readers: the record list, every record layout, the field
// extractor, list entries, actions, the menu record, the ordering lists and the settings file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/field.h"
#include "editor/model/action_text.h"
#include "editor/model/editor_settings.h"
#include "editor/model/list_entry.h"
#include "editor/model/object_record.h"
#include "editor/model/order_lists.h"
#include "editor/model/project_list.h"
#include "editor/model/record.h"
#include "editor/model/record_ops.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mobi;
  if (size < 2) return 0;
  // The first two bytes choose the fields to extract; the rest is the content.
  int a = data[0] % 24;
  int b = data[1] % 24;
  std::string_view content(reinterpret_cast<const char*>(data) + 2, size - 2);

  for (std::string_view piece : splitRecords(content)) {
    check(!piece.empty() && piece.find(kRecordSeparator) == std::string_view::npos);
    std::string f = field(piece, a, b);
    check(f.size() <= piece.size());
    (void)recordInt(piece, a + 1);
    (void)splitFields(piece);
    ObjectRecord record = readRecord(piece);
    std::string written = writeRecord(record);
    if (!std::holds_alternative<UnknownRecord>(record)) {
      // What the editor writes holds no separator or line break, and reads back to itself.
      check(written.find_first_of("\x03\r\n") == std::string::npos);
      check(writeRecord(readRecord(written)) == written);
    } else {
      check(written == piece);
    }
    (void)readListEntries(piece);
    (void)parseActionText(piece);
    (void)readMenuRecord(piece);
  }

  (void)sheetPaths(content);
  (void)readProjectProperties(content);
  ProjectWindowList w = openProjectWindow(content);
  std::string ok = closeProjectWindow(w);
  check(sheetPaths(ok) == w.items);
  RunOrderList r = openRunOrder(content);
  (void)closeRunOrder(r);

  std::string edited(content);
  std::string found = findRecordText(edited, content.substr(0, 5));
  removeRecordText(edited, found);
  replaceRecordText(edited, content.substr(0, 3), "LINE=1,2,3,4,5");
  appendRecordText(edited, content.substr(0, 7));
  std::string path(content.substr(0, 12));
  addSheetPath(edited, path);
  moveSheetPathToEnd(edited, path);

  (void)parseEditorSettings(content);
  return 0;
}
