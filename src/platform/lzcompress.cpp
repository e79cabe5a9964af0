#include "platform/lzcompress.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "common/dospath.h"
#include "platform/lzexpand.h"

namespace mobi::platform {

namespace {

// The expansion's ring: 4096 bytes, writing starts at 4096 - 16; matches name an absolute ring
// position and are 3 to 18 bytes long.
constexpr uint32_t kRingSize = 4096;
constexpr uint32_t kRingStart = kRingSize - 16;
constexpr uint32_t kMinMatch = 3;
constexpr uint32_t kMaxMatch = 18;
// Matches reach back no further than the ring holds with room for the longest copy, so that
// the expansion never reads a byte this copy overwrites.
constexpr uint32_t kMaxDistance = kRingSize - kMaxMatch;
// How many earlier places with the same three bytes are tried: enough for program files, few
// enough that a distribution compresses in seconds.
constexpr int kChainTries = 16;
constexpr uint32_t kHashSize = 1u << 15;
constexpr int32_t kNone = -1;

uint32_t hashAt(std::string_view data, size_t i) {
  uint32_t h = (static_cast<uint8_t>(data[i]) << 10) ^ (static_cast<uint8_t>(data[i + 1]) << 5) ^
               static_cast<uint8_t>(data[i + 2]);
  return h & (kHashSize - 1);
}

// Groups of eight items after a flag byte whose bits, lowest first, tell a literal (1) from a
// match (0).
class ItemWriter {
 public:
  explicit ItemWriter(std::string& out) : m_out(out) {}
  void literal(char c) {
    begin();
    m_out[m_flagAt] = static_cast<char>(static_cast<uint8_t>(m_out[m_flagAt]) | (1u << m_count));
    m_out += c;
    ++m_count;
  }
  void match(uint32_t ringPos, uint32_t length) {
    begin();
    m_out += static_cast<char>(ringPos & 0xFF);
    m_out += static_cast<char>(((ringPos >> 4) & 0xF0) | (length - kMinMatch));
    ++m_count;
  }

 private:
  void begin() {
    if (m_count < 8 && m_flagAt != std::string::npos) return;
    m_flagAt = m_out.size();
    m_out += '\0';
    m_count = 0;
  }
  std::string& m_out;
  size_t m_flagAt = std::string::npos;
  unsigned m_count = 8;
};

}  // namespace

std::string lzCompressBytes(std::string_view data, char missingChar) {
  std::string out = "SZDD\x88\xF0\x27\x33";
  out += 'A';
  out += missingChar;
  const uint32_t length = static_cast<uint32_t>(data.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xFF);

  // The chains of earlier places with the same hash; a place older than the ring reaches is
  // never followed, so the links of the last ring's worth of places are all that is kept.
  std::vector<int32_t> head(kHashSize, kNone);
  std::vector<int32_t> previous(kRingSize, kNone);
  auto remember = [&](size_t i) {
    if (i + kMinMatch > data.size()) return;
    uint32_t h = hashAt(data, i);
    previous[i % kRingSize] = head[h];
    head[h] = static_cast<int32_t>(i);
  };

  ItemWriter items(out);
  size_t i = 0;
  while (i < data.size()) {
    uint32_t bestLength = 0;
    size_t bestFrom = 0;
    if (i + kMinMatch <= data.size()) {
      const size_t limit = std::min<size_t>(kMaxMatch, data.size() - i);
      int32_t candidate = head[hashAt(data, i)];
      for (int tries = 0; candidate != kNone && tries < kChainTries; ++tries) {
        const size_t from = static_cast<size_t>(candidate);
        if (from >= i || i - from > kMaxDistance) break;
        uint32_t n = 0;
        while (n < limit && data[from + n] == data[i + n]) ++n;
        if (n > bestLength) {
          bestLength = n;
          bestFrom = from;
          if (n == limit) break;
        }
        candidate = previous[from % kRingSize];
      }
    }
    if (bestLength >= kMinMatch) {
      items.match(static_cast<uint32_t>((kRingStart + bestFrom) % kRingSize), bestLength);
      for (uint32_t k = 0; k < bestLength; ++k) remember(i + k);
      i += bestLength;
    } else {
      items.literal(data[i]);
      remember(i);
      ++i;
    }
  }
  return out;
}

long lzCompressFile(std::string_view source, std::string_view target) {
  std::optional<std::string> bytes = dosfs::readFile(source, dosfs::FileKind::Media);
  if (!bytes) return kLzErrorBadInHandle;
  std::string name = fileNameOf(source);
  char last =
      name.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<uint8_t>(name.back())));
  std::string compressed = lzCompressBytes(*bytes, last);
  if (!dosfs::writeFile(target, compressed)) return kLzErrorWrite;
  return static_cast<long>(compressed.size());
}

}  // namespace mobi::platform
