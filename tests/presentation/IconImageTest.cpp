/*
 * Checks how IconImage switches a UiImage between a picture and a plain coloured shape. Showing a
 * picture turns the image white but keeps an alpha, and showing none brings a flat colour back,
 * either the layout's or one passed in. Which of the two happens depends on IsPicture, whose
 * answer for a path depends on the assets root, so SetUp sets that root before a test runs.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"
#include "presentation/IconImage.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Sprite;
using Tandem::IconImage;

constexpr Color kFlat{1.f, 0.80f, 0.15f, 0.9f};  // a layout's coin colour, a little see-through
constexpr Color kUntinted{1.f, 1.f, 1.f, 0.9f};  // white with the layout's alpha

// Icons over the shipped assets: "RefTextures/Icon_Coin" exists, "RefTextures/NoSuchIcon" not.
class IconImageTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        image = Platform::GameObject::Create("Icon")->AddComponent<Platform::UiImage>();
        // The layout's colour has to be in place before the first Show, because that is the colour
        // a later Show without a picture must return to.
        image->SetColor(kFlat);
    }

    Platform::UiImage* image = nullptr;
};

TEST_F(IconImageTest, APictureIsDrawnUntintedAndAMissingOneLeavesTheLayoutColour) {
    const Sprite coin = Sprite::FromPath("RefTextures/Icon_Coin");
    IconImage::Show(image, coin);
    EXPECT_EQ(image->GetSprite(), coin);
    EXPECT_EQ(image->GetColor(), kUntinted);

    // Back to no picture (a missing file, then none at all): the layout's colour returns,
    // not the white the picture needed.
    IconImage::Show(image, Sprite::FromPath("RefTextures/NoSuchIcon"));
    EXPECT_TRUE(image->GetSprite().Empty()) << "a missing file would draw a white square";
    EXPECT_EQ(image->GetColor(), kFlat);
    // By the second round the image has already been white once, so its current colour is no
    // guide; the flat colour must have been remembered from before the first picture.
    IconImage::Show(image, coin);
    IconImage::Show(image, Sprite{});
    EXPECT_TRUE(image->GetSprite().Empty());
    EXPECT_EQ(image->GetColor(), kFlat);
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0);
}

TEST_F(IconImageTest, AnExplicitFlatColourWinsOverTheLayoutsAndNullIsIgnored) {
    const Color diamond{0.35f, 0.85f, 1.f, 1.f};
    IconImage::Show(image, Sprite::FromPath("RefTextures/NoSuchIcon"), diamond);
    EXPECT_EQ(image->GetColor(), diamond);
    IconImage::Show(image, Sprite::FromPath("RefTextures/Icon_Diamond"), diamond);
    // The alpha comes from the colour passed in, which is 1, and not from the layout's 0.9.
    EXPECT_EQ(image->GetColor(), Color::White());
    IconImage::Show(nullptr, Sprite::FromPath("RefTextures/Icon_Coin"));  // nothing to do
    IconImage::Show(nullptr, Sprite{}, diamond);
}

TEST_F(IconImageTest, WhatCountsAsAPicture) {
    struct Case {
        Sprite sprite;
        bool picture;
        const char* why;
    };
    const Case cases[] = {
        {Sprite{}, false, "an empty sprite"},
        {Sprite::FromPath("RefTextures/Icon_Coin"), true, "a shipped picture"},
        {Sprite::FromPath("refTextures/icon_coin"), true, "found ignoring case, as resources are"},
        {Sprite::FromPath("RefTextures/NoSuchIcon"), false, "a missing file"},
        {Sprite::FromTexture(7), true, "a renderer's texture"},
    };
    for (const Case& c : cases) EXPECT_EQ(IconImage::IsPicture(c.sprite), c.picture) << c.why;
    EXPECT_EQ(log->Count("", Platform::LogLevel::Error), 0) << "no lookup was refused";

    // With an assets root nothing outside it counts: the path is refused, with an error.
    for (const char* outside : {"/tmp/some/file", "../../x", "RefTextures/../../x"}) {
        // Emptied for each path, so that the count of 1 below belongs to this path alone.
        log->Clear();
        EXPECT_FALSE(IconImage::IsPicture(Sprite::FromPath(outside))) << outside;
        EXPECT_EQ(log->Count("Resource path refused", Platform::LogLevel::Error), 1) << outside;
    }

    // Clearing the root comes last because the checks above need it; SetUp sets it again for the
    // next test.
    Platform::Resources::SetRoot({});
    EXPECT_TRUE(IconImage::IsPicture(Sprite::FromPath("RefTextures/NoSuchIcon")))
        << "without an assets root nothing can be looked up; the path is taken as it is";
}

}  // namespace
}  // namespace PylonTest
