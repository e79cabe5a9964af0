#pragma once
// The copy step of the project assistant: the final list's files, and for a complete project
// the installer as INSTALL.EXE, go into the top directory of a hard-disk directory or onto
// diskettes, one after another until a file no longer fits and the next diskette is asked for.

#include <string>
#include <string_view>
#include <vector>

#include "packager/link_records.h"
#include "packager/packing_feedback.h"
#include "packager/packing_run.h"

namespace mobi::packager {

enum class CopyTarget { HardDisk, DriveA, DriveB };

enum class CopyOutcome {
  Done,
  Cancelled,    // an empty directory, or "Nein" to the first diskette prompt
  NotWritable,  // the directory could not be written nor made; reported
  Incomplete,   // a file could not be copied; message 18 was shown
};

inline constexpr size_t kCopyBlock = 32000;

struct CopyRequest {
  CopyTarget target = CopyTarget::HardDisk;
  std::string directory;  // hard disk: the directory as entered
  bool completeProject = true;
  PackagePlaces places;
  std::vector<LinkRecord> finalList;
};

// The default of the directory question: "C:\" + the installer directory.
std::string defaultTargetDirectory(const InstallerTexts& installer);

CopyOutcome runCopyStep(const CopyRequest& request, PackingFeedback& feedback);

// Copies one file in blocks, expanding it when it is stored in the old compressed-file format
// and `expand` is set. A failed copy leaves no part of the target behind.
bool copyFileInBlocks(std::string_view source, std::string_view target, bool expand = false);

}  // namespace mobi::packager
