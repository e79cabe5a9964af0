#include "player/presentation.h"

#include "player/interpreter.h"
#include "player/label_index.h"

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
  // The presentation window and the media devices join here with their layers; the flags of a
  // closed presentation are all this step keeps.
  m_state.subWindowExists = false;
  m_state.subWindowMode = false;
}

}  // namespace mobi::player
