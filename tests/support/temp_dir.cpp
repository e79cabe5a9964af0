/*
 * Gives each test a fresh directory under the system's temporary one and removes it with its
 * contents at the end. A ScopedCwd that enters a TempDir belongs after it, so that the process
 * leaves before the removal.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace mobi::test {

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  do {
    m_path = base / ("mobi-test-" + std::to_string(rd()));
  } while (std::filesystem::exists(m_path));
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
  auto full = m_path / std::string(relative);
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return full.string();
}

std::string TempDir::read(std::string_view relative) const {
  // A missing file reads as an empty string, just like an empty one.
  std::ifstream in(m_path / std::string(relative), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScopedCwd::ScopedCwd(const std::filesystem::path& dir)
    : m_previous(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  std::error_code ec;
  std::filesystem::current_path(m_previous, ec);
}

}  // namespace mobi::test
