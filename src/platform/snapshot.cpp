/*
 * Saves numbered PNG pictures of a window, a dialog or whatever a picture callback supplies. Both
 * write functions give up early when no directory is set, prefer the callback to any widget, and
 * end in savePicture, which takes the next number. Directory, counter and callback are shared
 * through one state table of the live context.
 */
#include "platform/snapshot.h"
#include "platform/snapshot_qt.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/cp1252.h"
#include "platform/automation_options.h"
#include "platform/context_access.h"
#include "platform/controls_qt.h"
#include "platform/dialogs.h"
#include "platform/trace.h"
#include "platform/window_registry.h"
#include "platform/window_registry_qt.h"

namespace mobi::platform {

namespace {

// Where the run's snapshots go, how many it wrote, and what a snapshot takes a picture of.
struct SnapshotState {
  // Unset means the directory from the options applies; set but empty turns snapshots off.
  std::optional<std::string> directory;
  int number = 0;
  std::function<QImage()> picture;
};
SnapshotState& state() { return detail::liveContext().table<SnapshotState>(); }

const std::string& directory() {
  SnapshotState& s = state();
  return s.directory ? *s.directory : snapshotDirectory();
}

}  // namespace

void setSnapshotPicture(std::function<QImage()> picture) { state().picture = std::move(picture); }

void setSnapshotDirectory(const std::string& nativeDir) { state().directory = nativeDir; }

namespace {

std::string savePicture(const QImage& picture) {
  const std::string& dir = directory();
  // Leaves before the counter moves, so a null picture makes no gap in the numbers.
  if (dir.empty() || picture.isNull()) return {};
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
  char name[16];
  // Counted up first, so the first file is 0001.png. Above 9999 the name grows, and even ten
  // digits fit in the 16 bytes.
  std::snprintf(name, sizeof name, "%04d.png", ++state().number);
  std::string file = dir;
  if (!file.empty() && file.back() != '/') file += '/';
  file += name;
  picture.save(QString::fromStdString(file), "PNG");
  trace("snapshot " + Trace::quote(fromUtf8(file)));
  return file;
}

}  // namespace

std::string writeSnapshot() {
  if (directory().empty()) return {};
  if (SnapshotState& s = state(); s.picture) return savePicture(s.picture());
  const RegisteredWindow* window = registeredWindow(kViewerWindow);
  // The viewer is taken while it is open, otherwise the presentation window.
  if (!window || !window->client) window = registeredWindow(kPresentationWindow);
  if (!window || !window->client) return {};
  return writeSnapshotOf(*window->client);
}

std::string writeSnapshotOf(QWidget& widget) {
  if (directory().empty()) return {};
  if (SnapshotState& s = state(); s.picture) return savePicture(s.picture());
  // The widget draws itself and its children, so controls and the sub-window are in the picture.
  settleControlEntries();
  return savePicture(widget.grab().toImage());
}

void installSnapshotHook() {
  setBeforeMessageBoxHook([] { writeSnapshot(); });
}

}  // namespace mobi::platform
