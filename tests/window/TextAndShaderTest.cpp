/*
 * Checks the text and shader helpers that work on plain values and need no GL context: UTF-8
 * decoding, font size limits, the shader source prelude and line wrapping. Most tests run a table
 * of named cases, and SCOPED_TRACE puts the case's name into a failure. Wrapping takes its width
 * measure as a function, so the tests pass FakeWidth and need no real font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/ShaderProgram.h"

using namespace Platform;

TEST(FontAtlasTest, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    // Malformed input never stops the decoding, but the number of U+FFFD marks varies: a cut-off
    // sequence gives one for each of its bytes (E9 87 gives two), while a complete one with a
    // forbidden value gives one in total (ED A0 80). The literal "a\x80" is split from "b" because
    // a hex escape takes every hex digit that follows, b included.
    const Case cases[] = {
        {"ascii", "Pylon 1", U"Pylon 1"},
        {"chinese", "金币", U"\u91d1\u5e01"},
        {"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated", "a\xE9\x87", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead",
         "\xFF"
         "x",
         U"\uFFFDx"},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontAtlas::DecodeUtf8(c.input), c.expected);
    }
}

// Sizes round to the nearest whole number and then stay within 1 to 256, so zero and negative
// sizes still give a usable font size.
TEST(FontAtlasTest, SizesAreClampedToTheSupportedRange) {
    EXPECT_EQ(FontAtlas::ClampSize(24.4f), 24);
    EXPECT_EQ(FontAtlas::ClampSize(24.6f), 25);
    EXPECT_EQ(FontAtlas::ClampSize(0.f), 1);
    EXPECT_EQ(FontAtlas::ClampSize(-5.f), 1);
    EXPECT_EQ(FontAtlas::ClampSize(1000.f), 256);
}

TEST(ShaderProgramTest, EsContextsGetTheEsPrelude) {
    const std::string source = "#version 330 core\nin vec3 aPosition;\nvoid main() {}\n";
    EXPECT_EQ(ShaderProgram::ForContext(source, false), source);
    std::string es = ShaderProgram::ForContext(source, true);
    // rfind with position 0 matches only at the very start, where GLSL requires the #version line.
    // The desktop version must be gone as well, since a second #version line would not compile.
    EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u) << es;
    EXPECT_EQ(es.find("330"), std::string::npos);
    EXPECT_NE(es.find("in vec3 aPosition;"), std::string::npos);
}

namespace {

// Every glyph 10 pixels wide, CJK glyphs 20: widths the cases can be worked out by hand with.
float FakeWidth(const std::u32string& line) {
    float width = 0;
    // A space counts 10 like a Latin letter, so "one two" is exactly 70 wide.
    for (char32_t cp : line) width += FontAtlas::IsCjk(cp) ? 20.f : 10.f;
    return width;
}

}  // namespace

TEST(FontAtlasWrapTest, LinesBreakAtSpacesBetweenCjkGlyphsAndAtNewlines) {
    struct Case {
        const char* name;
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // A width of 0 turns wrapping off, a line may fill the width exactly, and empty text still
    // gives one empty line. For "Level 等级提升" at 90, "Level " takes 60 and the first CJK glyph
    // makes 80; the next would reach 100, so it starts a new line.
    const Case cases[] = {
        {"fits", U"one two", 70, {U"one two"}},
        {"no wrapping asked", U"one two three", 0, {U"one two three"}},
        {"at the space", U"one two three", 70, {U"one two", U"three"}},
        {"exactly full", U"one two", 70, {U"one two"}},
        {"spaces at a break dropped", U"one   two", 40, {U"one", U"two"}},
        {"leading indent kept", U"  ab cd", 50, {U"  ab", U"cd"}},
        {"newline honoured", U"ab\ncd ef", 100, {U"ab", U"cd ef"}},
        {"empty lines kept", U"ab\n\ncd", 100, {U"ab", U"", U"cd"}},
        {"newline then wrap",
         U"one two\nthree four five",
         100,
         {U"one two", U"three four", U"five"}},
        {"word wider than the line", U"abcdefgh ij", 30, {U"abc", U"def", U"gh", U"ij"}},
        {"chinese between glyphs", U"金币不足金币", 60, {U"金币不", U"足金币"}},
        {"chinese after latin", U"Level 等级提升", 90, {U"Level 等", U"级提升"}},
        {"latin after chinese", U"金币x2 bonus", 60, {U"金币x2", U"bonus"}},
        {"trailing spaces", U"ab cd   ", 30, {U"ab", U"cd"}},
        {"empty", U"", 50, {U""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontAtlas::Wrap(c.text, c.width, FakeWidth), c.lines);
    }
}

TEST(FontAtlasWrapTest, NoWrappedLineIsWiderThanAskedUnlessOneGlyphIs) {
    const std::u32string text = U"The quick brown fox 跳过 the lazy dog, 然后 runs far away again";
    for (float width = 10; width <= 400; width += 10) {
        SCOPED_TRACE(width);
        std::u32string joined;
        for (const std::u32string& line : FontAtlas::Wrap(text, width, FakeWidth)) {
            // A single glyph cannot be split, so at width 10 a CJK glyph still takes its 20.
            EXPECT_LE(FakeWidth(line), std::max(width, 20.f));
            joined += line;
        }
        std::u32string glyphs;  // nothing is lost but the spaces at the breaks
        for (char32_t cp : text) {
            if (cp != U' ') glyphs.push_back(cp);
        }
        // Spaces inside the lines survive wrapping, so they are removed here too before the glyphs
        // and their order are compared.
        joined.erase(std::remove(joined.begin(), joined.end(), U' '), joined.end());
        EXPECT_EQ(joined, glyphs);
    }
}
