#pragma once
// What the controls of a run keep beside the tables: the player's standard font that list and
// combo boxes show their entries in.

#include <optional>

#include "platform/font.h"

namespace mobi::player {

class ControlState {
 public:
  // The italic "ARIAL" of height -12, made when a run first needs it.
  const platform::Font& standardFont();
  // Forgets the font at the end of a run.
  void release() { m_standardFont.reset(); }

 private:
  std::optional<platform::Font> m_standardFont;
};

}  // namespace mobi::player
