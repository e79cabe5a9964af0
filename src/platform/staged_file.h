#pragma once
// A file written beside its final name and put in place by one rename. Copies and expansions
// write through it so that a failure half-way leaves no half-written file behind, and so that a
// symbolic link at the final name is replaced rather than written through.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace mobi::platform {

class StagedFile {
 public:
  StagedFile() = default;
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Starts a file that will become `name` inside the open directory `dirFd` (which the object
  // does not own). False when the temporary file cannot be created.
  bool open(int dirFd, std::string_view name);
  // The same for a native path; the directory is opened here and closed with the object.
  bool open(const std::filesystem::path& target);

  bool isOpen() const { return m_fd >= 0; }
  bool write(const void* data, size_t size);
  bool write(std::string_view bytes) { return write(bytes.data(), bytes.size()); }

  // Renames the temporary file onto the final name. An existing regular file there keeps its
  // permission bits. False (and nothing changed) when the rename fails.
  bool commit();
  // Removes the temporary file; also done by the destructor when commit() was not reached.
  void discard();

 private:
  int m_dirFd = -1;
  bool m_ownsDir = false;
  int m_fd = -1;
  std::string m_tempName;
  std::string m_finalName;
};

}  // namespace mobi::platform
