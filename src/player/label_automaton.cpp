#include "player/label_automaton.h"

#include <algorithm>
#include <utility>

namespace mobi::player {

namespace {
constexpr uint32_t kNoLine = UINT32_MAX;
// A state gets its table with this many edges.
constexpr int kTableFrom = 6;
// Tables cover the bytes of upper-cased labels: blank, digits, signs and capitals.
constexpr unsigned kTableFirst = 0x20;
bool inTable(unsigned char byte) { return byte - kTableFirst < LabelAutomaton::kTableBytes; }
}  // namespace

void LabelAutomaton::clear() {
  m_length.clear();
  m_link.clear();
  m_firstEdge.clear();
  m_firstLine.clear();
  m_edges.clear();
  m_table.clear();
  m_degree.clear();
  m_tables.clear();
  m_rootEdges.fill(kNone);
  m_lines = 0;
  m_line = 0;
  m_code.clear();
  m_compact = false;
  newState(0);
}

void LabelAutomaton::reserve(size_t bytes) {
  // Lines that share their pieces, as labels do, make far fewer states than the two per byte
  // that the worst case needs.
  const size_t states = bytes / 2 + 16;
  m_length.reserve(states);
  m_link.reserve(states);
  m_firstEdge.reserve(states);
  m_firstLine.reserve(states);
  m_table.reserve(states);
  m_degree.reserve(states);
  m_edges.reserve(states);
}

int32_t LabelAutomaton::newState(int32_t length) {
  m_length.push_back(length);
  m_link.push_back(kNone);
  m_firstEdge.push_back(kNone);
  // All texts of a state end at the same places, so they first occur in one line, and a state
  // is made when its texts first occur: in the line being added. Later lines come later.
  m_firstLine.push_back(m_length.size() == 1 ? kNoLine : m_line);
  m_table.push_back(kNone);
  m_degree.push_back(0);
  return static_cast<int32_t>(m_length.size() - 1);
}

// Where the state keeps its target for the byte: its table entry (kNone when absent) or the edge
// of its list; nullptr when a state without a table has no such edge. Once a state has a table,
// the table is the truth and its list only names the bytes.
const int32_t* LabelAutomaton::slot(int32_t state, unsigned char byte) const {
  if (state == 0) return &m_rootEdges[byte];
  if (int32_t t = m_table[static_cast<size_t>(state)]; t != kNone && inTable(byte))
    return &m_tables[static_cast<size_t>(t)][byte - kTableFirst];
  for (int32_t e = m_firstEdge[static_cast<size_t>(state)]; e != kNone;
       e = m_edges[static_cast<size_t>(e)].next)
    if (m_edges[static_cast<size_t>(e)].byte == byte)
      return &m_edges[static_cast<size_t>(e)].target;
  return nullptr;
}

int32_t* LabelAutomaton::slot(int32_t state, unsigned char byte) {
  return const_cast<int32_t*>(std::as_const(*this).slot(state, byte));
}

int32_t LabelAutomaton::transition(int32_t state, unsigned char byte) const {
  const int32_t* target = slot(state, byte);
  return target ? *target : kNone;
}

void LabelAutomaton::addTransition(int32_t state, unsigned char byte, int32_t target) {
  if (state == 0) {
    m_rootEdges[byte] = target;
    return;
  }
  const size_t s = static_cast<size_t>(state);
  m_edges.push_back({target, m_firstEdge[s], state, byte});
  m_firstEdge[s] = static_cast<int32_t>(m_edges.size() - 1);
  ++m_degree[s];
  if (m_table[s] != kNone) {
    if (inTable(byte)) m_tables[static_cast<size_t>(m_table[s])][byte - kTableFirst] = target;
  } else if (m_degree[s] >= kTableFrom) {
    m_table[s] = static_cast<int32_t>(m_tables.size());
    m_tables.emplace_back().fill(kNone);
    for (int32_t e = m_firstEdge[s]; e != kNone; e = m_edges[static_cast<size_t>(e)].next) {
      const Edge& edge = m_edges[static_cast<size_t>(e)];
      if (inTable(edge.byte)) m_tables.back()[edge.byte - kTableFirst] = edge.target;
    }
  }
}

int32_t LabelAutomaton::cloneState(int32_t from, int32_t length) {
  int32_t c = newState(length);
  const size_t f = static_cast<size_t>(from), n = static_cast<size_t>(c);
  m_link[n] = m_link[f];
  // The clone's texts end wherever those of the state it splits off end, and now here too.
  m_firstLine[n] = m_firstLine[f];
  if (from == 0) return c;  // the start state is never cloned: its texts have length 0
  for (int32_t e = m_firstEdge[f]; e != kNone; e = m_edges[static_cast<size_t>(e)].next) {
    Edge copy = m_edges[static_cast<size_t>(e)];
    copy.target = transition(from, copy.byte);
    copy.next = m_firstEdge[n];
    copy.source = c;
    m_edges.push_back(copy);
    m_firstEdge[n] = static_cast<int32_t>(m_edges.size() - 1);
  }
  m_degree[n] = m_degree[f];
  if (int32_t t = m_table[f]; t != kNone) {
    m_table[n] = static_cast<int32_t>(m_tables.size());
    std::array<int32_t, kTableBytes> copy = m_tables[static_cast<size_t>(t)];
    m_tables.push_back(copy);
  }
  return c;
}

// One step of the construction over several lines: the state of the current line's prefix grows
// by one byte. A prefix that an earlier line already has keeps its state, split where needed.
int32_t LabelAutomaton::extend(int32_t last, unsigned char byte) {
  const int32_t length = m_length[static_cast<size_t>(last)] + 1;
  auto redirect = [this, byte](int32_t p, int32_t from, int32_t to) {
    for (; p != kNone; p = m_link[static_cast<size_t>(p)]) {
      int32_t* target = slot(p, byte);
      if (!target || *target != from) break;
      *target = to;
    }
  };
  if (int32_t q = transition(last, byte); q != kNone) {
    if (m_length[static_cast<size_t>(q)] == length) return q;
    int32_t c = cloneState(q, length);
    m_link[static_cast<size_t>(q)] = c;
    redirect(last, q, c);
    return c;
  }
  int32_t cur = newState(length);
  int32_t p = last;
  int32_t q = kNone;
  for (; p != kNone; p = m_link[static_cast<size_t>(p)]) {
    const int32_t* target = slot(p, byte);
    if (target && *target != kNone) {
      q = *target;
      break;
    }
    addTransition(p, byte, cur);
  }
  if (p == kNone) {
    m_link[static_cast<size_t>(cur)] = 0;
    return cur;
  }
  if (m_length[static_cast<size_t>(p)] + 1 == m_length[static_cast<size_t>(q)]) {
    m_link[static_cast<size_t>(cur)] = q;
    return cur;
  }
  int32_t c = cloneState(q, m_length[static_cast<size_t>(p)] + 1);
  m_link[static_cast<size_t>(q)] = c;
  m_link[static_cast<size_t>(cur)] = c;
  redirect(p, q, c);
  return cur;
}

// The first line holding the suffix of that length of the state's longest text: the state on
// the suffix-link path whose texts have that length.
uint32_t LabelAutomaton::firstLineOfSuffix(int32_t state, int32_t length) const {
  for (int32_t up = m_link[static_cast<size_t>(state)];
       up != kNone && m_length[static_cast<size_t>(up)] >= length;
       up = m_link[static_cast<size_t>(up)])
    state = up;
  return m_firstLine[static_cast<size_t>(state)];
}

std::optional<uint32_t> LabelAutomaton::addLine(std::string_view line) {
  if (m_length.empty() || m_compact) clear();
  m_line = m_lines++;
  if (m_firstLine[0] == kNoLine) m_firstLine[0] = m_line;
  int32_t last = 0;
  const size_t size = line.size();
  const bool bracketed = size > 2 && line.front() == '[' && line.back() == ']';
  std::optional<uint32_t> nameLine;
  for (size_t k = 0; k < size; ++k) {
    // Before the closing bracket the state stands for "[name"; the name is its suffix.
    if (bracketed && k + 1 == size)
      nameLine = firstLineOfSuffix(last, static_cast<int32_t>(size - 2));
    last = extend(last, static_cast<unsigned char>(line[k]));
  }
  return nameLine;
}

void LabelAutomaton::finish() {
  if (m_compact) return;
  if (m_length.empty()) clear();
  compact();
}

void LabelAutomaton::compact() {
  // Each state becomes one run of words: its first line, its number of edges, then per edge the
  // byte and where the target's run begins. A lookup's step then reads one place in memory, and
  // states are laid out as they were made, so the states of one line's prefixes lie together.
  // The lengths and links are done with: they hold where each state's run begins and how far
  // it has been filled, which spares a load fresh memory of that size.
  const size_t states = m_length.size();
  const std::vector<int32_t>& edgeCount = m_degree;
  std::vector<int32_t>& place = m_link;
  std::vector<int32_t>& fill = m_length;
  size_t words = 0;
  for (size_t i = 0; i < states; ++i) {
    place[i] = static_cast<int32_t>(words);
    words += 2 + 2 * static_cast<size_t>(edgeCount[i]);
  }
  m_code.assign(words, 0);
  for (size_t i = 0; i < states; ++i) {
    const size_t at = static_cast<size_t>(place[i]);
    m_code[at] = m_firstLine[i];
    m_code[at + 1] = static_cast<uint32_t>(edgeCount[i]);
    fill[i] = place[i] + 2;
  }
  for (const Edge& e : m_edges) {
    int32_t& at = fill[static_cast<size_t>(e.source)];
    m_code[static_cast<size_t>(at++)] = e.byte;
    m_code[static_cast<size_t>(at++)] =
        static_cast<uint32_t>(place[static_cast<size_t>(transition(e.source, e.byte))]);
  }
  for (size_t b = 0; b < 256; ++b)
    m_rootTargets[b] = m_rootEdges[b] == kNone
                           ? UINT32_MAX
                           : static_cast<uint32_t>(place[static_cast<size_t>(m_rootEdges[b])]);
  // The building tables are of no further use.
  std::vector<int32_t>().swap(m_length);
  std::vector<int32_t>().swap(m_link);
  std::vector<int32_t>().swap(m_firstEdge);
  std::vector<uint32_t>().swap(m_firstLine);
  std::vector<Edge>().swap(m_edges);
  std::vector<int32_t>().swap(m_table);
  std::vector<int32_t>().swap(m_degree);
  std::vector<std::array<int32_t, kTableBytes>>().swap(m_tables);
  m_compact = true;
}

std::optional<uint32_t> LabelAutomaton::firstLineContaining(std::string_view text) const {
  if (!m_compact || m_lines == 0) return std::nullopt;
  if (text.empty()) return 0;  // every line holds the empty text
  uint32_t state = m_rootTargets[static_cast<unsigned char>(text[0])];
  if (state == UINT32_MAX) return std::nullopt;
  const uint32_t* code = m_code.data();
  for (size_t i = 1; i < text.size(); ++i) {
    const uint32_t byte = static_cast<unsigned char>(text[i]);
    const uint32_t* edge = code + state + 2;
    const uint32_t* end = edge + 2 * code[state + 1];
    while (edge != end && edge[0] != byte) edge += 2;
    if (edge == end) return std::nullopt;
    state = edge[1];
  }
  return code[state];  // a state reached by a line's bytes always has a first line
}

}  // namespace mobi::player
