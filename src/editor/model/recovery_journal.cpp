#include "editor/model/recovery_journal.h"

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "common/dospath.h"
#include "editor/model/editor_settings.h"
#include "editor/model/safe_file_write.h"

namespace fs = std::filesystem;

namespace mobi::editor {

namespace {

constexpr std::string_view kMagic = "MOBI-JOURNAL 1\n";
constexpr std::string_view kMarker = ".run";
constexpr std::string_view kJournal = ".jnl";
constexpr std::string_view kTakenOver = ".old";

bool validSlot(int slot) { return (slot >= 1 && slot <= 20) || slot == kProjectJournalSlot; }

std::optional<uint64_t> parseNumber(std::string_view digits) {
  uint64_t value = 0;
  if (digits.empty() || digits.size() > 19) return std::nullopt;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// A checksum over the whole journal, so that a file cut short or changed by anything but us is
// never taken for a sheet.
uint64_t fnv1a(std::string_view bytes) {
  uint64_t hash = 1469598103934665603ULL;
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::string hex(uint64_t value) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

// Lengths in front of the title and the records carry every byte through, line ends, 0x03,
// 0x1B and 0x1C included.
std::string formatJournal(int slot, std::string_view title, std::string_view records) {
  std::string text(kMagic);
  text += std::to_string(slot) + "\n" + std::to_string(title.size()) + "\n";
  text.append(title);
  text += "\n" + std::to_string(records.size()) + "\n";
  text.append(records);
  text += "\n";
  text += hex(fnv1a(text)) + "\n";
  return text;
}

// Reads one field up to its line end, or a counted run of bytes followed by a line end.
class JournalReader {
 public:
  explicit JournalReader(std::string_view text) : m_text(text) {}
  std::optional<std::string_view> line() {
    size_t end = m_text.find('\n', m_pos);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view field = m_text.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    return field;
  }
  std::optional<uint64_t> number() {
    auto field = line();
    return field ? parseNumber(*field) : std::nullopt;
  }
  std::optional<std::string_view> counted() {
    auto length = number();
    if (!length || *length >= m_text.size() - m_pos || m_text[m_pos + *length] != '\n')
      return std::nullopt;
    std::string_view bytes = m_text.substr(m_pos, *length);
    m_pos += *length + 1;
    return bytes;
  }
  size_t position() const { return m_pos; }

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

std::optional<JournalEntry> parseJournal(std::string_view text) {
  if (!text.starts_with(kMagic)) return std::nullopt;
  JournalReader reader(text.substr(kMagic.size()));
  auto slot = reader.number();
  auto title = reader.counted();
  auto records = reader.counted();
  if (!slot || !validSlot(static_cast<int>(*slot)) || !title || !records) return std::nullopt;
  std::string_view covered = text.substr(0, kMagic.size() + reader.position());
  if (text.substr(covered.size()) != hex(fnv1a(covered)) + "\n") return std::nullopt;
  return JournalEntry{static_cast<int>(*slot), std::string(*title), std::string(*records)};
}

// A file name of the directory taken apart: "<run>.run", "<run>.<slot>.jnl", "<run>.<slot>.old".
struct JournalName {
  std::string run;
  pid_t pid = 0;
  uint64_t startTicks = 0;
  int slot = 0;  // 0 for the marker
  std::string_view kind;
};

std::optional<JournalName> parseName(std::string_view name) {
  JournalName parsed;
  for (std::string_view kind : {kMarker, kJournal, kTakenOver})
    if (name.ends_with(kind)) parsed.kind = kind;
  if (parsed.kind.empty()) return std::nullopt;
  std::string_view stem = name.substr(0, name.size() - parsed.kind.size());
  if (parsed.kind != kMarker) {
    size_t dot = stem.rfind('.');
    auto slot = dot == std::string_view::npos ? std::nullopt : parseNumber(stem.substr(dot + 1));
    if (!slot || !validSlot(static_cast<int>(*slot))) return std::nullopt;
    parsed.slot = static_cast<int>(*slot);
    stem = stem.substr(0, dot);
  }
  size_t dash = stem.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  auto pid = parseNumber(stem.substr(0, dash));
  auto ticks = parseNumber(stem.substr(dash + 1));
  if (!pid || *pid == 0 || *pid > 0x7fffffff || !ticks) return std::nullopt;
  parsed.run = std::string(stem);
  parsed.pid = static_cast<pid_t>(*pid);
  parsed.startTicks = *ticks;
  return parsed;
}

std::string slotName(std::string_view run, int slot, std::string_view kind) {
  char digits[8];
  std::snprintf(digits, sizeof digits, ".%02d", slot);
  return std::string(run) + digits + std::string(kind);
}

// The state letter and the start time (in clock ticks after boot) of a process, from the line
// the kernel keeps for it. The start time tells a live run from a new process that got the
// number of a dead one.
struct ProcessState {
  char state = '?';
  uint64_t startTicks = 0;
};

std::optional<ProcessState> processState(pid_t pid) {
  auto line = dosfs::readFile("/proc/" + std::to_string(pid) + "/stat");
  if (!line) return std::nullopt;
  size_t paren = line->rfind(')');  // the program name may hold blanks and parentheses
  if (paren == std::string::npos) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view rest = std::string_view(*line).substr(paren + 1);
  for (size_t i = 0; i < rest.size();) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    size_t j = rest.find(' ', i);
    if (j == std::string_view::npos) j = rest.size();
    if (j > i) fields.push_back(rest.substr(i, j - i));
    i = j;
  }
  // After the name come the state (field 3) and, nineteen fields on, the start time (field 22).
  if (fields.size() < 20 || fields[0].empty()) return std::nullopt;
  auto ticks = parseNumber(fields[19]);
  if (!ticks) return std::nullopt;
  return ProcessState{fields[0][0], *ticks};
}

bool runIsAlive(const JournalName& run) {
  if (::kill(run.pid, 0) != 0 && errno != EPERM) return false;
  auto state = processState(run.pid);
  if (!state) return true;  // it exists, and nothing more can be told
  // A killed editor whose parent has not collected it yet is as gone as one that was.
  if (state->state == 'Z' || state->state == 'X') return false;
  return run.startTicks == 0 || state->startTicks == run.startTicks;
}

// A process starts only once: its name is read from the kernel once, and again in a child.
std::string thisRun() {
  static pid_t known = 0;
  static std::string name;
  pid_t pid = ::getpid();
  if (pid != known) {
    auto state = processState(pid);
    name = std::to_string(pid) + "-" + std::to_string(state ? state->startTicks : 0);
    known = pid;
  }
  return name;
}

bool makeDirectories(std::string_view directory) {
  auto native = resolvePath(directory);
  if (!native) return false;
  std::error_code ec;
  // The journals hold the authors' unsaved work: the directory is theirs alone.
  if (fs::create_directories(*native, ec))
    fs::permissions(*native, fs::perms::owner_all, fs::perm_options::replace, ec);
  return fs::is_directory(*native, ec);
}

bool renameFile(std::string_view from, std::string_view to) {
  auto source = resolvePath(from);
  auto target = resolvePath(to);
  std::error_code ec;
  if (!source || !target) return false;
  fs::rename(*source, *target, ec);
  return !ec;
}

fs::file_time_type modified(std::string_view path) {
  auto native = resolvePath(path);
  std::error_code ec;
  return native ? fs::last_write_time(*native, ec) : fs::file_time_type::min();
}

}  // namespace

std::string defaultRecoveryDirectory() {
  std::string data;
  // A relative XDG_DATA_HOME is invalid and is ignored, as the base directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    data = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* user = ::getpwuid(::getuid());
      home = user && user->pw_dir ? user->pw_dir : "/tmp";
    }
    data = std::string(home) + "/.local/share";
  }
  return (fs::path(data) / "mobi" / "recovery").string();
}

RecoveryJournal::RecoveryJournal(std::string nativeDirectory)
    : m_directory(dosfs::fromNative(fs::path(nativeDirectory))), m_run(thisRun()) {}

std::string RecoveryJournal::pathOf(std::string_view name) const {
  return joinPath(m_directory, name);
}

std::vector<JournalEntry> RecoveryJournal::begin() {
  if (!makeDirectories(m_directory)) return {};
  writeFileSafely(pathOf(m_run + std::string(kMarker)), "");

  // The files of each run that is not this one and whose process is gone.
  std::map<std::string, std::vector<JournalName>> deadRuns;
  std::map<std::string, bool> alive;
  for (const std::string& name : dosfs::listDirectory(m_directory)) {
    auto parsed = parseName(name);
    if (!parsed || parsed->run == m_run) continue;
    auto known = alive.find(parsed->run);
    if (known == alive.end()) known = alive.emplace(parsed->run, runIsAlive(*parsed)).first;
    if (!known->second) deadRuns[parsed->run].push_back(*parsed);
  }

  // The dead run written last is offered; a run that left no journal is only cleared away.
  std::string newest;
  fs::file_time_type newestTime = fs::file_time_type::min();
  for (auto& [run, files] : deadRuns) {
    bool hasJournals = false;
    for (const JournalName& file : files) {
      if (file.kind == kMarker) continue;
      hasJournals = true;
      fs::file_time_type time = modified(pathOf(slotName(run, file.slot, file.kind)));
      if (newest.empty() || time > newestTime) {
        newest = run;
        newestTime = time;
      }
    }
    if (!hasJournals) dosfs::removeFile(pathOf(run + std::string(kMarker)));
  }
  if (newest.empty()) return {};

  // A journal of the run's own editing is newer than one it had taken over and not yet settled.
  std::map<int, std::string_view> chosen;
  for (const JournalName& file : deadRuns[newest])
    if (file.kind != kMarker && (!chosen.contains(file.slot) || file.kind == kJournal))
      chosen[file.slot] = file.kind;

  std::vector<JournalEntry> leftovers;
  for (auto [slot, kind] : chosen) {
    std::string mine = pathOf(slotName(m_run, slot, kTakenOver));
    if (!renameFile(pathOf(slotName(newest, slot, kind)), mine)) continue;  // another editor's
    auto bytes = dosfs::readFile(mine);
    auto entry = bytes ? parseJournal(*bytes) : std::nullopt;
    if (entry && entry->slot == slot)
      leftovers.push_back(std::move(*entry));
    else
      dosfs::removeFile(mine);  // garbage restores nothing, now or at a later start
  }
  for (const JournalName& file : deadRuns[newest])
    dosfs::removeFile(
        pathOf(file.slot ? slotName(newest, file.slot, file.kind) : newest + std::string(kMarker)));
  return leftovers;
}

bool RecoveryJournal::write(int slot, std::string_view title, std::string_view records,
                            std::string* writtenPath) {
  if (!validSlot(slot) || !makeDirectories(m_directory)) return false;
  std::string path = pathOf(slotName(m_run, slot, kJournal));
  if (!writeFileSafely(path, formatJournal(slot, title, records))) return false;
  if (writtenPath) *writtenPath = path;
  return true;
}

void RecoveryJournal::remove(int slot) {
  if (validSlot(slot)) dosfs::removeFile(pathOf(slotName(m_run, slot, kJournal)));
}

void RecoveryJournal::discard(const std::vector<JournalEntry>& leftovers) {
  for (const JournalEntry& entry : leftovers)
    if (validSlot(entry.slot)) dosfs::removeFile(pathOf(slotName(m_run, entry.slot, kTakenOver)));
}

void RecoveryJournal::endNormally() {
  // The marker goes last: until it is gone, the run's other files are still known as its own.
  std::string marker = m_run + std::string(kMarker);
  for (const std::string& name : dosfs::listDirectory(m_directory)) {
    auto parsed = parseName(name);
    if (parsed && parsed->run == m_run && name != marker) dosfs::removeFile(pathOf(name));
  }
  dosfs::removeFile(pathOf(marker));
}

}  // namespace mobi::editor
