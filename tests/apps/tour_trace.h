#pragma once
// What the trace of a presentation played to its end by its tour must show: every main sheet
// reached, its last button ending it through the quit question, and on the way no error box,
// no missing file or label, no failed media command and no action that missed its control.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/trace_lines.h"

namespace mobi::test {

inline bool traced(const std::vector<std::string>& trace, const std::string& line) {
  return std::find(trace.begin(), trace.end(), line) != trace.end();
}

inline void expectCleanTour(const std::vector<std::string>& trace, int mainSheets) {
  ASSERT_FALSE(trace.empty());
  for (const std::string& line : trace) {
    EXPECT_EQ(line.find("LAUFZEITFEHLER"), std::string::npos) << line;
    EXPECT_EQ(line.find("konnte Datei nicht finden"), std::string::npos) << line;
    EXPECT_FALSE(line.starts_with("jump ") && line.ends_with(" missing")) << line;
    // A click that finds no control means the tour and the sheets went apart.
    EXPECT_FALSE(line.starts_with("ignored ")) << line;
    EXPECT_NE(line, "beep");
    EXPECT_NE(line, "input exhausted");
    if (line.starts_with("media \"open ") || line.starts_with("media \"OPEN ")) {
      EXPECT_NE(line.find("\" -> 0 "), std::string::npos) << line;
    }
  }
  // The first sheet is where the start lands; the tour jumps to every other one.
  for (int n = 2; n <= mainSheets; ++n)
    EXPECT_TRUE(traced(trace, "jump \"FENSTER" + std::to_string(n) + "X\" found")) << n;
  // Its last button ends the presentation through the quit question.
  EXPECT_TRUE(traced(trace, quitQuestionTrace() + "1"));
  EXPECT_EQ(trace.back(), "end");
}

}  // namespace mobi::test
