/*
 * Points Qt at plugins and fonts lying flat in the program's directory, reports where Qt and the
 * synthesizer find theirs, and runs helper programs to completion, blocking the caller.
 */
#include "platform/bundled_runtime.h"

#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QProcess>
#include <cstdlib>
#include <filesystem>

#include "common/system_dirs.h"
#include "platform/media/midi_source.h"

namespace mobi::platform {

void useBundledPlatformPlugins() {
  // A variable that is set but empty also counts as the user's choice.
  if (std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH")) return;
  std::filesystem::path dir = programDirectory();
  std::error_code ec;
  // One match is enough, since the variable names the directory; with the error code, a failed
  // lookup counts as absent instead of throwing.
  for (const char* plugin : {"libqxcb.so", "libqoffscreen.so", "libqwayland-generic.so"})
    if (std::filesystem::is_regular_file(dir / plugin, ec)) {
      setenv("QT_QPA_PLATFORM_PLUGIN_PATH", dir.c_str(), 1);
      return;
    }
}

void addBundledFonts() {
  QDir dir(QString::fromStdString(programDirectory()));
  for (const QString& name :
       dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files))
    QFontDatabase::addApplicationFont(dir.filePath(name));
}

std::string qtPluginDirectory() {
  return QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
}

std::string qtTranslationDirectory() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
}

std::string soundFontPath() { return MidiSynth::findSoundFont({}); }

std::optional<std::string> programOutput(const std::string& program,
                                         const std::vector<std::string>& arguments, int timeoutMs) {
  QProcess process;
  QStringList args;
  for (const std::string& a : arguments) args << QString::fromStdString(a);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(QString::fromStdString(program), args);
  // Each wait gets the full limit, so 30000 ms can mean about 60 seconds, plus the second after a
  // kill.
  if (!process.waitForStarted(timeoutMs) || !process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(1000);
    return std::nullopt;
  }
  // A crash discards the output, but a non-zero exit code does not.
  if (process.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return process.readAllStandardOutput().toStdString();
}

}  // namespace mobi::platform
