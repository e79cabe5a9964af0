// The values the assistant's pages store and the order of its pages.

#include <gtest/gtest.h>

#include "packager/assistant_values.h"

using namespace mobi::packager;

// An entered project name is cut at its first dot, loses slashes and blanks and ends after eight
// characters, so LANGERNAME becomes LANGERNA. A directory name gets one closing backslash, unless
// nothing is left of it after the blanks are dropped.
TEST(AssistantValues, ProjectNameAndDirectoryNames) {
  EXPECT_EQ(enteredProjectName("KURS.ABC"), "KURS");
  EXPECT_EQ(enteredProjectName(""), "");  // the page then stores PROJEKT and beeps
  EXPECT_EQ(enteredProjectName("   "), "");
  EXPECT_EQ(enteredProjectName("LANGERNAME"), "LANGERNA");
  EXPECT_EQ(enteredProjectName("ABCDEFG.HIJ"), "ABCDEFG");
  EXPECT_EQ(enteredProjectName("KU/RS"), "KURS");
  EXPECT_EQ(enteredProjectName("..\\..\\X"), "");
  EXPECT_EQ(enteredProjectName(std::string(40, 'A')), "AAAAAAAA");
  EXPECT_EQ(enteredDirectoryName(" BIL DER "), "BILDER\\");
  EXPECT_EQ(enteredDirectoryName("SOUNDS\\"), "SOUNDS\\");
  EXPECT_EQ(enteredDirectoryName("  "), "");
}

// In the rows with options 6 the way forward is 3, 4, 5, 6, while the odd values go from page 5
// straight to 7. Page 0 is the start, so going back from it gives 0 again.
TEST(AssistantValues, NavigationForwardAndBack) {
  // options, page, next, previous
  struct Case {
    int options, page, next, previous;
  } cases[] = {
      {0, 0, 1, 0}, {0, 1, 2, 0}, {0, 2, 5, 1}, {0, 5, 6, 2},  {0, 6, 7, 5},
      {1, 1, 5, 0}, {1, 5, 7, 1}, {1, 7, 8, 5}, {2, 1, 3, 0},  {2, 3, 5, 1},
      {6, 3, 4, 1}, {6, 4, 5, 3}, {6, 5, 6, 4}, {10, 2, 3, 1}, {3, 1, 3, 0},
      {3, 3, 5, 1}, {3, 5, 7, 3}, {7, 5, 7, 4}, {8, 1, 2, 0},  {8, 2, 5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextPage(c.page, c.options), c.next) << c.options << " from " << c.page;
    EXPECT_EQ(previousPage(c.page, c.options), c.previous) << c.options << " from " << c.page;
  }
}
