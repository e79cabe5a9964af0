#pragma once
// The check before packing: what would break on the audience's machine. Every jump and action
// target must be a label of the script, every linked file must exist and open, no sheet may
// stand twice in the project, no two files may land on one name in the package's directory,
// and the names the package keeps must fit the 8.3 form.

#include <string>
#include <string_view>
#include <vector>

#include "compiler/link_step.h"
#include "packager/link_records.h"
#include "platform/media_module.h"

namespace mobi::packager {

struct PreflightInput {
  std::string_view projectList;
  std::string_view script;        // the final script of the build compile
  std::vector<LinkRecord> links;  // the link list of the build compile
  int options = 0;                // as the author chose them
  compiler::MediaDirectories directories;
  std::string projectName;
};

// One German line per finding, in the order found; empty when nothing would break.
// Linked media are tried on the run's media service.
std::vector<std::string> runPreflight(platform::MediaModule& media, const PreflightInput& input);

// The one message that lists the findings, shown with " &Weiter | &Abbruch ".
std::string preflightMessage(const std::vector<std::string>& findings);

// Whether a file name fits the 8.3 form: 1 to 8 characters, optionally "." and 1 to 3 more,
// none of them a blank or one the old file system refuses.
bool fitsShortName(std::string_view name);

}  // namespace mobi::packager
