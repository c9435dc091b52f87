#include <gtest/gtest.h>

#include "platform/render/FontAtlas.h"
#include "platform/render/ShaderProgram.h"

using namespace Platform;

TEST(FontAtlasTest, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    const Case cases[] = {
        {"ascii", "Pylon 1", U"Pylon 1"},
        {"chinese", "金币", U"\u91d1\u5e01"},
        {"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation", "a\x80" "b", U"a\uFFFDb"},
        {"truncated", "a\xE9\x87", U"a\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"invalid lead", "\xFF" "x", U"\uFFFDx"},
        {"empty", "", U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontAtlas::DecodeUtf8(c.input), c.expected);
    }
}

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
    EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u) << es;
    EXPECT_EQ(es.find("330"), std::string::npos);
    EXPECT_NE(es.find("in vec3 aPosition;"), std::string::npos);
}
