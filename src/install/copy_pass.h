#pragma once
// Copying one diskette into the installation directory: every file through the LZ copy
// (compressed files are written expanded), archives expanded and then deleted. A package is
// outside input: names that would lead out of the installation directory are refused.

#include <functional>
#include <string>
#include <string_view>

#include "platform/platform_context.h"

namespace mobi::install {

// Copies P to Q through the LZ expansion service; the byte count, or a negative error code.
long copyFile(platform::Trace& trace, std::string_view source, std::string_view target);

struct CopyPassOptions {
  // Archives (".LZH" in the name) are expanded into the target and the copy deleted.
  bool expandArchives = true;
  // Shows the name of the entry being copied.
  std::function<void(const std::string&)> showFile;
  // Which entries the pass takes; all of them when empty. The others are passed over unseen.
  std::function<bool(const std::string&)> include;
};

// Copies every file of the source directory S into the target directory T (both ending in
// "\"), in the order the directory lists them. A failed or refused file sets abort and the pass
// goes on. False when S cannot be read at all.
bool copyPass(platform::Trace& trace, const std::string& source, const std::string& target,
              bool& abort, const CopyPassOptions& options);

// Why a file name from a package may not be written below the installation directory: it is
// absolute, holds a drive or a path separator, or is "." or "..". Empty when it is safe.
std::string unsafeNameReason(std::string_view name);

}  // namespace mobi::install
