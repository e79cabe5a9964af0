#pragma once
// The trace of an automated run: one UTF-8 line per observable event, in order. Fields are
// separated by one blank; texts stand in double quotes with \" \\ \r \n \t and \xHH escapes.

#include <cstdio>
#include <string>
#include <string_view>

namespace mobi::platform {

class Trace {
 public:
  static Trace& instance();

  bool open(const std::string& nativePath);
  bool active() const { return m_file != nullptr; }
  // Writes one line (without its line end) as given; the caller quotes texts with quote().
  void line(std::string_view text);
  void close();

  // A Windows-1252 text in double quotes, escaped as the trace format says.
  static std::string quote(std::string_view cp1252);

 private:
  Trace() = default;
  ~Trace();
  std::FILE* m_file = nullptr;
};

// Shorthand for Trace::instance().line when the trace is active.
inline void trace(std::string_view text) {
  if (Trace::instance().active()) Trace::instance().line(text);
}

}  // namespace mobi::platform
