/*
 * Walks the type letters of the command's table entry, letter i converting argument i, and
 * discards the results; a letter other than n, L, r or p converts nothing.
 */
#include "player/take_arguments.h"

#include "player/arguments.h"

namespace mobi::player {

void takeArguments(const Arguments& args, Command command) {
  std::string_view types = commandTable()[static_cast<size_t>(command)].types;
  for (size_t i = 0; i < types.size(); ++i) {
    int slot = static_cast<int>(i);
    switch (types[i]) {
      case 'n': (void)args.n(slot); break;
      case 'L': (void)args.nL(slot); break;
      case 'r': (void)args.r(slot); break;
      case 'p': (void)args.p(slot); break;
      default: break;
    }
  }
}

}  // namespace mobi::player
