#pragma once
// "&Projekt erstellen...": the project assistant, a window that leads the author through the
// questions of a package, compiles and packs the project and copies it to its target.

#include "editor/model/sheet_model.h"
#include "packager/assistant_values.h"
#include "packager/packing_run.h"
#include "platform/platform_context.h"

class QWidget;

namespace mobi::packager {

// The assistant's values, which keep what the author chose for as long as the editor runs: a
// table of the run's context.
AssistantValues& assistantValues(platform::PlatformContext& context);

// Runs the assistant modally over the editor's project list (slot 50) and open sheets, and
// redraws the current sheet when it closes. Returns the result of the dialog: 1 when the
// package was copied to its target, 0 when the assistant was left before.
int runProjectAssistant(platform::PlatformContext& context, QWidget* parent, SheetModel& model);

// Where the assistant packs from and whether it carries the runtime; the editor's are the
// program's own directories and a runtime.
struct AssistantSetup {
  PackagePlaces places = PackagePlaces::ofThisProgram();
  bool runtime = true;
};
int runProjectAssistant(platform::PlatformContext& context, QWidget* parent, SheetModel& model,
                        const AssistantSetup& setup);

}  // namespace mobi::packager
