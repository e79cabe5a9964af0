#pragma once
// The trace of an automated run: one UTF-8 line per observable event, in order. Fields are
// separated by one blank; texts stand in double quotes with \" \\ \r \n \t and \xHH escapes.

#include <cstdio>
#include <string>
#include <string_view>

namespace mobi::platform {

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  bool open(const std::string& nativePath);
  bool active() const { return m_file != nullptr; }
  // Writes one line (without its line end) as given; the caller quotes texts with quote().
  void line(std::string_view text);
  void close();

  // A Windows-1252 text in double quotes, escaped as the trace format says.
  static std::string quote(std::string_view cp1252);

 private:
  std::FILE* m_file = nullptr;
};

}  // namespace mobi::platform
