// The modules beside the programs take the platform layer from the program that loads them: a
// module asking for a function the program does not carry would fail to load, and its service
// (media, printing) would be missing without a word. Every such function must be exported by
// each program that loads the module.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The dynamic symbols of a file, defined or undefined ones, as the system's nm lists them.
std::set<std::string> dynamicSymbols(const std::string& file, bool defined) {
  std::set<std::string> names;
  std::string command = std::string("nm -D ") +
                        (defined ? "--defined-only " : "--undefined-only ") + "'" + file +
                        "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    size_t space = text.find_last_of(' ');
    names.insert(space == std::string::npos ? text : text.substr(space + 1));
  }
  pclose(pipe);
  return names;
}

// Our own symbols: names, tables and type descriptions of the project's namespace.
bool ours(const std::string& symbol) {
  for (const char* prefix : {"_ZN4mobi", "_ZNK4mobi", "_ZTIN4mobi", "_ZTVN4mobi", "_ZTSN4mobi"})
    if (symbol.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(ProgramModules, EveryProgramExportsWhatItsModulesTakeFromIt) {
  const std::string dir = MOBI_PROGRAM_DIR;
  if (dynamicSymbols(dir + "/MOBIPLAY.EXE", true).empty()) GTEST_SKIP() << "nm is not installed";
  for (const char* module : {"MOBIMEDIA.SO", "MOBIPRINT.SO"}) {
    std::set<std::string> wanted;
    for (const std::string& s : dynamicSymbols(dir + "/" + module, false))
      if (ours(s)) wanted.insert(s);
    EXPECT_FALSE(std::string(module) == "MOBIPRINT.SO" && wanted.empty())
        << "the print module takes its printer base from the program";
    for (const char* program : {"MOBIPLAY.EXE", "MOBIEDIT.EXE"}) {
      const std::set<std::string> exported = dynamicSymbols(dir + "/" + program, true);
      if (exported.empty()) continue;  // a build without the editor
      for (const std::string& s : wanted)
        EXPECT_TRUE(exported.count(s)) << program << " does not export " << s << " for " << module;
    }
  }
}
