#pragma once
// Answers "which is the first of these lines that contains this text?" in time proportional to the
// text's length, however many lines there are: a suffix automaton over all lines, each state
// knowing the first line in which the texts it stands for occur. It is built in time linear in
// the lines' total length.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mobi::player {

class LabelAutomaton {
 public:
  // How many bytes a state's table covers.
  static constexpr unsigned kTableBytes = 64;

  void clear();
  // Room for lines of this many bytes in all, so that building moves nothing.
  void reserve(size_t bytes);
  // Adds the next line; lines are numbered from 0 in the order they are added. A line added
  // after finish() starts a new set. For a line of the form "[name]" the answer is the number of
  // the first line containing the name, known from the moment the line is added (later lines
  // come later); for other lines nothing.
  std::optional<uint32_t> addLine(std::string_view line);
  // Call once after the last line, before lookups.
  void finish();

  // The number of the first line containing text; nothing when no line does.
  std::optional<uint32_t> firstLineContaining(std::string_view text) const;

 private:
  static constexpr int32_t kNone = -1;
  struct Edge {
    int32_t target;
    int32_t next;  // the state's next edge, or kNone
    int32_t source;
    unsigned char byte;
  };

  const int32_t* slot(int32_t state, unsigned char byte) const;
  int32_t* slot(int32_t state, unsigned char byte);
  int32_t transition(int32_t state, unsigned char byte) const;
  void addTransition(int32_t state, unsigned char byte, int32_t target);
  int32_t newState(int32_t length);
  int32_t cloneState(int32_t from, int32_t length);
  int32_t extend(int32_t last, unsigned char byte);
  uint32_t firstLineOfSuffix(int32_t state, int32_t length) const;

  void compact();

  // While building, per state: the length of its longest text, its suffix link, its first edge
  // and the first line holding its texts.
  std::vector<int32_t> m_length, m_link, m_firstEdge;
  std::vector<uint32_t> m_firstLine;
  std::vector<Edge> m_edges;
  // States with many edges (the short texts every numbered label holds) also get a table by
  // byte: building asks them again and again.
  std::vector<int32_t> m_table;  // per state: its table, or kNone
  std::vector<int32_t> m_degree;
  std::vector<std::array<int32_t, kTableBytes>> m_tables;
  // The start state branches on every byte; a table keeps its step as quick as the others.
  std::array<int32_t, 256> m_rootEdges{};
  uint32_t m_lines = 0;
  uint32_t m_line = 0;  // the line being added

  // For lookups: per state its first line, its number of edges and its edges (byte, target).
  std::vector<uint32_t> m_code;
  std::array<uint32_t, 256> m_rootTargets{};  // where the targets' runs begin; UINT32_MAX: none
  bool m_compact = false;
};

}  // namespace mobi::player
