#pragma once
// The packing run that follows the build compile: it completes the link list with the script,
// its index, the player and the runtime, gathers every file (compressed into one archive per
// base name when asked), writes FERTIG.TXT and INSTALL.INI, and rewrites the link list as the
// final list with the running byte total that the copy step reads.

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/project_compiler.h"
#include "packager/assistant_values.h"
#include "packager/link_records.h"
#include "packager/packing_feedback.h"

namespace mobi::packager {

inline constexpr std::string_view kFinishedMarker = "FERTIG.TXT";
inline constexpr std::string_view kPlayerProgram = "MOBIPLAY.EXE";
inline constexpr std::string_view kInstallerProgram = "MOBISET.EXE";
inline constexpr std::string_view kInstallerInPackage = "INSTALL.EXE";
inline constexpr std::string_view kPackingList = "PROJEKT.VEX";

// The program-wide places the packager works with.
struct PackagePlaces {
  std::string temporaryDirectory;
  std::string programDirectory;

  std::string playerPath() const;
  std::string inTemporary(std::string_view name) const;
  std::string inProgram(std::string_view name) const;
  // The temporary and program directories of this program.
  static PackagePlaces ofThisProgram();
};

struct PackingInput {
  AssistantValues values;            // as the author chose them
  compiler::CompileResult compiled;  // the build compile's files
  PackagePlaces places;
  std::vector<std::string> runtime;  // files the player needs on a machine without our system
};

struct PackingResult {
  bool aborted = false;
  std::vector<LinkRecord> finalList;
  uint64_t total = 0;                // the running total of the last file
  std::vector<std::string> leftOut;  // files reported missing and not packed
};

PackingResult runPackingRun(const PackingInput& input, PackingFeedback& feedback);

// Whether the option bits ask for compression: compress set and script only clear.
bool compressing(int options);

// The archive a file is compressed into: its name with the part after the last "." replaced by
// "LZH" (".LZH" appended without a "."), in the temporary directory.
std::string archiveNameFor(std::string_view file);

// The closing of the assistant: every *.LZH and PROJEKT*.* of the temporary directory goes.
void removePackingFiles(const PackagePlaces& places);

}  // namespace mobi::packager
