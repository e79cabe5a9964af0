#pragma once
// The program's window-system connection: one per program, created first in main().

#include <memory>
#include <string>
#include <vector>

namespace mobi::platform {

class Application {
 public:
  // Takes Qt's own options (such as -platform offscreen) out of argc/argv.
  Application(int& argc, char** argv, const std::string& name);
  ~Application();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace mobi::platform
