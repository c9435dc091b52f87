/*
 * Writes small images to PNG files in the test's temporary folder and loads them back, first
 * checking that pixels survive unchanged, then that unusable paths, contents and images make the
 * call return false. Load failures must also fill the error string and leave the target image
 * empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/render/Image.h"
#include "window/GlTestContext.h"

using namespace Platform;

TEST(ImageTest, PngRoundTripKeepsPixelsAndRowOrder) {
    Image image(3, 2);
    // The bytes differ between the two rows, so a vertical flip would show. The pixel {0, 0, 255,
    // 0} keeps its blue at alpha 0, which premultiplying by alpha would lose.
    const std::uint8_t values[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}},
                                          {{10, 20, 30, 40}, {255, 255, 255, 255}, {1, 2, 3, 4}}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) std::copy_n(values[y][x], 4, image.Row(y) + x * 4);
    }
    std::string path = PylonTest::TempPath("roundtrip.png");
    std::string error;
    ASSERT_TRUE(Image::SavePng(path, image, error)) << error;
    Image back;
    ASSERT_TRUE(Image::LoadPng(path, back, error)) << error;
    ASSERT_EQ(back.Width(), 3);
    ASSERT_EQ(back.Height(), 2);
    EXPECT_EQ(back.Pixels(), image.Pixels());
    EXPECT_EQ(back.At(0, 0), Color::Rgb(255, 0, 0));
    EXPECT_EQ(back.At(0, 1), Color::Rgb(10, 20, 30, 40));
    // (5, 5) lies outside the 3x2 image; such a read must give the clear colour.
    EXPECT_EQ(back.At(5, 5), Color::Clear());
}

TEST(ImageTest, BadFilesAreReportedAndLeaveTheImageEmpty) {
    std::string garbage = PylonTest::TempPath("garbage.png");
    std::ofstream(garbage) << "this is not a png file at all";
    std::string truncated = PylonTest::TempPath("truncated.png");
    {
        Image image(64, 64);
        std::string error;
        std::string full = PylonTest::TempPath("full.png");
        ASSERT_TRUE(Image::SavePng(full, image, error));
        std::ifstream in(full, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Half the bytes keep the start of a real PNG, so this fails later than the garbage text.
        // The temporary stream closes the file at the end of this statement, before the loop loads
        // it.
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    for (const std::string& path : {std::string("/nonexistent/dir/x.png"), garbage, truncated}) {
        SCOPED_TRACE(path);
        // Starts at 2x2 so that Empty() below proves the failed load cleared it.
        Image image(2, 2);
        std::string error;
        EXPECT_FALSE(Image::LoadPng(path, image, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(image.Empty());
    }
    std::string error;
    EXPECT_FALSE(Image::SavePng("/nonexistent/dir/x.png", Image(2, 2), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Image::SavePng(PylonTest::TempPath("empty.png"), Image(), error));
}
