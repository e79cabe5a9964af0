#include "platform/lh5_encoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <vector>

namespace mobi::platform {

namespace {

// The limits of the format. Every table we write stays inside them, because readers index
// fixed arrays with these counts and old ones do not check them.
constexpr int kMaxDistance = 8191;  // one short of the 8 KiB window, which every reader holds
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kCodeCount = 256 + kMaxMatch - kMinMatch + 1;  // 510 literal and length codes
constexpr int kOffsetCodeCount = 14;                         // bit lengths 0 to 13
constexpr int kTempCodeCount = 19;                           // 3 run codes + lengths 1 to 16
constexpr int kMaxCodeLength = 16;
constexpr int kCodeCountBits = 9;
constexpr int kOffsetCountBits = 4;
constexpr int kTempCountBits = 5;
constexpr int kMaxZeroRun = 20 + 511;   // the longest run one 9-bit run code can say
constexpr size_t kBlockTokens = 32768;  // well below the 16-bit count of a block header

constexpr int kHashBits = 15;
constexpr int kHashSize = 1 << kHashBits;
constexpr int kChainSize = 1 << 15;  // more than the window, so a live chain entry is never reused
constexpr int kMaxChain = 96;
constexpr int kLazyLimit = 32;

static_assert(kCodeCount == 510);
static_assert(kMaxDistance < (1 << (kOffsetCodeCount - 1)));
static_assert(kChainSize > kMaxDistance);

class BitWriter {
 public:
  explicit BitWriter(std::string& out) : m_out(out) {}
  // Writes the low `count` bits of value, most significant first.
  void put(int count, uint32_t value) {
    assert(count >= 0 && count <= 24);
    if (count == 0) return;
    m_acc = (m_acc << count) | (value & ((1u << count) - 1));
    m_bits += count;
    while (m_bits >= 8) {
      m_bits -= 8;
      m_out.push_back(static_cast<char>((m_acc >> m_bits) & 0xFF));
    }
  }
  void flush() {
    if (m_bits > 0) put(8 - m_bits, 0);
  }

 private:
  std::string& m_out;
  uint64_t m_acc = 0;
  int m_bits = 0;
};

// Code lengths of a Huffman code over freq, none longer than kMaxCodeLength. When the optimal
// tree is too deep the counts are halved (keeping every used symbol at one or more) and the tree
// is built again; with all counts at one the tree is balanced, so this ends.
std::vector<uint8_t> codeLengths(std::vector<uint32_t> freq) {
  const int n = static_cast<int>(freq.size());
  std::vector<uint8_t> lengths(n, 0);
  int used =
      static_cast<int>(std::count_if(freq.begin(), freq.end(), [](uint32_t f) { return f; }));
  if (used < 2) return lengths;  // one symbol or none: the single-code form, no lengths
  struct Node {
    uint64_t weight;
    int index;
  };
  auto lighter = [](const Node& a, const Node& b) {
    return a.weight != b.weight ? a.weight < b.weight : a.index < b.index;
  };
  std::vector<Node> leaves;
  std::vector<Node> inner;
  std::vector<int> parent(2 * n, -1);
  for (;;) {
    // The leaves sorted once, and the inner nodes, which come out in order of their making:
    // taking the lighter front of the two queues pops the nodes in the very order a heap by
    // weight and number would, without the heap.
    leaves.clear();
    for (int i = 0; i < n; ++i)
      if (freq[i]) leaves.push_back({freq[i], i});
    std::sort(leaves.begin(), leaves.end(), lighter);
    inner.clear();
    std::fill(parent.begin(), parent.end(), -1);
    size_t leaf = 0, made = 0;
    auto take = [&]() {
      if (leaf < leaves.size() && (made >= inner.size() || lighter(leaves[leaf], inner[made])))
        return leaves[leaf++];
      return inner[made++];
    };
    int next = n;
    while ((leaves.size() - leaf) + (inner.size() - made) > 1) {
      Node a = take();
      Node b = take();
      parent[a.index] = next;
      parent[b.index] = next;
      inner.push_back({a.weight + b.weight, next++});
    }
    int deepest = 0;
    for (int i = 0; i < n; ++i) {
      if (!freq[i]) continue;
      int depth = 0;
      for (int p = parent[i]; p >= 0; p = parent[p]) ++depth;
      lengths[i] = static_cast<uint8_t>(std::min(depth, 255));
      deepest = std::max(deepest, depth);
    }
    if (deepest <= kMaxCodeLength) return lengths;
    for (auto& f : freq)
      if (f) f = std::max<uint32_t>(1, f >> 1);
  }
}

// Canonical codes for the lengths: shorter codes first, equal lengths in symbol order. This is
// the order in which readers build their trees from the lengths.
std::vector<uint16_t> canonicalCodes(const std::vector<uint8_t>& lengths) {
  std::array<uint32_t, kMaxCodeLength + 2> count{};
  for (uint8_t len : lengths)
    if (len >= 1 && len <= kMaxCodeLength) ++count[len];
  // The first code of each length: after all shorter ones, doubled at every step.
  std::array<uint32_t, kMaxCodeLength + 2> first{};
  uint32_t code = 0;
  for (int len = 1; len <= kMaxCodeLength; ++len) {
    first[size_t(len)] = code;
    code = (code + count[size_t(len)]) << 1;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t i = 0; i < lengths.size(); ++i) {
    uint8_t len = lengths[i];
    if (len >= 1 && len <= kMaxCodeLength) codes[i] = static_cast<uint16_t>(first[len]++);
  }
  return codes;
}

int singleSymbol(const std::vector<uint32_t>& freq) {
  for (size_t i = 0; i < freq.size(); ++i)
    if (freq[i]) return static_cast<int>(i);
  return 0;
}

int usedCount(const std::vector<uint8_t>& lengths) {
  int n = static_cast<int>(lengths.size());
  while (n > 0 && lengths[n - 1] == 0) --n;
  return n;
}

// A length of the small tables: three bits, and 7 and above continued by one bits ended by a 0.
void putSmallLength(BitWriter& bits, int len) {
  if (len < 7) {
    bits.put(3, static_cast<uint32_t>(len));
  } else {
    bits.put(3, 7);
    for (int k = 7; k < len; ++k) bits.put(1, 1);
    bits.put(1, 0);
  }
}

// The lengths of the temporary table or of the offset table. After the third length of the
// temporary table a 2-bit count skips up to three zero lengths.
void putSmallTable(BitWriter& bits, const std::vector<uint8_t>& lengths, int countBits,
                   bool withSkip) {
  int n = usedCount(lengths);
  assert(n >= 2 && n < (1 << countBits));
  bits.put(countBits, static_cast<uint32_t>(n));
  int i = 0;
  while (i < n) {
    putSmallLength(bits, lengths[i++]);
    if (withSkip && i == 3) {
      int skip = 0;
      while (skip < 3 && i < n && lengths[i] == 0) {
        ++skip;
        ++i;
      }
      bits.put(2, static_cast<uint32_t>(skip));
    }
  }
}

// Runs of zero code lengths as temporary-table symbols: 0 is one zero, 1 is 3 to 18 zeros with a
// 4-bit count, 2 is 20 to 531 zeros with a 9-bit count. `emit(symbol, extraBits, extra)`.
template <typename Emit>
void forEachCodeLengthSymbol(const std::vector<uint8_t>& lengths, int n, Emit emit) {
  int i = 0;
  while (i < n) {
    if (lengths[i] != 0) {
      emit(lengths[i] + 2, 0, 0);
      ++i;
      continue;
    }
    int run = 0;
    while (i + run < n && lengths[i + run] == 0 && run < kMaxZeroRun) ++run;
    i += run;
    if (run <= 2) {
      for (int k = 0; k < run; ++k) emit(0, 0, 0);
    } else if (run <= 18) {
      emit(1, 4, run - 3);
    } else if (run == 19) {
      emit(0, 0, 0);
      emit(1, 4, 15);
    } else {
      emit(2, 9, run - 20);
    }
  }
}

int offsetCode(int offset) {
  int bitsNeeded = 0;
  while ((offset >> bitsNeeded) != 0) ++bitsNeeded;
  return bitsNeeded;  // 0 for 0, 1 for 1, k for 2^(k-1) .. 2^k - 1
}

struct Token {
  uint16_t symbol;  // < 256 a literal, else 256 + length - 3
  uint16_t offset;  // distance - 1, for matches
};

void writeBlock(BitWriter& bits, const std::vector<Token>& tokens) {
  assert(!tokens.empty() && tokens.size() <= 0xFFFF);
  std::vector<uint32_t> codeFreq(kCodeCount, 0), offsetFreq(kOffsetCodeCount, 0);
  for (const Token& t : tokens) {
    ++codeFreq[t.symbol];
    if (t.symbol >= 256) ++offsetFreq[offsetCode(t.offset)];
  }
  bits.put(16, static_cast<uint32_t>(tokens.size()));

  std::vector<uint8_t> codeLen = codeLengths(codeFreq);
  std::vector<uint16_t> code = canonicalCodes(codeLen);
  int codeN = usedCount(codeLen);
  if (codeN == 0) {
    // A single symbol: an empty temporary table, then that symbol, which costs no bits.
    bits.put(kTempCountBits, 0);
    bits.put(kTempCountBits, 0);
    bits.put(kCodeCountBits, 0);
    bits.put(kCodeCountBits, static_cast<uint32_t>(singleSymbol(codeFreq)));
  } else {
    std::vector<uint32_t> tempFreq(kTempCodeCount, 0);
    forEachCodeLengthSymbol(codeLen, codeN, [&](int s, int, int) { ++tempFreq[s]; });
    std::vector<uint8_t> tempLen = codeLengths(tempFreq);
    std::vector<uint16_t> tempCode = canonicalCodes(tempLen);
    if (usedCount(tempLen) == 0) {
      bits.put(kTempCountBits, 0);
      bits.put(kTempCountBits, static_cast<uint32_t>(singleSymbol(tempFreq)));
    } else {
      putSmallTable(bits, tempLen, kTempCountBits, true);
    }
    assert(codeN <= kCodeCount);
    bits.put(kCodeCountBits, static_cast<uint32_t>(codeN));
    forEachCodeLengthSymbol(codeLen, codeN, [&](int s, int extraBits, int extra) {
      bits.put(tempLen[s], tempCode[s]);
      bits.put(extraBits, static_cast<uint32_t>(extra));
    });
  }

  std::vector<uint8_t> offsetLen = codeLengths(offsetFreq);
  std::vector<uint16_t> offsetCodes = canonicalCodes(offsetLen);
  if (usedCount(offsetLen) == 0) {
    bits.put(kOffsetCountBits, 0);
    bits.put(kOffsetCountBits, static_cast<uint32_t>(singleSymbol(offsetFreq)));
  } else {
    putSmallTable(bits, offsetLen, kOffsetCountBits, false);
  }

  for (const Token& t : tokens) {
    bits.put(codeLen[t.symbol], code[t.symbol]);
    if (t.symbol < 256) continue;
    int k = offsetCode(t.offset);
    bits.put(offsetLen[k], offsetCodes[k]);
    if (k >= 2) bits.put(k - 1, t.offset & ((1u << (k - 1)) - 1));
  }
}

// Hash chains over the whole input; positions further back than the window are never followed.
class MatchFinder {
 public:
  explicit MatchFinder(std::string_view data)
      : m_data(reinterpret_cast<const unsigned char*>(data.data())),
        m_size(data.size()),
        // A short input needs no more chain entries than it has positions; the mask keeps
        // them apart as the full table would.
        m_chainMask(std::min<size_t>(kChainSize, std::bit_ceil(std::max<size_t>(m_size, 1))) - 1),
        m_prev(m_chainMask + 1) {
    // All bits set is -1, "no position"; one memset beats a fill loop over 128 KB per file.
    std::memset(m_head.data(), 0xFF, sizeof m_head);
    std::memset(m_prev.data(), 0xFF, m_prev.size() * sizeof m_prev[0]);
  }

  struct Match {
    int length = 0;
    int distance = 0;
  };

  // The longest earlier match at pos; every position before pos has been inserted.
  Match search(size_t pos) {
    insertUpTo(pos);
    Match best;
    size_t avail = m_size - pos;
    if (avail < static_cast<size_t>(kMinMatch)) return best;
    const int maxLen = static_cast<int>(std::min<size_t>(avail, kMaxMatch));
    const unsigned char* here = m_data + pos;
    int32_t candidate = m_head[hash(pos)];
    for (int chain = kMaxChain; candidate >= 0 && chain > 0; --chain) {
      int distance = static_cast<int>(pos - static_cast<size_t>(candidate));
      if (distance > kMaxDistance) break;
      const unsigned char* there = m_data + candidate;
      // best.length < maxLen here, so both bytes lie inside the input.
      if (there[best.length] == here[best.length] && there[0] == here[0]) {
        int len = 0;
        while (len < maxLen && there[len] == here[len]) ++len;
        if (len > best.length) {
          best = {len, distance};
          if (len == maxLen) break;
        }
      }
      int32_t next = m_prev[static_cast<size_t>(candidate) & m_chainMask];
      if (next >= candidate) break;
      candidate = next;
    }
    if (best.length < kMinMatch) best = {};
    return best;
  }

 private:
  uint32_t hash(size_t p) const {
    return ((static_cast<uint32_t>(m_data[p]) << 10) ^ (static_cast<uint32_t>(m_data[p + 1]) << 5) ^
            m_data[p + 2]) &
           (kHashSize - 1);
  }

  void insertUpTo(size_t limit) {
    for (; m_inserted < limit; ++m_inserted) {
      if (m_inserted + kMinMatch > m_size) continue;
      uint32_t h = hash(m_inserted);
      m_prev[m_inserted & m_chainMask] = m_head[h];
      m_head[h] = static_cast<int32_t>(m_inserted);
    }
  }

  const unsigned char* m_data;
  size_t m_size;
  size_t m_inserted = 0;
  size_t m_chainMask;
  std::array<int32_t, kHashSize> m_head;
  std::vector<int32_t> m_prev;
};

}  // namespace

std::string encodeLh5(std::string_view data) {
  std::string out;
  if (data.empty()) return out;
  BitWriter bits(out);
  MatchFinder finder(data);
  std::vector<Token> tokens;
  tokens.reserve(kBlockTokens);
  auto emit = [&](Token t) {
    tokens.push_back(t);
    if (tokens.size() == kBlockTokens) {
      writeBlock(bits, tokens);
      tokens.clear();
    }
  };
  auto literal = [&](size_t pos) { emit({static_cast<unsigned char>(data[pos]), 0}); };

  // Greedy matching with one step of lazy evaluation: a match is put off by one byte when the
  // next position has a longer one.
  const size_t n = data.size();
  size_t pos = 0;
  MatchFinder::Match current = finder.search(0);
  while (pos < n) {
    if (current.length < kMinMatch) {
      literal(pos++);
      if (pos < n) current = finder.search(pos);
      continue;
    }
    if (current.length < kLazyLimit && pos + 1 < n) {
      MatchFinder::Match next = finder.search(pos + 1);
      if (next.length > current.length) {
        literal(pos++);
        current = next;
        continue;
      }
    }
    emit({static_cast<uint16_t>(256 + current.length - kMinMatch),
          static_cast<uint16_t>(current.distance - 1)});
    pos += static_cast<size_t>(current.length);
    if (pos < n) current = finder.search(pos);
  }
  if (!tokens.empty()) writeBlock(bits, tokens);
  bits.flush();
  return out;
}

}  // namespace mobi::platform
