/*
 * Checks TextWrap::Wrap on a table of texts and widths, then on one long sentence whose lines are
 * measured and whose breaks are turned back into spaces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/TextWrap.h"

namespace PylonTest {
namespace {

using Tandem::TextWrap;

TEST(TextWrapTest, BreaksAtTheLastSpaceThatKeepsTheLineShortEnough) {
    struct Case {
        const char* text;
        size_t width;
        const char* wrapped;
    };
    // With width 9, "one two three" is 13 characters, so the break falls after "two"; "three four"
    // is 10, one too many, so it breaks again.
    const Case cases[] = {
        {"", 10, ""},
        {"short", 10, "short"},
        {"aaaa bbbb", 4, "aaaa\nbbbb"},
        {"aaaa bbbb", 9, "aaaa bbbb"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"unbreakableword here", 5, "unbreakableword\nhere"},
        {"keep\nbreaks as they are", 9, "keep\nbreaks as\nthey are"},
        {"zero width", 0, "zero width"},
        {"ééé ééé", 3, "ééé\nééé"},  // a UTF-8 sequence counts as one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextWrap::Wrap(c.text, c.width), c.wrapped) << c.text << " / " << c.width;
    }
}

TEST(TextWrapTest, OnlySpacesChange) {
    const std::string text =
        "Great, we got a treasure chest. You can get a lot of money by selling it!";
    std::string wrapped = TextWrap::Wrap(text, 30);
    EXPECT_NE(wrapped, text);
    EXPECT_EQ(wrapped.size(), text.size());
    size_t start = 0;
    while (start <= wrapped.size()) {
        // The last line has no newline, so find gives npos and min cuts it to the text's size;
        // start then passes the size and ends the loop.
        const size_t end = std::min(wrapped.find('\n', start), wrapped.size());
        EXPECT_LE(end - start, 30u);
        start = end + 1;
    }
    for (char& c : wrapped) {
        if (c == '\n') c = ' ';
    }
    EXPECT_EQ(wrapped, text);
}

}  // namespace
}  // namespace PylonTest
