/*
 * Holds the command table and finds the command of a script line in it. A keyword's position in
 * the table is both its enum value and its priority, and compile-time checks guard the two
 * properties the search relies on. On first use findKeyword builds a Matcher, which sorts the
 * keywords into buckets; after that it is only read.
 */
#include "player/command_table.h"

#include <cstring>
#include <vector>

#include "player/commands.h"

namespace mobi::player {

namespace {

using C = Command;
using S = ArgSource;

// A new command needs its enum value and its entry at the same position. An entry left out fails
// the order check below, because the array's empty last element then carries the value of Beginn.
constexpr std::array<CommandSpec, static_cast<size_t>(C::Count)> kTable = {{
    {C::Beginn, "BEGINN()", S::None, "", handleBeginn},
    {C::End, "END()", S::None, "", handleEnd},
    {C::NewWindow, "NEWWINDOW()", S::None, "", handleNewWindow},
    {C::Return, "RETURN()", S::None, "", handleReturn},
    {C::Clr, "CLR(", S::CommandLine, "L", handleClr},
    {C::PaintStart, "PAINT_START(", S::None, "", handlePaintStart},
    {C::PaintEnd, "PAINT_END(", S::None, "", handlePaintEnd},
    {C::WindowSet, "WINDOW_SET(", S::CommandLine, "L", handleWindowSet},
    {C::Run, "RUN(", S::CommandLine, "s", handleRun},
    {C::Wait, "WAIT()", S::None, "", handleWait},
    {C::WaitTime, "WAIT_TIME(", S::CommandLine, "r", handleWaitTime},
    {C::Goto, "GOTO(", S::CommandLine, "t", handleGoto},
    {C::Hilfe, "HILFE(", S::CommandLine, "t", handleHilfe},
    {C::Exec, "EXEC(", S::CommandLine, "t", handleExec},
    {C::MouseMove, "MOUSEMOVE(", S::CommandLine, "nn", handleMouseMove},
    {C::PlayGrafik, "PLAYGRAFIK(", S::CommandLine, "ns", handlePlayGrafik},
    {C::Grafik, "GRAFIK(", S::CommandLine, "snnnn", handleGrafik},
    {C::GrafikSet, "GRAFIKSET(", S::CommandLine, "snn", handleGrafikSet},
    {C::GrafikMove, "GRAFIKMOVE(", S::CommandLine, "prnnnn", handleGrafikMove},
    {C::GrafikPut, "GRAFIKPUT(", S::CommandLine, "pnn", handleGrafikPut},
    {C::GrafikHint, "GRAFIKHINT(", S::CommandLine, "ns", handleGrafikHint},
    {C::GrafikLoad, "GRAFIKLOAD(", S::CommandLine, "sn", handleGrafikLoad},
    {C::PlaySound, "PLAYSOUND(", S::CommandLine, "ns", handlePlaySound},
    {C::Farbverlauf, "FARBVERLAUF(", S::CommandLine, "nnnnnnL", handleFarbverlauf},
    {C::PrintText, "PRINTTEXT(", S::RawLine, "s", handlePrintText},
    {C::Lauftext, "LAUFTEXT(", S::RawLine, "nrnnnns", handleLauftext},
    {C::Ausblenden, "AUSBLENDEN(", S::CommandLine, "nrLLL", handleAusblenden},
    {C::Schrift, "SCHRIFT(", S::CommandLine, "snnnnn", handleSchrift},
    {C::Text, "TEXT(", S::RawLine, "snnnnn", handleText},
    {C::PBox, "PBOX(", S::CommandLine, "nnnn", handlePBox},
    {C::Box, "BOX(", S::CommandLine, "nnnn", handleBox},
    {C::DefLine, "DEFLINE(", S::CommandLine, "nn", handleDefLine},
    {C::Line, "LINE(", S::CommandLine, "nnnn", handleLine},
    {C::PCircle, "PCIRCLE(", S::CommandLine, "nnnn", handlePCircle},
    {C::Circle, "CIRCLE(", S::CommandLine, "nnnn", handleCircle},
    {C::Button, "BUTTON(", S::RawLine, "nnnnnLs??", handleButton},
    {C::Alert, "ALERT(", S::RawLine, "nsns", handleAlert},
    {C::Color, "COLOR(", S::CommandLine, "LL", handleColor},
    {C::PlayAvi, "PLAYAVI(", S::CommandLine, "nsnnnn", handlePlayAvi},
    {C::PlayAni, "PLAYANI(", S::CommandLine, "nsnnnn", handlePlayAni},
    {C::AddList, "ADDLIST(", S::RawLine, "Ls", handleAddList},
    {C::AddCombo, "ADDCOMBO(", S::RawLine, "Ls", handleAddCombo},
    {C::CloseWindow, "CLOSEWINDOW(", S::None, "", handleCloseWindow},
    {C::Unterfenster, "UNTERFENSTER(", S::CommandLine, "nnnn", handleUnterfenster},
    {C::UFenstEnd, "UFENSTEND()", S::None, "", handleUFenstEnd},
    {C::UFenster, "UFENSTER(", S::CommandLine, "s", handleUFenster},
    {C::Menu, "MENU(", S::RawLine, "rs", handleMenu},
    {C::MenuKill, "MENUKILL(", S::None, "", handleMenuKill},
    {C::MenuInit, "MENUINIT(", S::None, "", handleMenuInit},
    {C::MakeDir, "MAKEDIR(", S::RawLine, "s", handleMakeDir},
    {C::Delete, "DELETE(", S::RawLine, "s", handleDelete},
    {C::Hardcopy, "HARDCOPY(", S::None, "", handleHardcopy},
    {C::Copy, "COPY(", S::RawLine, "ss", handleCopy},
    {C::KillEvent, "KILLEVENT(", S::None, "", handleKillEvent},
    {C::Projekteigenschaften, "PROJEKTEIGENSCHAFTEN=", S::RawLine, "", handleProjekteigenschaften},
}};

// Matcher::find casts a table index straight to Command, so an entry out of place would run
// another command's handler.
constexpr bool tableInEnumOrder() {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (static_cast<size_t>(kTable[i].command) != i) return false;
  return true;
}
static_assert(tableInEnumOrder(), "the command table must list the commands in enum order");

// The earlier keyword wins, so a keyword that contains an earlier one would never be found
// ("LINE(" must follow "DEFLINE(", not precede it). END() is matched by the whole line only.
constexpr bool everyKeywordReachable() {
  // Compares each keyword with all earlier ones; a duplicate fails too. END() is excepted because
  // UFENSTEND() contains it and stands later.
  for (size_t j = 0; j < kTable.size(); ++j)
    for (size_t i = 0; i < j; ++i)
      if (kTable[i].command != C::End &&
          kTable[j].keyword.find(kTable[i].keyword) != std::string_view::npos)
        return false;
  return true;
}
static_assert(everyKeywordReachable(), "a keyword must come before every keyword it contains");

// Every keyword contains "(" or "=". An occurrence of a keyword therefore puts its first such
// anchor character on an anchor character of the line, with the keyword's preceding letter right
// before it. Keywords are bucketed by that letter pair, so a line costs a few comparisons per
// anchor instead of a search for every keyword.
struct Candidate {
  // One byte is enough as long as the table has no more than 256 entries.
  uint8_t index;
  uint8_t anchor;  // offset of the anchor character inside the keyword
};

class Matcher {
 public:
  Matcher() {
    for (size_t i = 0; i < kTable.size(); ++i) {
      // END() stands near the top of the table and would otherwise win on lines such as
      // PAINT_END() or UFENSTEND().
      if (kTable[i].command == C::End) continue;
      std::string_view k = kTable[i].keyword;
      // Relies on every keyword having an anchor that is not its first character, as k[a - 1] is
      // read next.
      size_t a = k.find_first_of("(=");
      m_buckets[bucket(k[a], k[a - 1])].push_back(
          {static_cast<uint8_t>(i), static_cast<uint8_t>(a)});
    }
  }

  // The lowest table index wins, not the leftmost keyword: in "MENU(1,RUN(X)" MENU( is found first
  // with index 46, then RUN( with index 8 replaces it.
  Command find(std::string_view line) const {
    size_t best = kTable.size();
    // Starts at 1 because the letter before the anchor is needed, and no keyword begins with an
    // anchor.
    for (size_t q = 1; q < line.size(); ++q) {
      char c = line[q];
      if (c != '(' && c != '=') continue;
      for (const Candidate& cand : m_buckets[bucket(c, line[q - 1])]) {
        // Skips what cannot improve the result or would start before the line. In
        // "PLAYGRAFIK(1,A)" the "(" at 10 matches PLAYGRAFIK(, index 15, so GRAFIK(, index 16, is
        // passed over; in "GRAFIK(" the "(" at 6 is too early for PLAYGRAFIK( with its anchor at
        // 10.
        if (cand.index >= best || q < cand.anchor) continue;
        std::string_view k = kTable[cand.index].keyword;
        size_t start = q - cand.anchor;
        // The bucket vouches for two characters only, so the whole keyword is compared. The length
        // is tested first, as a keyword may go on after its anchor: "WAIT(" at the end of a line
        // is no WAIT().
        if (start + k.size() <= line.size() &&
            std::memcmp(line.data() + start, k.data(), k.size()) == 0)
          best = cand.index;
      }
    }
    // When nothing matched, best is still the table size, which equals Command::Count.
    return static_cast<Command>(best);
  }

 private:
  // "(" uses buckets 0 to 255 and "=" 256 to 511, so "K(" falls into 75 and "N=" into 334. The
  // cast to unsigned char keeps letters above 127 from giving a negative index where char is
  // signed.
  static size_t bucket(char anchor, char before) {
    return (anchor == '=' ? 256 : 0) + static_cast<unsigned char>(before);
  }
  std::array<std::vector<Candidate>, 512> m_buckets;
};

}  // namespace

const std::array<CommandSpec, static_cast<size_t>(Command::Count)>& commandTable() {
  return kTable;
}

Command findKeyword(std::string_view commandLine) {
  static const Matcher matcher;
  return matcher.find(commandLine);
}

}  // namespace mobi::player
