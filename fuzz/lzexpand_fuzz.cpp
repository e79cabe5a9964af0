// Feeds arbitrary bytes to the LZ expansion as if they were a file to copy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/lzexpand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string out;
  long result = mobi::platform::lzExpandBytes(
      std::string_view(reinterpret_cast<const char*>(data), size), out);
  // A success always reports exactly what it wrote.
  if (result >= 0 && static_cast<size_t>(result) != out.size()) __builtin_trap();
  return 0;
}
