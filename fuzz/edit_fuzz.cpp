// Feeds arbitrary bytes to the editing logic the way a sheet file or a clipboard text reaches
// it: the paste rules, the hit test at a point, moving and resizing, the positions dialog, the
// object menu's edits, the background and window dialogs and the menu designer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "editor/edit/clipboard_text.h"
#include "editor/edit/hit_test.h"
#include "editor/edit/menu_designer.h"
#include "editor/edit/object_drag.h"
#include "editor/edit/object_menu.h"
#include "editor/edit/positions_dialog.h"
#include "editor/edit/sheet_settings.h"
#include "editor/model/record.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

class Silent : public mobi::MessageSink {
 public:
  int showMessage(const mobi::Message&) override { return 1; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mobi;
  if (size < 4) return 0;
  // The first four bytes give a point (signed, so that far outside counts too).
  SheetPoint at{static_cast<int8_t>(data[0]) * 8, static_cast<int8_t>(data[1]) * 8};
  SheetPoint to{static_cast<int8_t>(data[2]) * 8, static_cast<int8_t>(data[3]) * 8};
  std::string_view content(reinterpret_cast<const char*>(data) + 4, size - 4);

  std::optional<std::string> pasted = pastedRecord(content);
  if (pasted) check(pasted->find_first_of("\x03\r\n") == std::string::npos);

  HitResult hit = hitTest(content, at);
  check(hit.record.empty() || content.find(hit.record) != std::string_view::npos);
  for (std::string_view record : splitRecords(content)) {
    if (std::optional<ObjectDrag> drag = ObjectDrag::begin(record, at, data[0] % 25)) {
      drag->follow(to);
      DragResult moved = drag->finish(to);
      // A rebuilt record gains no separator and keeps its coordinates where it reads them.
      check(moved.record.find('\x03') == std::string::npos);
      if (moved.changed) check(readObjectCoordinates(moved.record).has_value());
    }
    if (std::optional<PositionValues> p = positionValues(record))
      (void)applyPositionValues(record, p->values);
    (void)replaceColour(record, 255);
    (void)replaceGraphicFile(record, "A.BMP", 10, 10);
    (void)replaceMediaFile(record, "A.AVI");
  }

  (void)openBackgroundDialog(content);
  (void)windowKind(content);

  Silent messages;
  SheetView view;
  SheetModel model(messages, view);
  model.setContent(kProjectSlot, std::string(content));
  MemoryMenuGrid grid;
  MenuDesigner designer(model, grid);
  grid.activate(1, data[0] % 4);
  designer.up();
  designer.add("Neu");
  designer.remove();
  designer.cancel();
  check(model.content(kProjectSlot) == content);
  return 0;
}
