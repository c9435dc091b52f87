#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/battle/EffectTemplates.h"
#include "content/ui/FlashTxtWindowTemplate.h"
#include "content/ui/UiStyle.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/RectTransform.h"
#include "presentation/ObjectPool.h"
#include "support/EarnTextFixture.h"
#include "ui/hud/FlashTxtWindow.h"
#include "ui/hud/IFlyTxtChild.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;
using Platform::Vector3;

// Its red is only about 0.12, so none of the colour tests used here accepts the bare background.
const Color kBackground = Color::Rgb(30, 40, 80);

// Pixels of one kind of colour: how many and their bounding box (canvas pixels, origin
// bottom-left).
bool IsGold(Color c) {
    // Gold needs green above 0.6 and orange needs it below, so no pixel can count as both.
    return c.r > 0.8f && c.g > 0.6f && c.g < 0.95f && c.b < 0.4f;
}
bool IsOrange(Color c) {
    return c.r > 0.85f && c.g > 0.3f && c.g < 0.6f && c.b < 0.3f;
}

// The banner and the earn texts drawn by the real renderer into a hidden 540 x 960 window,
// through a camera placed as the game's (24 units from the floor, 55 degrees down).
class FlashTxtRenderTest : public EarnTextFixture {
protected:
    void SetUp() override {
        EarnTextFixture::SetUp();
        ASSERT_TRUE(mGl.OpenForScene()) << mGl.mError;
        Platform::GameObject* cam = Platform::GameObject::Create("Main Camera");
        cam->SetTag(Platform::Camera::kMainCameraTag);
        const float pitch = 55 * Platform::kDeg2Rad;
        cam->transform().SetPosition({0, 24 * std::sin(pitch), 1.5f - 24 * std::cos(pitch)});
        cam->transform().LookAt({0, 0, 1.5f});
        camera = cam->AddComponent<Platform::Camera>();
        camera->SetFieldOfView(50);
        camera->SetBackgroundColor(kBackground);
    }
    Image Draw() {
        Platform::RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }

    GlTestContext mGl;
    Platform::Camera* camera = nullptr;
};

TEST_F(FlashTxtRenderTest, TheBannerIsDrawnOnlyWhileAFlashRuns) {
    Mgr().OpenWindow<Tandem::FlashTxtWindow>();
    Tandem::FlashTxtWindow* win = Tandem::FlashTxtWindow::Instance();
    ASSERT_NE(win, nullptr);
    // The window is open but no flash has started, so orange found later must come from the
    // banner.
    EXPECT_EQ(FindInk(Draw(), IsOrange).count, 0);

    Tandem::EventManager::Broadcast(Tandem::LGFlashTxt(Tandem::FlashTxtType::Intertitial, true));
    Frames(1);
    const Image shown = Draw();
    const Rect banner =
        win->mTxtParent->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
    const Ink rim = FindInk(shown, IsOrange);
    ASSERT_GT(rim.count, 500);
    // The canvas rectangle and the pixels share one scale here, so they compare directly, with one
    // pixel for rounding.
    EXPECT_GE(rim.left, static_cast<int>(banner.x) - 1);
    EXPECT_LE(rim.right, static_cast<int>(banner.x + banner.width) + 1);
    EXPECT_GT(rim.bottom, 480) << "in the upper half";
    EXPECT_LT(rim.top, 960 - 200) << "below the counters";
    // The text: light ink over the dark strip, well inside the banner and readable in size.
    const Ink text = FindInk(shown, [](Color c) { return c.r > 0.7f && c.g > 0.6f && c.b < 0.6f; });
    // The test above wants green over 0.6, which IsOrange rules out, so the rim is not counted as
    // text.
    ASSERT_GT(text.count, 400);
    EXPECT_GT(text.left, rim.left + 10);
    EXPECT_LT(text.right, rim.right - 10);
    EXPECT_GE(text.Height(), 20) << "tall enough to read";
    // 270 is the middle of the 540 pixel width.
    EXPECT_NEAR(text.CentreX(), 270.f, 12.f) << "centred";

    Tandem::EventManager::Broadcast(Tandem::LGFlashTxt(Tandem::FlashTxtType::Intertitial, false));
    Frames(1);
    EXPECT_EQ(FindInk(Draw(), IsOrange).count, 0);
}

// Both kinds of coin text show "+20" in gold where the hit was, large enough to read and not
// wider than a few units; the 3D one a little below its point, as its characters hang there.
TEST_F(FlashTxtRenderTest, EarnTextsAreDrawnReadablyAtTheirPoint) {
    for (const char* name : {"CoinFlyTxt", "CoinFly3DTxt"}) {
        SCOPED_TRACE(name);
        // Declared per round, so each text reports to an empty record. It also has to outlive the
        // text, which is given its address.
        RecordingOwner owner;
        Platform::GameObject* go = TakeText(name, {0, 0.8f, 1.5f});
        ASSERT_NE(go, nullptr);
        Tandem::Util::UpLookRotationByDir(go->transform(), camera->transform().Up(),
                                          camera->transform().Forward(), true);
        // Looked up through the interface, so the same steps serve both kinds of text.
        go->GetComponentInChildren<Tandem::IFlyTxtChild>()->SetData(20, &owner);
        RunFor(0.4f);  // past the pop-in
        // Taken after the wait and just before drawing, so any movement of the text so far is part
        // of the expected point.
        const Vector3 at = camera->WorldToScreenPoint(go->transform().Position());
        const Ink gold = FindInk(Draw(), IsGold);
        ASSERT_GT(gold.count, 150);
        EXPECT_NEAR(gold.CentreX(), at.x, 12.f);
        EXPECT_NEAR(gold.CentreY(), at.y, 24.f);
        EXPECT_GE(gold.Height(), 16);
        EXPECT_GE(gold.Width(), 30);
        EXPECT_LE(gold.Width(), 160);
        RunFor(2.f);
        // This also clears the view for the next round, whose measurements would otherwise include
        // the first text.
        EXPECT_EQ(FindInk(Draw(), IsGold).count, 0) << "gone after its life";
        // The owner must have been told of the hiding exactly once.
        EXPECT_EQ(owner.hidden.size(), 1u);
    }
}

}  // namespace
}  // namespace PylonTest
