/*
 * Cuts a command line's argument list into views of the caller's text, which must outlive the
 * result.
 */
#include "compiler/script_text.h"

namespace mobi::compiler {

size_t argumentListStart(std::string_view source) {
  size_t open = source.find('(');
  return open == std::string_view::npos ? 0 : open + 1;
}

std::vector<std::string_view> splitScriptArguments(std::string_view source) {
  std::string_view rest = source.substr(argumentListStart(source));
  size_t close = rest.rfind(')');
  if (close != std::string_view::npos) rest = rest.substr(0, close);
  std::vector<std::string_view> args;
  while (true) {
    size_t comma = rest.find(',');
    if (comma == std::string_view::npos) break;
    args.push_back(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
  // What follows the last comma counts even when empty, so "END()" gives one empty argument.
  args.push_back(rest);
  return args;
}

}  // namespace mobi::compiler
