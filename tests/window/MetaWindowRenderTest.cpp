#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "meta/ads/NoAdMgr.h"
#include "meta/rate/RateMgr.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/RatePrompt.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ObjectPool.h"
#include "support/GameUiFixture.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/MsgTipWindow.h"
#include "ui/hud/NewFloorWindow.h"
#include "ui/rate/RateWindow.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Color;
using Platform::Image;
using Platform::Rect;
using Platform::Vector2;

const Color kBackground = Color::Rgb(40, 120, 60);
const Color kRed{1, 0, 0, 1};
constexpr const char* kSlab = "Test/Hero/Slab";

// The framework's windows drawn by the real renderer into a hidden 540 x 960 window, over a
// scene camera that clears to a plain green.
class MetaWindowRenderTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        ASSERT_TRUE(mGl.OpenForScene()) << mGl.mError;
        Tandem::ObjectPool::Instance().Init();
        Tandem::NoAdMgr::Create();
        MakeMainCamera(kBackground, {0, 10, -10});
        // A hero model that is wide one way and thin the other, so its turn shows.
        Platform::Templates::Register(kSlab, [](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create("Slab", parent);
            Platform::GameObject* model = Platform::GameObject::Create("Model", &go->transform());
            model->transform().SetLocalPosition({0, 0.5f, 0});
            model->transform().SetLocalScale({1.4f, 1.f, 0.3f});
            auto* mesh = model->AddComponent<Platform::MeshRenderer>();
            mesh->SetColor(kRed);
            mesh->SetLit(false);
            return go;
        });
    }

    Image Draw() {
        Platform::RenderSystem::Get().Render();
        return mGl.mRenderer.ReadPixels();
    }

    // The colour at canvas point p (origin bottom-left).
    static Color At(const Image& image, Vector2 p) {
        return image.At(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y));
    }
    static Rect WorldRect(const Platform::Component* c) {
        return c->GetComponent<Platform::RectTransform>()->WorldRect();
    }
    static Vector2 Center(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

    // Red pixels: how many, and their left and right ends (canvas x).
    struct RedInk {
        int count = 0, left = 1 << 30, right = -1;
        bool inside = true;  // every one inside the rectangle given
        int Width() const { return count ? right - left + 1 : 0; }
    };
    static RedInk FindRed(const Image& image, const Rect& within) {
        RedInk ink;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                Color c = image.At(x, y);
                if (c.r < 0.8f || c.g > 0.2f || c.b > 0.2f) continue;
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                const Vector2 p{x + 0.5f, image.Height() - 1 - y + 0.5f};
                if (!within.Contains(p)) ink.inside = false;
            }
        }
        return ink;
    }

    GlTestContext mGl;
};

TEST_F(MetaWindowRenderTest, RateWindowDrawsItsCardAndButtonsWhereTheLayoutPutsThem) {
    Image before = Draw();
    ASSERT_TRUE(Near(At(before, {20, 20}), kBackground)) << Describe(At(before, {20, 20}));

    Tandem::RateMgr::Create().ShowRateWindow();
    RunFor(0.5f);
    Image image = Draw();
    Tandem::RateWindow* win = Tandem::RateWindow::Instance();
    ASSERT_NE(win, nullptr);

    // The buttons: colours of their faces beside the labels, No left of Yes, both on screen.
    const Rect yes = WorldRect(win->btnYes.Get());
    const Rect no = WorldRect(win->btnNo.Get());
    EXPECT_GT(yes.x, no.x + no.width - 1);
    EXPECT_NEAR(yes.y, no.y, 0.5f);
    for (const Rect& r : {yes, no}) {
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.x + r.width, 540);
        EXPECT_GT(r.width, 150);
    }
    const Color yesFace = At(image, {yes.x + 12, yes.y + 12});
    const Color noFace = At(image, {no.x + 12, no.y + 12});
    EXPECT_GT(yesFace.g, yesFace.r + 0.3f) << "green Yes: " << Describe(yesFace);
    EXPECT_LT(std::abs(noFace.r - noFace.b), 0.2f) << "grey-blue No: " << Describe(noFace);
    // Their labels and the title are drawn in white.
    const int yesInk =
        CountInk(image, static_cast<int>(yes.x), 960 - static_cast<int>(yes.y + yes.height),
                 static_cast<int>(yes.width), static_cast<int>(yes.height), yesFace);
    EXPECT_GT(yesInk, 50) << "the YES label";
    const Rect card = WorldRect(
        win->btnYes->transform().Parent()->gameObject().GetComponent<Platform::RectTransform>());
    const Color panel = At(image, {card.x + 8, card.y + 8});
    const int titleInk =
        CountInk(image, static_cast<int>(card.x), 960 - static_cast<int>(card.y + card.height),
                 static_cast<int>(card.width), 70, panel);
    EXPECT_GT(titleInk, 300) << "the title in the card's top band";
    // The backdrop dims the game around the card.
    const Color outside = At(image, {20, 20});
    EXPECT_LT(outside.g, kBackground.g - 0.1f) << Describe(outside);
    EXPECT_FALSE(card.Contains({20, 20}));
}

TEST_F(MetaWindowRenderTest, NewFloorWindowShowsTheHeroTurningOnItsStageUntilOK) {
    Tandem::NewFloorWindow* win = Tandem::NewFloorWindow::Instance();
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(FindRed(Draw(), {0, 0, 540, 960}).count, 0);

    win->OpenWindow(kSlab, false);
    EXPECT_TRUE(Mgr().IsOpen("NewFloorWindow"));
    Tandem::ModelShowView* view = win->mModelShowView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->mModel.Get(), nullptr);
    EXPECT_TRUE(view->mIsFinalSelected());

    RunFor(0.5f);  // a tenth of a turn: the slab shows its broad side
    const Rect stage = WorldRect(view);
    RedInk broad = FindRed(Draw(), stage);
    EXPECT_GT(broad.count, 3000);
    EXPECT_TRUE(broad.inside) << "the model stays on its stage";
    EXPECT_GT(broad.Width(), 170);
    EXPECT_NEAR((broad.left + broad.right) * 0.5f, Center(stage).x, 6.f);

    RunFor(0.75f);  // a quarter turn from the start: edge on
    RedInk thin = FindRed(Draw(), stage);
    EXPECT_GT(thin.count, 300);
    EXPECT_LT(thin.Width(), 90) << "turned edge on";

    // The header and OK are interface drawn over nothing of the model.
    Tandem::ZrButton* ok = win->btnOK.Get();
    ASSERT_NE(ok, nullptr);
    const Rect okRect = WorldRect(ok);
    EXPECT_LT(okRect.y + okRect.height, stage.y + 1);
    const Vector2 c = Center(okRect);
    log->Clear();
    Tap(c);
    Frames(1);
    EXPECT_TRUE(log->Contains("DataMgr  ShowInterstitialAD "));
    EXPECT_FALSE(Mgr().IsOpen("NewFloorWindow"));
    EXPECT_EQ(view->mModel.Get(), nullptr) << "the model went back to the pool";
    RunFor(0.5f);
    EXPECT_EQ(FindRed(Draw(), {0, 0, 540, 960}).count, 0);
}

TEST_F(MetaWindowRenderTest, TheStoreConfirmationCoversTheScreenAboveTheWindows) {
    Tandem::RateMgr::Create().ShowRateWindow();
    RunFor(0.5f);
    Tandem::RateWindow* win = Tandem::RateWindow::Instance();
    const Rect yes = WorldRect(win->btnYes.Get());
    Tap(Center(yes));
    Frames(2);
    Image image = Draw();
    ASSERT_TRUE(Platform::RatePrompt::IsShowing());
    // The confirmation's panel sits in the middle of the screen, darker than the game around.
    const Color middle = At(image, {60, 480});
    EXPECT_LT(middle.g, 0.3f) << Describe(middle);
    const int text = CountInk(image, 60, 440, 420, 80, middle);
    EXPECT_GT(text, 300) << "the thank-you line";
    RunFor(Platform::RatePrompt::kShowSeconds + 0.1f);
    EXPECT_TRUE(Near(At(Draw(), {20, 20}), kBackground));
}

// A toast longer than its panel is wide wraps onto more lines and stays on its panel; the
// panel's own colour and the text's white are the only things drawn where the toast is.
TEST_F(MetaWindowRenderTest, ALongToastWrapsOntoItsPanel) {
    const std::string message =
        "Not enough coins yet: win a fight or watch a video to summon more heroes";
    Tandem::MsgTipWindow::ShowTip(message);
    RunFor(0.3f);
    Tandem::MsgTipWindow* win = Tandem::MsgTipWindow::Instance();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->txtTitle.Get());
    EXPECT_TRUE(win->txtTitle->Wrap());
    const Rect panel = WorldRect(
        win->txtTitle->transform().Parent()->gameObject().GetComponent<Platform::RectTransform>());
    const Image image = Draw();
    int inside = 0, outside = 0, top = -1, bottom = 1 << 30;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color c = image.At(x, y);
            if (c.r < 0.85f || c.g < 0.85f || c.b < 0.85f) continue;  // white text only
            const Platform::Vector2 p{x + 0.5f, image.Height() - 1 - y + 0.5f};
            if (!panel.Contains(p)) {
                ++outside;
                continue;
            }
            ++inside;
            top = std::max(top, static_cast<int>(p.y));
            bottom = std::min(bottom, static_cast<int>(p.y));
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0) << "no letter runs off the panel";
    EXPECT_GT(top - bottom, 40) << "two lines or more";
}

}  // namespace
}  // namespace PylonTest
