/*
 * Runs one of four commands on a single input file without opening a window. runCommandLine has
 * parse fill an Arguments record and check it before anything touches the disk; the command then
 * goes to build or render here, or to the packager with the PackageRequest. build and render give
 * the compiler a PrintedFeedback, which turns progress and message boxes into printed lines, and
 * an output directory that is created on demand. Message text stays Windows-1252 until it is
 * printed as UTF-8.
 */
#include "editor/cli/command_line.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "compiler/compile_paths.h"
#include "compiler/project_compiler.h"
#include "compiler/render_compile.h"
#include "editor/model/project.h"
#include "editor/model/sheet_file.h"
#include "editor/model/sheet_model.h"
#include "packager/package_command.h"

namespace mobi::editor {

namespace {

// Already UTF-8 and written with fputs; printLine would convert it a second time. Some literals
// are split right after an escape because a hex escape takes in all hex digits that follow: the
// "ff" of "ffnet" would otherwise become part of the character's number.
constexpr const char* kUsage =
    "Aufruf:\n"
    "  MOBIEDIT.EXE [PROJEKT.PRJ | BLATT.BLT ...] [--settings DATEI]\n"
    "  MOBIEDIT.EXE --build PROJEKT.PRJ [--name NAME] [--options BITS] [--out DIR]\n"
    "  MOBIEDIT.EXE --render BLATT.BLT [--preview] [--project P.PRJ] [--out DIR]\n"
    "  MOBIEDIT.EXE --package PROJEKT.PRJ [--name NAME] [--options BITS] [--dirs \"B,S,V,A,H\"]\n"
    "               [--installer \"Zeile 1|Zeile 2|Verzeichnis|Gruppe\"] [--no-runtime] --target "
    "ZIEL\n"
    "  MOBIEDIT.EXE --check PROJEKT.PRJ [--name NAME] [--options BITS] [--dirs \"B,S,V,A,H\"]\n"
    "\n"
    "Ohne Befehl \xC3\xB6"
    "ffnet sich das Fenster des Editors (dazu braucht es eine Anzeige):\n"
    "eine .PRJ-Datei als Projekt, eine .BLT-Datei als Blatt in einem eigenen Fenster.\n"
    "\n"
    "--build   \xC3\xBC"
    "bersetzt das Projekt in die fertige Pr\xC3\xA4sentation NAME.PRX mit\n"
    "          Index NAME.INX und der Liste der verkn\xC3\xBCpften Dateien PROJEKT.VER.\n"
    "          --options BITS ist die Summe der gew\xC3\xA4hlten Schalter (0 bis 255):\n"
    "            1  nur das Skript (ohne Installationsprogramm)\n"
    "            2  verkn\xC3\xBCpfte Dateien nicht kopieren\n"
    "            4  eigene Verzeichnisstruktur\n"
    "            8  komprimieren\n"
    "--render  schreibt das Zeichenskript PAINT.TMP eines Blattes, wie es das Blattfenster\n"
    "          zeigt; mit --preview das der Seitenansicht mit Index PAINT.INX, dessen\n"
    "          Schalter wie in MOBIPLAY funktionieren (--project nimmt die Fenster-\n"
    "          eigenschaften aus diesem Projekt).\n"
    "--out     das Verzeichnis f\xC3\xBCr die Dateien (sonst das tempor\xC3\xA4re, TEMP).\n";

void printLine(std::FILE* to, std::string_view cp1252) {
  std::string text = toUtf8(cp1252);
  std::fprintf(to, "%s\n", text.c_str());
}

// A message box as one line: its lines joined by blanks, the file concerned after it.
std::string boxLine(std::string_view text, std::string_view detail) {
  // A "|" in the text is a line break of the box: "Datei|fehlt" with the detail "A.PRJ" gives
  // "MOBIEDIT: Datei fehlt: A.PRJ". The detail itself is kept unchanged.
  std::string line = "MOBIEDIT: ";
  for (char c : text) line += c == '|' ? ' ' : c;
  if (!detail.empty()) line += ": " + std::string(detail);
  return line;
}

// One object serves both the compiler and the sheet model. Progress goes to standard output and
// messages to standard error, so a calling script can separate them.
class PrintedFeedback : public compiler::CompileFeedback, public MessageSink {
 public:
  void progress(std::string_view text) override { printLine(stdout, text); }
  void message(const compiler::CompileMessage& m) override {
    printLine(stderr, boxLine(m.text, m.detail));
  }
  int showMessage(const Message& m) override {
    // No button can be pressed here, so the caller gets 1 as the answer at once.
    printLine(stderr, boxLine(m.text, {}));
    return 1;
  }
};

struct Arguments {
  std::string command;  // "--build", "--render", "--package" or "--check"
  std::string file;
  std::string name = "PROJEKT";
  int options = 0;
  std::string out;
  bool preview = false;
  std::string project;
  packager::PackageRequest package;
};

// The result is always false, so a parsing function can report and give up in one statement.
bool fail(std::string_view why) {
  printLine(stderr, "MOBIEDIT: " + std::string(why));
  std::fputs(kUsage, stderr);
  return false;
}

// The project name as the assistant takes it: at most 8 characters, the part before a "."; a
// blank name gives PROJEKT. It names a file in the output directory, so it may hold no path.
bool projectName(std::string_view given, std::string& name) {
  // The length is cut before the dot is looked for: "DEMO.PRJ" gives "DEMO", "KATALOG2024" gives
  // "KATALOG2", and ".X" leaves nothing and becomes "PROJEKT".
  std::string cut(given.substr(0, 8));
  size_t dot = cut.find('.');
  if (dot != std::string::npos) cut.resize(dot);
  cut = trimmed(cut);
  if (cut.empty()) cut = "PROJEKT";
  // The shortened name is tested, since that is the one used; the message shows the input as
  // given. On failure name keeps its old value.
  if (cut.find_first_of("\\/:") != std::string::npos)
    return fail("--name: der Projektname darf keinen Pfad enthalten: " + std::string(given));
  name = cut;
  return true;
}

// The options the assistant's pages would ask for.
bool packageOption(const std::vector<std::string>& args, size_t& i, Arguments& a) {
  const std::string& option = args[i];
  packager::PackageRequest& p = a.package;
  // This option has no value, so it must return before the next argument is consumed.
  if (option == "--no-runtime") {
    p.runtime = false;
    return true;
  }
  if (i + 1 >= args.size()) return fail(option + ": der Wert fehlt");
  // i belongs to the loop in parse; advancing it here makes that loop continue after the value.
  const std::string& value = args[++i];
  std::vector<std::string> parts;
  // Empty pieces are kept so that each entry holds its position: "B,,V,A,H" gives five parts, the
  // second one empty. A value without a separator gives one part.
  for (size_t start = 0;;) {
    size_t end = value.find(option == "--dirs" ? ',' : '|', start);
    parts.push_back(value.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (option == "--dirs") {
    if (parts.size() != 5)
      return fail(fromUtf8("--dirs: fünf Verzeichnisnamen erwartet: ") + value);
    for (size_t k = 0; k < 5; ++k)
      p.values.directories[k] = packager::enteredDirectoryName(parts[k]);
  } else if (option == "--installer") {
    if (parts.size() != 4) return fail("--installer: vier Angaben erwartet: " + value);
    p.values.installer = {parts[0], parts[1], parts[2], parts[3]};
    p.installerGiven = true;
  } else {
    // The target is taken whole; the split parts are not used for it.
    p.target = value;
  }
  return true;
}

bool parse(const std::vector<std::string>& args, Arguments& a) {
  if (args.empty()) return fail("kein Befehl angegeben");
  a.command = args[0];
  // A file is opened by the editor's window, which needs a display.
  if (a.command.substr(0, 2) != "--")
    return fail(fromUtf8("ohne Anzeige kann der Editor die Datei nicht öffnen: ") + a.command);
  if (a.command != "--build" && a.command != "--render" && a.command != "--package" &&
      a.command != "--check")
    return fail("unbekannter Befehl: " + a.command);
  if (args.size() < 2 || args[1].empty() || args[1].substr(0, 2) == "--")
    return fail(a.command + ": die Datei fehlt");
  a.file = args[1];
  // --check takes the same options as --package, and both also take the --name and --options of
  // --build.
  const bool packing = a.command == "--package" || a.command == "--check";
  const bool build = a.command == "--build" || packing;
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string& option = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return fail(option + ": der Wert fehlt");
      into = args[++i];
      return true;
    };
    std::string text;
    if (option == "--out") {
      if (!value(a.out)) return false;
    } else if (build && option == "--name") {
      if (!value(text) || !projectName(text, a.name)) return false;
    } else if (build && option == "--options") {
      if (!value(text)) return false;
      // The order of the tests matters: std::stoi runs on one to three digits only, so it can
      // neither throw nor overflow. "255" passes; "256", "-1" and "1000" are refused.
      if (text.empty() || text.size() > 3 ||
          text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) > 255)
        return fail("--options: eine Dezimalzahl von 0 bis 255 erwartet: " + text);
      a.options = std::stoi(text);
    } else if (packing && (option == "--dirs" || option == "--installer" || option == "--target" ||
                           option == "--no-runtime")) {
      if (!packageOption(args, i, a)) return false;
    } else if (!build && option == "--preview") {
      a.preview = true;
    } else if (!build && option == "--project") {
      if (!value(a.project)) return false;
    } else {
      return fail("unbekannte Option: " + option);
    }
  }
  // Tested after the loop because --target may stand at any position. --check does without a
  // target.
  if (a.command == "--package" && trimmed(a.package.target).empty())
    return fail("--package: --target fehlt");
  // The packager sees only its request, so the shared values are copied in once all options are
  // read, whatever their order.
  a.package.project = a.file;
  a.package.values.projectName = a.name;
  a.package.values.options = a.options;
  return true;
}

// The output directory: the one given, created with its parents when it is missing, else the
// temporary one.
std::string outputDirectory(const Arguments& a) {
  if (a.out.empty()) return compiler::temporaryDirectory();
  // The search starts at index 1 so that a leading separator gives no empty parent. For "OUT\A\B"
  // the loop creates "OUT" and "OUT\A", and the line after it creates the full path.
  for (size_t end = a.out.find_first_of("\\/", 1); end != std::string::npos;
       end = a.out.find_first_of("\\/", end + 1)) {
    std::string parent = a.out.substr(0, end);
    if (!dosfs::directoryExists(parent)) dosfs::makeDirectory(parent);
  }
  if (!dosfs::directoryExists(a.out)) dosfs::makeDirectory(a.out);
  return a.out;
}

int build(const Arguments& a) {
  PrintedFeedback feedback;
  SheetView view;
  SheetModel model(feedback, view);
  // Any result other than Ok is reported as a file not found.
  if (readProject(model, a.file) != FileResult::Ok) {
    feedback.showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, a.file));
    return 1;
  }
  compiler::CompileContext context{model, feedback, outputDirectory(a)};
  compiler::BuildOptions options;
  options.options = a.options;
  options.projectName = a.name;
  // The assistant's directory names, as its page for them appends the backslash.
  options.directories = {"BILDER\\", "SOUNDS\\", "VIDEOS\\", "ANIMAT\\", "HILFE\\"};
  compiler::CompileResult result = compiler::buildCompile(context, options);
  if (result.status != compiler::CompileStatus::Done) return 1;
  // Progress lines share standard output, so a script finds these paths after them, in the order
  // script, index, link list.
  printLine(stdout, result.scriptPath);
  printLine(stdout, result.indexPath);
  printLine(stdout, result.linkListPath);
  return 0;
}

int render(const Arguments& a) {
  PrintedFeedback feedback;
  std::optional<std::string> sheet = readRecordFile(a.file, dosfs::FileKind::Sheet);
  if (!sheet) {
    feedback.showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, a.file));
    return 1;
  }
  // Stays empty without --project. A project that is named but cannot be read ends the command
  // before anything is compiled.
  std::string projectList;
  if (!a.project.empty()) {
    std::optional<std::string> list = readRecordFile(a.project, dosfs::FileKind::Project);
    if (!list) {
      feedback.showMessage(catalogueMessage(MessageCode::FileNotFound, ButtonSet::Ok, a.project));
      return 1;
    }
    projectList = std::move(*list);
  }
  compiler::RenderResult result = compiler::renderCompile(
      *sheet, a.preview ? compiler::RenderMode::Preview : compiler::RenderMode::EditView,
      projectList, outputDirectory(a), feedback);
  if (!result.ok) return 1;
  printLine(stdout, result.scriptPath);
  // The index path can be empty, so a script must expect either one or two path lines.
  if (!result.indexPath.empty()) printLine(stdout, result.indexPath);
  return 0;
}

}  // namespace

int runCommandLine(platform::PlatformContext& context, const std::vector<std::string>& args) {
  // Help must be the sole argument; with others after it, parse refuses it as a command and the
  // exit code is 2.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Arguments a;
  if (!parse(args, a)) return 2;
  if (a.command == "--package") return packager::runPackageCommand(context, a.package);
  if (a.command == "--check") return packager::runCheckCommand(context, a.package);
  // parse lets just four commands through, so what remains here is --render.
  return a.command == "--build" ? build(a) : render(a);
}

}  // namespace mobi::editor
