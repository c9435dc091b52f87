#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/roster/RefHero.h"
#include "content/battle/UnitTemplates.h"
#include "content/ui/CommonBtnTemplate.h"
#include "content/ui/CurrencyIcon.h"
#include "content/ui/FlyRewardWindowTemplate.h"
#include "content/ui/FlyWrapperWindowTemplate.h"
#include "content/ui/ResetFloorWindowTemplate.h"
#include "economy/DataMgr.h"
#include "economy/RefUpgrade.h"
#include "economy/Util.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipIcon.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/RoutineHost.h"
#include "platform/Transform.h"
#include "platform/render/Image.h"
#include "platform/ui/UiImage.h"
#include "support/HeadlessFixture.h"
#include "tables/BaseRefDataMgr.h"
#include "ui/base/CommonBtn.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/hud/BoostView.h"
#include "ui/hud/ResetFloorWindow.h"
#include "ui/shop/TimeWarpView.h"

namespace PylonTest {
namespace {

using Platform::Image;

constexpr int kIconSize = 128;  // every icon picture is this square

// The launcher of the game with its project folder, but without its start-up.
class IdleLaunch : public Pylon::GameLaunch {
public:
    void Start() override {}
};

// The shipped tables, loaded from the shipped assets as the launcher loads them, with the
// game's launcher in place so that pictures resolve under its project folder.
class IconAssetsTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        Platform::GameObject::Create("Launch")->AddComponent<IdleLaunch>();
        ClearTables();
        Platform::RoutineHost host;
        host.Start(
            Tandem::BaseRefDataMgr::Co_LoadGeneric(Pylon::RefHero::cacheMap, "Pylon/Refdata/Hero"));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(Tandem::RefUpgrade::cacheMap));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(Tandem::RefTipGift::cacheMap));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(Tandem::RefTipGuide::cacheMap));
        host.Start(Tandem::BaseRefDataMgr::Co_LoadGeneric(Tandem::RefTipNew::cacheMap));
    }
    void TearDown() override {
        ClearTables();
        HeadlessFixture::TearDown();
    }
    static void ClearTables() {
        Pylon::RefHero::cacheMap.Clear();
        Tandem::RefUpgrade::cacheMap.Clear();
        Tandem::RefTipGift::cacheMap.Clear();
        Tandem::RefTipGuide::cacheMap.Clear();
        Tandem::RefTipNew::cacheMap.Clear();
    }

    // Loads the picture at resource path `path`: it must resolve to a PNG of the icon size
    // with a drawing on it (some opaque pixels, a transparent corner or more).
    static Image ExpectIcon(const std::string& path) {
        Image image;
        std::optional<std::filesystem::path> file = Platform::Resources::Resolve(path, ".png");
        EXPECT_TRUE(file.has_value()) << path << " resolves to no picture";
        if (!file) return image;
        std::string error;
        EXPECT_TRUE(Image::LoadPng(file->string(), image, error)) << path << ": " << error;
        EXPECT_EQ(image.Width(), kIconSize) << path;
        EXPECT_EQ(image.Height(), kIconSize) << path;
        int opaque = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) opaque += image.At(x, y).a > 0.99f;
        }
        const int all = image.Width() * image.Height();
        EXPECT_GT(opaque, all / 8) << path << " is (nearly) empty";
        EXPECT_LT(opaque, all) << path << " fills its square: no cut-out shape";
        return image;
    }
};

TEST_F(IconAssetsTest, EveryIconATableNamesIsAReadablePictureOfTheIconSize) {
    ASSERT_EQ(log->Count("", Platform::LogLevel::Error), 0) << "the shipped tables load cleanly";
    ASSERT_GT(Pylon::RefHero::cacheMap.Size(), 0u);
    for (const auto& [level, row] : Pylon::RefHero::cacheMap) {
        SCOPED_TRACE("hero " + std::to_string(level));
        EXPECT_EQ(row.IconPath(), "Pylon/RefTextures/" + row.IconStr);
        ExpectIcon(row.IconPath());
    }
    ASSERT_GT(Tandem::RefUpgrade::cacheMap.Size(), 0u);
    for (const auto& [index, row] : Tandem::RefUpgrade::cacheMap) {
        SCOPED_TRACE("upgrade " + std::to_string(index));
        ExpectIcon(row.IconPath());
    }
    // Tip rows hand out their sprites only for pictures that exist, so a sprite proves it.
    std::vector<std::string> tipPaths;
    for (const auto& [index, row] : Tandem::RefTipGift::cacheMap) {
        EXPECT_EQ(row.Icon().mPath, Tandem::TipIcon::Path(row.IconStr)) << "gift " << index;
        tipPaths.push_back(Tandem::TipIcon::Path(row.IconStr));
    }
    for (const auto& [index, row] : Tandem::RefTipGuide::cacheMap) {
        EXPECT_EQ(row.Icon().mPath, Tandem::TipIcon::Path(row.IconStr)) << "guide " << index;
        EXPECT_EQ(row.TitleIcon().mPath, Tandem::TipIcon::Path(row.TitleIconStr))
            << "guide " << index;
        tipPaths.push_back(Tandem::TipIcon::Path(row.IconStr));
        tipPaths.push_back(Tandem::TipIcon::Path(row.TitleIconStr));
    }
    for (const auto& [index, row] : Tandem::RefTipNew::cacheMap) {
        EXPECT_EQ(row.Icon().mPath, Tandem::TipIcon::Path(row.IconStr)) << "news " << index;
        tipPaths.push_back(Tandem::TipIcon::Path(row.IconStr));
    }
    EXPECT_GE(tipPaths.size(), 3u);
    for (const std::string& path : tipPaths) {
        EXPECT_EQ(path.rfind("Pylon/RefTextures/", 0), 0u) << path;
        ExpectIcon(path);
    }
    EXPECT_FALSE(log->Contains("is missing")) << "no tip picture was reported missing";
}

TEST_F(IconAssetsTest, TheSpritesCodeNamesResolve) {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    ASSERT_NE(data, nullptr);
    ExpectIcon(data->Sprite_Coin);
    ExpectIcon(data->Sprite_Diamond);
    EXPECT_NE(data->Sprite_Coin, data->Sprite_Diamond);
    ExpectIcon(Tandem::TimeWarpView::kIconPath);
    ExpectIcon(Tandem::BoostView::kIconPath);

    Platform::GameObject* fly = Pylon::FlyRewardWindowTemplate::Build(nullptr);
    ASSERT_NE(fly, nullptr);
    const Tandem::FlyRewardWindow* offer = fly->GetComponent<Tandem::FlyRewardWindow>();
    ASSERT_NE(offer, nullptr);
    for (const Platform::Sprite* sprite :
         {&offer->Sprite_FLY_Coin, &offer->Sprite_FLY_AutoCollect, &offer->Sprite_FLY_Boost,
          &offer->Sprite_FLY_AddRunner, &offer->Sprite_FLY_profit}) {
        ExpectIcon(sprite->mPath);
    }

    // The drifting flying reward: one face per kind, each with its picture.
    Platform::GameObject* wrapper = Pylon::FlyWrapperWindowTemplate::Build(nullptr);
    ASSERT_NE(wrapper, nullptr);
    Platform::Transform* models = wrapper->transform().Find("Root/FlyReward/btnReward/Models");
    ASSERT_NE(models, nullptr);
    ASSERT_EQ(models->ChildCount(), 5);
    for (int i = 0; i < models->ChildCount(); ++i) {
        const auto* face = models->GetChild(i)->gameObject().GetComponent<Platform::UiImage>();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->GetSprite().mPath, "RefTextures/Icon_Fly_" + face->gameObject().Name());
        ExpectIcon(face->GetSprite().mPath);
    }

    Platform::GameObject* reset = Pylon::ResetFloorWindowTemplate::Build(nullptr);
    ASSERT_NE(reset, nullptr);
    const Tandem::ResetFloorWindow* prestige = reset->GetComponent<Tandem::ResetFloorWindow>();
    ASSERT_NE(prestige, nullptr);
    ASSERT_EQ(prestige->mLevelSprites.size(),
              static_cast<size_t>(Pylon::ResetFloorWindowTemplate::kPrestigeLevels));
    for (const Platform::Sprite& badge : prestige->mLevelSprites) ExpectIcon(badge.mPath);
    EXPECT_NE(prestige->mLevelSprites.front(), prestige->mLevelSprites.back());
}

// The hero book's pictures stand for the heroes on the floor: the tunic in the middle of the
// picture has the colour the floor's figure of that level has (shaded, so compared as hue:
// each channel over the brightest one).
TEST_F(IconAssetsTest, HeroIconsCarryTheColourOfTheirFloorModel) {
    constexpr int kBodyX = 64, kBodyY = 70;  // inside every hero's tunic, below its head
    std::vector<Platform::Color> seen;
    for (const auto& [level, row] : Pylon::RefHero::cacheMap) {
        SCOPED_TRACE("hero " + std::to_string(level));
        Image image = ExpectIcon(row.IconPath());
        if (image.Empty()) continue;
        const Platform::Color want = Pylon::UnitTemplates::HeroLook(level).mColor;
        const Platform::Color got = image.At(kBodyX, kBodyY);
        ASSERT_GT(got.a, 0.99f);
        const float wantTop = std::max({want.r, want.g, want.b});
        const float gotTop = std::max({got.r, got.g, got.b});
        ASSERT_GT(gotTop, 0.2f) << "a lit body, not the outline";
        EXPECT_NEAR(got.r / gotTop, want.r / wantTop, 0.04f);
        EXPECT_NEAR(got.g / gotTop, want.g / wantTop, 0.04f);
        EXPECT_NEAR(got.b / gotTop, want.b / wantTop, 0.04f);
        seen.push_back(got);
    }
    // Neighbouring levels differ in colour, so the book never shows two equal cards in a row.
    for (size_t i = 1; i < seen.size(); ++i) {
        const float d = std::abs(seen[i].r - seen[i - 1].r) + std::abs(seen[i].g - seen[i - 1].g) +
                        std::abs(seen[i].b - seen[i - 1].b);
        EXPECT_GT(d, 0.03f) << "levels " << i << " and " << i + 1;
    }
}

// The coin badges of the layouts (here the summon button's) follow the data manager's
// currency settings, and show them untinted.
TEST_F(IconAssetsTest, LayoutCoinBadgesShowTheDataManagersPictures) {
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    EXPECT_EQ(Pylon::CurrencyIcon::SpritePath(Tandem::CurrencyType::Cash), data->Sprite_Coin);
    data->Sprite_Diamond = "RefTextures/Icon_Prestige_1";  // a scene may choose another one
    EXPECT_EQ(Pylon::CurrencyIcon::SpritePath(Tandem::CurrencyType::Diamond),
              "RefTextures/Icon_Prestige_1");

    Tandem::CommonBtn* button = Pylon::CommonBtnTemplate::Create("BtnSummon", nullptr, "SUMMON");
    ASSERT_NE(button, nullptr);
    const auto* coin =
        Tandem::Util::GetChildControl<Platform::UiImage>(button->gameObject(), "ImgCoin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetSprite().mPath, data->Sprite_Coin);
    EXPECT_EQ(coin->GetColor(), Platform::Color::White());
    ExpectIcon(coin->GetSprite().mPath);
}

TEST_F(IconAssetsTest, AMissingPictureDoesNotResolve) {
    // The check above would pass on anything if resolving never failed.
    EXPECT_FALSE(Platform::Resources::Resolve("Pylon/RefTextures/Icon_Hero_00", ".png"));
    EXPECT_FALSE(Platform::Resources::Resolve("RefTextures/NoSuchIcon", ".png"));
}

}  // namespace
}  // namespace PylonTest
