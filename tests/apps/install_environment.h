#pragma once
// What the end-to-end tests of the installers share: drive C: and the Windows directory inside
// the test's directory, the menus there too; trace lines by their start; desktop entries.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace mobi::test {

class InstallEnvironment {
 public:
  explicit InstallEnvironment(const TempDir& tmp, const std::string& moreDrives = "") {
    namespace fs = std::filesystem;
    fs::create_directories(tmp.path() / "c" / "WINDOWS");
    set("MOBI_DRIVES", "C=" + (tmp.path() / "c").string() + moreDrives);
    set("MOBI_WINDIR", (tmp.path() / "c" / "WINDOWS").string());
    set("XDG_DATA_HOME", (tmp.path() / "data").string());
    set("XDG_CONFIG_HOME", (tmp.path() / "config").string());
  }
  ~InstallEnvironment() {
    for (auto& name : m_names) unsetenv(name.c_str());
  }
  InstallEnvironment(const InstallEnvironment&) = delete;
  InstallEnvironment& operator=(const InstallEnvironment&) = delete;

 private:
  void set(const std::string& name, const std::string& value) {
    setenv(name.c_str(), value.c_str(), 1);
    m_names.push_back(name);
  }
  std::vector<std::string> m_names;
};

inline std::vector<std::string> matching(const std::vector<std::string>& lines,
                                         const std::string& prefix) {
  std::vector<std::string> out;
  for (auto& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value of one key of a desktop entry, the escapes of string values undone.
inline std::string entryValue(const std::string& entry, const std::string& key) {
  size_t at = entry.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  at += key.size() + 2;
  std::string raw = entry.substr(at, entry.find('\n', at) - at), out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
    out += raw[i];
  }
  return out;
}

}  // namespace mobi::test
