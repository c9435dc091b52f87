#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/roster/RefHero.h"
#include "battle/windows/HeroItemView.h"
#include "battle/windows/HeroWindow.h"
#include "content/battle/UnitTemplates.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/RoutineHost.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/CircularScrollList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/WindowWorld.h"
#include "tables/BaseRefDataMgr.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;

// The hero book over the shipped hero table and its shipped pictures, drawn by the real
// renderer: the assets root is the project's, so sprites resolve as in the game.
class HeroBookRenderTest : public WindowWorld {
protected:
    HeroBookRenderTest() { setup = WindowWorldSetup::Fight(); }

    void SetUp() override {
        WindowWorld::SetUp();
        ASSERT_TRUE(mGl.OpenForScene()) << mGl.mError;
        Platform::Resources::SetRoot(PYLON_ASSETS);
        Pylon::RefHero::cacheMap.Clear();  // the shipped heroes instead of the small table
        Platform::RoutineHost host;
        host.Start(
            Tandem::BaseRefDataMgr::Co_LoadGeneric(Pylon::RefHero::cacheMap, "Pylon/Refdata/Hero"));
        ASSERT_GE(Pylon::RefHero::cacheMap.Size(), 3u);
        MakeMainCamera(Color::Black());
    }

    Image Draw() {
        Platform::RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }
    static Rect WorldRect(const Platform::Component* c) {
        return c->GetComponent<Platform::RectTransform>()->WorldRect();
    }
    // The colour at canvas point (x, y), origin bottom-left.
    static Color At(const Image& image, float x, float y) {
        // With 960 rows, y = 0 reads row 959 and y = 959 reads row 0.
        return image.At(static_cast<int>(x), image.Height() - 1 - static_cast<int>(y));
    }
    // Packs a colour into 15 bits, five per channel, so shades that differ only slightly usually
    // count as one. White gives 31 * 1024 + 31 * 32 + 31 = 32767. Alpha is ignored.
    static int Key(Color c) {
        return static_cast<int>(c.r * 31) * 1024 + static_cast<int>(c.g * 31) * 32 +
               static_cast<int>(c.b * 31);
    }
    // How many pixels of `r` differ from `flat`, and how many colours the rectangle has.
    struct Ink {
        int differ = 0;
        size_t colours = 0;
    };
    // Leaves out a one-pixel border, where the edge may mix with what lies around it: a rectangle
    // 42 wide gives 40 samples per row, and one 2 wide or less gives none. The difference test
    // uses Near's default tolerance and ignores alpha.
    static Ink InkIn(const Image& image, const Rect& r, Color flat) {
        Ink ink;
        std::set<int> colours;
        for (float y = r.y + 1; y < r.y + r.height - 1; y += 1) {
            for (float x = r.x + 1; x < r.x + r.width - 1; x += 1) {
                const Color c = At(image, x, y);
                colours.insert(Key(c));
                if (!Near(c, flat)) ++ink.differ;
            }
        }
        ink.colours = colours.size();
        return ink;
    }

    GlTestContext mGl;
};

TEST_F(HeroBookRenderTest, CardsShowTheHeroPictureNotAFlatSquare) {
    Roster();  // the best hero is level 1: card 1 is open, card 2 locked
    Pylon::HeroWindow* win = Open<Pylon::HeroWindow>();
    ASSERT_NE(win, nullptr);
    Platform::GameObject* cell = win->mCircularScroll->CellAt(1);
    ASSERT_NE(cell, nullptr);
    Pylon::HeroItemView* open = cell->GetComponent<Pylon::HeroItemView>();
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(open->IsLocked());
    const Platform::UiImage* icon = open->mImgModel.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_FALSE(icon->GetSprite().Empty());

    const Image image = Draw();
    EXPECT_FALSE(log->Contains("could not be loaded")) << "the picture loaded";
    const Rect r = WorldRect(icon);
    ASSERT_GT(r.width, 40.f);
    const Ink ink = InkIn(image, r, icon->GetColor());
    EXPECT_GT(ink.differ, static_cast<int>(r.width * r.height * 0.3f))
        << "most of the icon is drawn over, not the image's own flat colour";
    EXPECT_GT(ink.colours, 20u) << "a picture has shading, a flat square one colour";

    // The tunic in the middle of the picture has the floor model's colour.
    const float u = 64.f / 128.f, v = 1.f - 70.f / 128.f;  // the tunic, from bottom-left
    const Color body = At(image, r.x + r.width * u, r.y + r.height * v);
    const Color want = Pylon::UnitTemplates::HeroLook(1).mColor;
    const float bodyTop = std::max({body.r, body.g, body.b});
    const float wantTop = std::max({want.r, want.g, want.b});
    ASSERT_GT(bodyTop, 0.2f) << Describe(body);
    EXPECT_NEAR(body.r / bodyTop, want.r / wantTop, 0.06f) << Describe(body);
    EXPECT_NEAR(body.g / bodyTop, want.g / wantTop, 0.06f) << Describe(body);
    EXPECT_NEAR(body.b / bodyTop, want.b / wantTop, 0.06f) << Describe(body);

    // A locked card shows its hero's picture too, darkened by the locked face's colour.
    Platform::GameObject* lockedCell = win->mCircularScroll->CellAt(2);
    ASSERT_NE(lockedCell, nullptr);
    Pylon::HeroItemView* locked = lockedCell->GetComponent<Pylon::HeroItemView>();
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->IsLocked());
    const Platform::UiImage* shadow = locked->mImgLockedModel.Get();
    ASSERT_NE(shadow, nullptr);
    const Ink dark = InkIn(image, WorldRect(shadow), shadow->GetColor());
    EXPECT_GT(dark.colours, 10u) << "the locked card shows a picture, not its flat colour";
}

}  // namespace
}  // namespace PylonTest
