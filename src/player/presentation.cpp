#include "player/presentation.h"

#include "platform/dialogs.h"
#include "platform/picture_handles.h"
#include "player/interpreter.h"
#include "player/label_index.h"
#include "player/media_link.h"
#include "player/presentation_window.h"

namespace mobi::player {

bool runPresentation(Interpreter& in, const std::string& scriptPath) {
  in.tables().reset();
  in.tables().indexName = LabelIndex::indexNameFor(scriptPath);
  in.labelIndex().setPath(in.tables().indexName);
  in.resetForRun();
  in.windows().resetForRun();
  // Picture buttons find their faces in this run's picture table.
  platform::setPictureLookup([&in](int handle) { return in.windows().pictures.picture(handle); });
  in.runScript(scriptPath);
  platform::setPictureLookup({});
  bool opened = in.openFailure().empty();
  // The pictures and the SCHRIFT( font of the run go with it; the windows stay as they are.
  in.windows().resetForRun();
  in.tables().reset();
  return opened;
}

bool Interpreter::quitQuestion() {
  if (!m_flags.askBeforeQuit) {
    m_state.quitConfirmed = true;
    return true;
  }
  int chosen = platform::messageBox(platform::kIconStop,
                                    "M\xF6"
                                    "chten Sie wirklich das Programm|beenden (ja oder nein)",
                                    2, " &ja | &nein ");
  m_state.quitConfirmed = chosen == 1;
  return m_state.quitConfirmed;
}

void Interpreter::closePresentation() {
  // The edit view draws into the editor's window, which is not ours to close.
  if (m_flags.standalone) closePresentationWindows(*this);
  m_windows.subWindow.isOpen = false;
  m_windows.subWindow.isTarget = false;
  if (m_state.mediaUsed) {
    // Once is enough: the devices are gone afterwards.
    m_state.mediaUsed = false;
    closeAllMedia(m_context);
  }
}

}  // namespace mobi::player
