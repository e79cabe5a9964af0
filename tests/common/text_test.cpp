/*
 * Pins down the in-memory text and number helpers: case folding and UTF-8 conversion for the code
 * page, the control bytes that stand in for commas and line breaks, extraction of comma-separated
 * fields, and number parsing and formatting. Each test passes literals straight to the functions
 * and shares no state, so the tests can run in any order. Several also convert there and back, so
 * a change to one direction must be matched in the other.
 */
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/field.h"
#include "common/numbers.h"
#include "common/text_codec.h"

using namespace mobi;

TEST(Cp1252, UpperCaseFlipsOnlyTheLetterRanges) {
  EXPECT_EQ(upperCase("goto(start) \xE4\xFC\xF6\xDF\xFF"), "GOTO(START) \xC4\xDC\xD6\xDF\xFF");
  // These characters border the letter ranges or lie 0x20 apart, so a range one too wide would
  // turn "{" into "[".
  EXPECT_EQ(upperCase("[]{}@`~"), "[]{}@`~");
  EXPECT_EQ(upperCase("\xF7"), "\xD7");  // the whole range flips, as scripts were matched
}

TEST(Cp1252, TrimRemovesBlanksOnly) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("\ta\t"), "\ta\t");
  EXPECT_EQ(trimBlanks("   "), "");
}

TEST(Cp1252, Utf8RoundTripKeepsEveryByte) {
  std::string all;
  // Starts at 1, so the zero byte is not covered.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(fromUtf8(toUtf8(all)), all);
  EXPECT_EQ(toUtf8("M\xF6glich \x80"), "M\xC3\xB6glich \xE2\x82\xAC");
  EXPECT_EQ(fromUtf8("\xE2\x98\x83"), "?");  // a snowman has no place in the code page
  EXPECT_EQ(fromUtf8("\xC3"), "?");
}

TEST(TextCodec, MapsBothDirections) {
  EXPECT_EQ(decodeText("Hallo\x1B Welt"), "Hallo, Welt");
  // The literal is split because "\x1CB" would be read as a single hex escape.
  EXPECT_EQ(decodeText("A\x1C"
                       "B"),
            "A\r\nB");
  EXPECT_EQ(encodeText("a,b\r\n"),
            "a\x1B"
            "b\x1C");
  EXPECT_EQ(decodeText(encodeText("a,b\r\nc")), "a,b\r\nc");
}

TEST(Field, ExtractsByCommaPosition) {
  const std::string props = "PROJEKTEIGENSCHAFTEN=640,480,1,Titel,0,1,1";
  struct Case {
    // Field a starts after comma number a, and the text ends before comma number b. With b past
    // the last comma or below a, it runs to the end: {4, 0} gives "0,1,1".
    int a, b;
    const char* want;
  } cases[] = {
      {0, 1, "640"},   {3, 4, "Titel"}, {6, 7, "1"}, {6, 99, "1"},
      {4, 0, "0,1,1"}, {5, 2, "1,1"},   {9, 10, ""},
  };
  for (auto& c : cases) EXPECT_EQ(field(props, c.a, c.b), c.want) << c.a << "," << c.b;
  EXPECT_EQ(field("GRAFIK(1,2)", 1, 2), "2)");
  EXPECT_EQ(field("LINE=", 0, 1), "LINE=");  // no comma: the whole record
  // "=" beyond the first 22 characters does not start the field list.
  EXPECT_EQ(field("ABCDEFGHIJKLMNOPQRSTUVW=1,2", 0, 1), "ABCDEFGHIJKLMNOPQRSTUVW=1");
  EXPECT_EQ(field("A(B=1,2", 0, 1), "B=1");  // the earlier of "(" and "="
}

TEST(Numbers, ReadsEveryForm) {
  struct Case {
    const char* text;
    double want;
  } cases[] = {
      {"12", 12},
      {"  -3.5", -3.5},
      {"12.9xyz", 12.9},
      {"abc", 0},
      {"", 0},
      {"$FF", 255},
      {"&H1f", 31},
      {"%101", 5},
      {"&X11", 3},
      {"&O17", 15},
      {"&Q10", 8},
      {"+4", 4},
      {".5", 0.5},
      {"1e3", 1000},
      {"2e", 2},
      {"&Z1", 0},
      {"-", 0},
      {" 0.02", 0.02},
      {"5e400", 1.7976931348623157e308},
      {"-5e400", -1.7976931348623157e308},
      {"5e-400", 0},
      {"0.1", 0.1},
      {"1.", 1},
  };
  for (auto& c : cases) EXPECT_DOUBLE_EQ(parseNumber(c.text), c.want) << c.text;
}

TEST(Numbers, TruncatesTowardZero) {
  EXPECT_EQ(argInt16("12.9"), 12);
  EXPECT_EQ(argInt16("-3.5"), -3);
  EXPECT_EQ(argInt16("65537"), 1);  // 16-bit arguments keep the low bits
  EXPECT_EQ(argInt32("16777215"), 16777215);
  // Unlike the 16-bit form, which wraps, this one clamps to the range limits.
  EXPECT_EQ(argInt32("1e30"), 2147483647);
  EXPECT_EQ(argInt32("-1e30"), -2147483647 - 1);
}

TEST(Numbers, FormatsPlainDecimal) {
  EXPECT_EQ(formatInt(-17), "-17");
  EXPECT_EQ(formatInt(0), "0");
  EXPECT_EQ(formatReal(0.02), "0.02");
  EXPECT_EQ(formatReal(2.0), "2");
  EXPECT_EQ(formatReal(-1.5), "-1.5");
  EXPECT_EQ(formatReal(0.1 + 0.2), "0.3");
  // Whatever is written reads back to a number that is written the same way again.
  EXPECT_EQ(formatReal(-1.001e-14), "0");
  for (const char* text : {"55555555.555555555", "0.01234567891234", "123456789.987654321",
                           "7.0000000000499", "999999999999.9999", "-.00000000000001001"}) {
    // The first pass may drop digits, so the results are compared with each other, not with the
    // input.
    std::string once = formatReal(parseNumber(text));
    EXPECT_EQ(formatReal(parseNumber(once)), once) << text;
  }
}
