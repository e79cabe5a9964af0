#include <gtest/gtest.h>

#include <filesystem>

#include "editor/model/editor_settings.h"
#include "support/temp_dir.h"

namespace mobi {
namespace {

TEST(EditorSettings, WrittenAndReadBack) {
  test::TempDir dir;
  EditorSettings s;
  s.projectPath = "C:\\KURS\\KURS.PRJ";
  s.secondPath = "C:\\ALT\\\xc4RGER.PRJ";
  s.gridColour = 255;
  s.gridIndex = 2;
  std::string path = dir.str() + "/MOBIEDIT.CFG";
  ASSERT_TRUE(writeEditorSettings(path, s));
  EXPECT_EQ(dir.read("MOBIEDIT.CFG"),
            "ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\nPROJEKT\r\n2\r\nC:\\KURS\\KURS.PRJ\r\n"
            "C:\\ALT\\\xc4RGER.PRJ\r\nRASTER\r\n2\r\n255\r\n2\r\nEOF\r\n0\r\n");
  EXPECT_EQ(readEditorSettings(path), s);
}

TEST(EditorSettings, ReadingRules) {
  struct Case {
    const char* text;
    std::optional<EditorSettings> expected;
  } cases[] = {
      {"", std::nullopt},
      {"ZEP-FILEFORMA\r\nVERSION 1.0\r\n0\r\n", std::nullopt},
      {"ZEP-FILEFORMAT\r\nVERSION 1.0\r\n0\r\n", EditorSettings{}},
      // Unknown keys are skipped with their count line only: their values read as keys.
      {"ZEP-FILEFORMAT\r\nV\r\n0\r\nFARBEN\r\n1\r\nRASTER\r\n2\r\n99\r\n3\r\nEOF\r\n0\r\n",
       EditorSettings{"NONAME.PRJ", "", 99, 3}},
      // Lines ended by LF alone, a missing second path and nothing after EOF.
      {"ZEP-FILEFORMAT\nV\n0\nPROJEKT\n2\nA.PRJ", EditorSettings{"A.PRJ", "", 8421504, 0}},
      {"ZEP-FILEFORMAT\r\nV\r\n0\r\nEOF\r\n0\r\nPROJEKT\r\n2\r\nX\r\nY\r\n", EditorSettings{}},
      {"ZEP-FILEFORMAT\r\nV\r\n0\r\nRASTER\r\n2\r\n1\r\n9\r\n",
       EditorSettings{"NONAME.PRJ", "", 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseEditorSettings(c.text), c.expected) << c.text;
  EXPECT_FALSE(readEditorSettings("/nonexistent/MOBIEDIT.CFG").has_value());
}

TEST(EditorSettings, WhereTheFileLives) {
  test::TempDir dir;
  std::string program = dir.str() + "/bin";
  std::filesystem::create_directory(program);
  SettingsLocation here = locateEditorSettings(program, dir.str() + "/config");
  EXPECT_EQ(here.writePath, program + "/MOBIEDIT.CFG");
  EXPECT_EQ(here.readPath, here.writePath);
  EXPECT_TRUE(std::filesystem::is_empty(program));  // the probe leaves nothing behind

  // A program directory that cannot take a file sends the settings to the user's directory,
  // which is created on the first write.
  std::string missing = dir.str() + "/nicht-da";
  SettingsLocation there = locateEditorSettings(missing, dir.str() + "/config/mobi");
  EXPECT_EQ(there.writePath, dir.str() + "/config/mobi/MOBIEDIT.CFG");
  EXPECT_EQ(there.readPath, missing + "/MOBIEDIT.CFG");
  ASSERT_TRUE(writeEditorSettings(there.writePath, EditorSettings{}));
  EXPECT_EQ(locateEditorSettings(missing, dir.str() + "/config/mobi").readPath, there.writePath);
  EXPECT_EQ(joinPath("C:\\MOBI", "MOBIEDIT.CFG"), "C:\\MOBI\\MOBIEDIT.CFG");
  EXPECT_EQ(joinPath("C:\\MOBI\\", "X"), "C:\\MOBI\\X");
}

}  // namespace
}  // namespace mobi
