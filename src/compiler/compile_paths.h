#pragma once
// Where compiles put their files, and the names they derive from one another.

#include <string>
#include <string_view>

namespace mobi::compiler {

inline constexpr std::string_view kIntermediateScript = "PROJEKT.TMP";
inline constexpr std::string_view kRunIndex = "PROJEKT.INX";
inline constexpr std::string_view kLinkList = "PROJEKT.VER";
inline constexpr std::string_view kPaintScript = "PAINT.TMP";

// TEMP when it names an existing directory, else TMPDIR, else "/tmp".
std::string temporaryDirectory();

// The index beside a script: the script's path up to and including the last "." of its file
// name, followed by "INX" ("KURS.PRX" gives "KURS.INX", "A.B.PRX" gives "A.B.INX").
std::string indexPathFor(std::string_view scriptPath);

// A directory and a file name joined.
std::string inDirectory(std::string_view directory, std::string_view name);

}  // namespace mobi::compiler
