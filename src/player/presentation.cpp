#include "player/presentation.h"

#include "player/interpreter.h"
#include "player/label_index.h"
#include "player/media_link.h"

namespace mobi::player {

bool runPresentation(Interpreter& in, const std::string& scriptPath) {
  in.tables().reset();
  in.tables().indexName = LabelIndex::indexNameFor(scriptPath);
  in.labelIndex().setPath(in.tables().indexName);
  in.resetForRun();
  in.runScript(scriptPath);
  bool opened = in.openFailure().empty();
  in.tables().reset();
  return opened;
}

void Interpreter::closePresentation() {
  // The presentation window joins here with the window layer.
  m_state.subWindowExists = false;
  m_state.subWindowMode = false;
  if (m_state.mediaUsed) {
    // Once is enough: the devices are gone afterwards.
    m_state.mediaUsed = false;
    closeAllMedia();
  }
}

}  // namespace mobi::player
