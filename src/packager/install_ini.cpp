/*
 * Builds the text of INSTALL.INI in memory, section by section. The count line comes from the list
 * of values itself, so the two agree, and an empty value still takes up its line.
 */
#include "packager/install_ini.h"

#include <initializer_list>

namespace mobi::packager {

namespace {
void section(std::string& out, std::string_view key,
             std::initializer_list<std::string_view> lines) {
  out.append(key).append("\r\n");
  out.append(std::to_string(lines.size())).append("\r\n");
  for (std::string_view line : lines) out.append(line).append("\r\n");
}
}  // namespace

std::string installIniText(const InstallerTexts& installer, std::string_view projectName) {
  std::string out;
  section(out, "TITEL", {installer.line1, installer.line2});
  // For the project "PROJEKT" the second value reads "MOBIPLAY.EXE PROJEKT.PRX".
  section(out, "DDE", {installer.line1, "MOBIPLAY.EXE " + std::string(projectName) + ".PRX"});
  section(out, "VERZEICHNIS", {installer.directory});
  section(out, "GRUPPE", {installer.group});
  return out;
}

}  // namespace mobi::packager
