#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/floor/Floor.h"
#include "battle/floor/GameViewMgr.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/RefHero.h"
#include "battle/units/ItemCollider.h"
#include "battle/windows/EndWindow.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "content/battle/ArenaTemplates.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/fly/FlyRewardType.h"
#include "meta/rate/RateMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "meta/tips/TipGift.h"
#include "meta/tips/TipGiftInfo.h"
#include "meta/tips/TipGuide.h"
#include "meta/tips/TipGuideInfo.h"
#include "meta/tips/TipMgr.h"
#include "meta/tips/TipNews.h"
#include "meta/tips/TipNewsInfo.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Image.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/BattleTables.h"
#include "support/GameWorld.h"
#include "support/TipTestSupport.h"
#include "ui/base/BaseWindow.h"
#include "ui/base/MaskItemView.h"
#include "ui/fly/FlyRewardView.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/hud/FlashTxtWindow.h"
#include "ui/hud/MsgTipWindow.h"
#include "ui/hud/NewFloorWindow.h"
#include "ui/hud/NewWorldWindow.h"
#include "ui/missions/MissionWindow.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/settings/ExactValueWindow.h"
#include "ui/settings/SaveIndicatorWindow.h"
#include "ui/tips/TipBtnPanel.h"
#include "ui/tips/TipGiftWindow.h"
#include "ui/tips/TipGoldItemWindow.h"
#include "ui/tips/TipGuideWindow.h"
#include "ui/tips/TipNewsWindow.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Rect;

constexpr float kSlack = 0.5f;  // rounding of anchored layouts

// A window shape: the reference portrait, a tall 9:20 phone, a 16:9 landscape desktop.
struct Shape {
    int mWidth;
    int mHeight;
};
std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return std::to_string(info.param.mWidth) + "x" + std::to_string(info.param.mHeight);
}

// The game's own launcher with every meta feature on, as `--features all` starts it.
class AllFeaturesLaunch : public Pylon::GameLaunch {
public:
    // Set in the constructor, so the list is in place as soon as AddComponent has made the
    // launcher and before its start-up runs over the following frames.
    AllFeaturesLaunch() { mExtraFeatures = {"all"}; }
};

// How one window is opened with the data it shows.
struct WindowCase {
    // The same name finds the window, closes it, labels failures and names the picture, so a
    // misspelt one fails at the null check in Check.
    const char* mName;              // class name; the object is "Win_" + name
    std::function<void()> mOpen;    // opens it as the game would
    // A path below the window's own transform. Windows built without Root/BG give "Panel" instead.
    const char* mCard = "Root/BG";  // the card every shown control must lie on
    bool mBelowHud = true;          // the card leaves the HUD's counters in view
};

// The whole game started in this process with every feature on and drawn by the real
// renderer into a hidden window of the shape under test. With PYLON_WINDOW_SHOTS set to a
// folder, each window's frame is also written there as <shape>-<name>.png, for a look by eye.
class WindowLayoutTest : public GameWorld, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        mShape = GetParam();
        ASSERT_TRUE(mGl.Open(false, mShape.mWidth, mShape.mHeight)) << mGl.mError;
        Platform::Screen::SetSize(mShape.mWidth, mShape.mHeight);
        Platform::RenderSystem::Get().SetRenderer(&mGl.mRenderer);
        BuildGame();
        StartGame<AllFeaturesLaunch>();
        ASSERT_TRUE(mLaunch->inited);
        RunFor(1.f);
    }
    // Every manager and table of the all-features start-up: the fixture forgets them all.

    Rect ScreenRect() const {
        return {0, 0, static_cast<float>(mShape.mWidth), static_cast<float>(mShape.mHeight)};
    }

    static Tandem::BaseWindow* Open(const char* name) {
        Tandem::WindowMgr::Instance().OpenWindow(std::string(name));
        return Tandem::WindowMgr::Instance().GetWindow(name);
    }

    static std::string Describe(const Rect& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
               std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
    }
    // Rectangles that merely touch do not count: they must share more than kSlack on both axes. If
    // a ends at 100, a neighbour starting at 99.6 is still clear of it (99.6 is not below 99.5),
    // while one starting at 99 overlaps.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack &&
               a.y < b.y + b.height - kSlack && b.y < a.y + a.height - kSlack;
    }
    // Each edge may stick out by up to kSlack. Against a right edge of 540, 540.4 passes and 540.6
    // fails.
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }

    // Every shown button and text of the window, with the path below the window. Inside a
    // scroll area or a clipping list only the width counts (the rest scrolls into view), so
    // such a control carries the clipping area it must fit across.
    struct Control {
        std::string mPath;
        Rect mRect;
        const Platform::RectTransform* mClip = nullptr;
        bool mInteractive = false;  // a button or another selectable the player presses
    };
    static void Collect(Platform::Transform* t, const std::string& path, std::vector<Control>& out,
                        const Platform::RectTransform* clip = nullptr) {
        for (int i = 0; i < t->ChildCount(); ++i) {
            Platform::Transform* child = t->GetChild(i);
            Platform::GameObject& go = child->gameObject();
            // The click catcher outside the card covers the screen by design.
            if (!go.ActiveSelf() || go.Name() == "EmptyClose") continue;
            const std::string childPath = path.empty() ? go.Name() : path + "/" + go.Name();
            auto* rect = go.GetComponent<Platform::RectTransform>();
            const auto* text = go.GetComponent<Platform::Text>();
            const bool shown = text ? !text->GetText().empty() : true;
            const auto* selectable = go.GetComponent<Platform::Selectable>();
            if (rect && shown && (selectable || text)) {
                out.push_back({childPath, rect->WorldRect(), clip, selectable != nullptr});
            }
            const bool clips =
                go.GetComponent<Platform::ScrollRect>() || go.GetComponent<Platform::RectMask>();
            Collect(child, childPath, out, clips && !clip ? rect : clip);
        }
    }

    // Opens the window, lets its pop-in end, and checks where its controls lie.
    void Check(const WindowCase& c) {
        SCOPED_TRACE(c.mName);
        c.mOpen();
        RunFor(0.6f);
        Tandem::BaseWindow* win = Tandem::WindowMgr::Instance().GetWindow(c.mName);
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(win->hasOpen);
        SaveShot(c.mName);

        const Rect screen = ScreenRect();
        Platform::Transform* cardT = win->transform().Find(c.mCard);
        ASSERT_NE(cardT, nullptr) << "the window's card " << c.mCard;
        const Rect card = cardT->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(card, screen)) << "card " << Describe(card);
        if (c.mBelowHud) {
            // The counters and the profit button in the top band stay in view over a pop-up.
            Tandem::BaseWindow* hud = Tandem::WindowMgr::Instance().GetWindow("CoinWindow");
            ASSERT_NE(hud, nullptr);
            ASSERT_TRUE(hud->hasOpen);
            int seen = 0;
            for (const char* path : {"Coin", "Diamond", "BtnProfit"}) {
                Platform::Transform* t = hud->transform().Find(path);
                if (!t || !t->gameObject().ActiveInHierarchy()) continue;
                ++seen;
                const Rect r = t->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
                EXPECT_FALSE(Overlap(r, card))
                    << path << " " << Describe(r) << " is hidden by the card " << Describe(card);
            }
            EXPECT_GT(seen, 0) << "the HUD's counters";
        }

        std::vector<Control> controls;
        Collect(&win->transform(), "", controls);
        EXPECT_FALSE(controls.empty());
        CheckTextsFit(win);
        for (const Control& ctl : controls) {
            if (ctl.mClip) {
                const Rect area = ctl.mClip->WorldRect();
                EXPECT_TRUE(Inside(area, card)) << ctl.mPath << ": its list leaves the card";
                EXPECT_TRUE(ctl.mRect.x >= area.x - kSlack &&
                            ctl.mRect.x + ctl.mRect.width <= area.x + area.width + kSlack)
                    << ctl.mPath << " " << Describe(ctl.mRect) << " is wider than its list "
                    << Describe(area);
                continue;
            }
            EXPECT_TRUE(Inside(ctl.mRect, screen))
                << ctl.mPath << " " << Describe(ctl.mRect) << " leaves the screen";
            EXPECT_TRUE(Inside(ctl.mRect, card))
                << ctl.mPath << " " << Describe(ctl.mRect) << " leaves the card " << Describe(card);
        }
        ExpectNoOverlap(controls);
        Tandem::WindowMgr::Instance().CloseWindow(c.mName);
        RunFor(0.5f);
    }

    // With the player's text size above 100%, no text of the window runs over its rectangle
    // further than it did at its own size: enlarged texts shrink back where they would not fit.
    void CheckTextsFit(Tandem::BaseWindow* win) {
        const float scale = Platform::Text::GlobalScale();
        if (scale <= 1.f) return;
        int grown = 0;
        const auto texts = win->gameObject().GetComponentsInChildren<Platform::Text>();
        for (const Platform::Text* text : texts) {
            if (!text->gameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
            const Platform::RectTransform* rt = text->GetRectTransform();
            if (!rt) continue;
            Platform::TextDraw draw;
            draw.mText = text->GetText();
            draw.mRect = rt->LocalRect();
            draw.mFont = text->Font();
            draw.mWrap = text->Wrap();
            draw.mSize = text->FontSize() * scale;
            draw.mMinSize = text->FontSize();
            const int fitted = mGl.mRenderer.FitTextSize(draw);
            const float wrapAt = draw.mWrap ? draw.mRect.width : 0.f;
            const Platform::Vector2 big = mGl.mRenderer.MeasureText(
                draw.mText, static_cast<float>(fitted), draw.mFont, wrapAt);
            const Platform::Vector2 own =
                mGl.mRenderer.MeasureText(draw.mText, text->FontSize(), draw.mFont, wrapAt);
            const std::string what = text->gameObject().Name() + " \"" + draw.mText + "\"";
            EXPECT_LE(big.x, std::max(draw.mRect.width, own.x) + kSlack) << what;
            EXPECT_LE(big.y, std::max(draw.mRect.height, own.y) + kSlack) << what;
            if (static_cast<float>(fitted) > text->FontSize() + 0.5f) ++grown;
        }
        EXPECT_GT(grown, 0) << "some text of the window grew with the setting";
    }

    // No two controls the player presses cover each other (a press would hit the wrong one).
    static void ExpectNoOverlap(const std::vector<Control>& controls) {
        for (size_t i = 0; i < controls.size(); ++i) {
            if (!controls[i].mInteractive) continue;
            for (size_t j = i + 1; j < controls.size(); ++j) {
                if (!controls[j].mInteractive) continue;
                EXPECT_FALSE(Overlap(controls[i].mRect, controls[j].mRect))
                    << controls[i].mPath << " " << Describe(controls[i].mRect) << " and "
                    << controls[j].mPath << " " << Describe(controls[j].mRect) << " overlap";
            }
        }
    }

    void SaveShot(const std::string& name) {
        const char* dir = std::getenv("PYLON_WINDOW_SHOTS");
        if (!dir || !*dir) return;
        Platform::RenderSystem::Get().Render();
        std::string error;
        std::filesystem::create_directories(dir);
        const std::string shape =
            std::to_string(mShape.mWidth) + "x" + std::to_string(mShape.mHeight);
        EXPECT_TRUE(Platform::Image::SavePng(std::string(dir) + "/" + shape + "-" + name + ".png",
                                             mGl.mRenderer.ReadPixels(), error))
            << error;
    }

    // Everything a player can meet on the ready screen, on show at once.
    void ShowEverythingOnTheReadyScreen() {
        Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
        ASSERT_TRUE(windows.IsOpen("ReadyWindow"));
        Tandem::TipMgr* tips = Tandem::TipMgr::Instance();
        ASSERT_NE(tips, nullptr);
        Tandem::BaseWindow* hud = windows.GetWindow("CoinWindow");
        ASSERT_NE(hud, nullptr);
        auto* panel = hud->gameObject().GetComponentInChildren<Tandem::TipBtnPanel>(true);
        ASSERT_NE(panel, nullptr);
        for (Tandem::TipInfo* tip : std::vector<Tandem::TipInfo*>{
                 tips->tipGift.infoList.front().get(), tips->tipGuide.infoList.front().get(),
                 tips->tipNews.infoList.front().get()}) {
            EXPECT_TRUE(panel->ShowTip(tip));
        }
        for (Tandem::FlyRewardType type : Tandem::FlyMgr::kAllTypes)
            Tandem::FlyMgr::Instance()->OpenFlyBtn(type);
        Tandem::EventManager::Broadcast(
            Tandem::LGFlashTxt(Tandem::FlashTxtType::Intertitial, true));
        RunFor(0.5f);
    }

    // The ready screen's rules at the current shape (see the test below).
    void CheckReadyScreen() {
        Tandem::WindowMgr& windows = Tandem::WindowMgr::Instance();
        Tandem::BaseWindow* hud = windows.GetWindow("CoinWindow");
        ASSERT_NE(hud, nullptr);

        std::vector<Control> controls;
        for (const char* name : {"CoinWindow", "ReadyWindow", "FlyWrapperWindow"}) {
            Tandem::BaseWindow* win = windows.GetWindow(name);
            ASSERT_NE(win, nullptr) << name;
            ASSERT_TRUE(win->hasOpen) << name;
            Collect(&win->transform(), name, controls);
        }
        // The drifting badge crosses the screen by design; its path is checked on its own.
        std::erase_if(controls, [](const Control& c) {
            return c.mPath.find("/FlyReward") != std::string::npos;
        });
        int flyButtons = 0, tipButtons = 0;
        for (const Control& c : controls) {
            flyButtons += c.mInteractive && c.mPath.find("/FlyBtn_") != std::string::npos;
            tipButtons += c.mInteractive && c.mPath.find("BtnInformation") != std::string::npos;
            EXPECT_TRUE(Inside(c.mRect, ScreenRect()))
                << c.mPath << " " << Describe(c.mRect) << " leaves the screen";
        }
        EXPECT_EQ(flyButtons, 5) << "every fly button on show";
        EXPECT_EQ(tipButtons, 3) << "three tip buttons on show";
        ExpectNoOverlap(controls);

        // The counters: on screen and under nothing else.
        for (const char* path : {"Coin", "Diamond"}) {
            Platform::Transform* t = hud->transform().Find(path);
            ASSERT_NE(t, nullptr) << path;
            const Rect counter =
                t->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
            EXPECT_TRUE(Inside(counter, ScreenRect())) << path;
            for (const Control& c : controls) {
                if (c.mPath.rfind("CoinWindow/" + std::string(path), 0) == 0) continue;
                EXPECT_FALSE(Overlap(c.mRect, counter)) << c.mPath << " covers the " << path;
            }
        }

        // The flying badge hovers clear of every button: at each hover point, on either side.
        Tandem::BaseWindow* flyWin = windows.GetWindow("FlyWrapperWindow");
        auto* fly = flyWin->gameObject().GetComponentInChildren<Tandem::FlyRewardView>(true);
        ASSERT_NE(fly, nullptr);
        auto* flyRect = fly->gameObject().GetComponent<Platform::RectTransform>();
        ASSERT_NE(flyRect, nullptr);
        const Platform::Vector3 flyWas = fly->transform().LocalPosition();
        for (const Platform::Vector3& point : fly->posList) {
            for (float side : {1.f, -1.f}) {
                fly->transform().SetLocalPosition(
                    fly->FixedPos(false, {point.x * side, point.y, 0}));
                const Rect badge = flyRect->WorldRect();
                EXPECT_TRUE(Inside(badge, ScreenRect())) << "badge " << Describe(badge);
                for (const Control& c : controls) {
                    if (!c.mInteractive) continue;
                    EXPECT_FALSE(Overlap(c.mRect, badge))
                        << "the badge " << Describe(badge) << " hovers on " << c.mPath;
                }
            }
        }
        fly->transform().SetLocalPosition(flyWas);

        // The banner stays in its strip: over no button.
        Tandem::BaseWindow* flash = windows.GetWindow("FlashTxtWindow");
        ASSERT_NE(flash, nullptr);
        auto* banner = dynamic_cast<Tandem::FlashTxtWindow*>(flash);
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->IsBannerShown());
        const Rect strip = banner->mTxtParent.Get()
                               ->gameObject()
                               .GetComponent<Platform::RectTransform>()
                               ->WorldRect();
        EXPECT_TRUE(Inside(strip, ScreenRect())) << "banner " << Describe(strip);
        for (const Control& c : controls) {
            if (!c.mInteractive) continue;
            EXPECT_FALSE(Overlap(c.mRect, strip)) << c.mPath << " under the banner";
        }

        // Off the floor: no button stands on a slot the player drags heroes on.
        Pylon::Floor* floor = Pylon::GameViewMgr::Instance()->mFloor.Get();
        ASSERT_NE(floor, nullptr);
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        ASSERT_FALSE(floor->mColliderItems.empty());
        for (const auto& item : floor->mColliderItems) {
            ASSERT_TRUE(item.Get());
            const Platform::Vector3 at = item.Get()->transform().Position();
            const float half = Pylon::ArenaTemplates::kSlotSize * 0.5f;
            Rect slot{1e9f, 1e9f, 0, 0};
            float right = -1e9f, top = -1e9f;
            for (float dx : {-half, half}) {
                for (float dz : {-half, half}) {
                    const Platform::Vector3 p =
                        camera->WorldToScreenPoint({at.x + dx, at.y, at.z + dz});
                    slot.x = std::min(slot.x, p.x);
                    slot.y = std::min(slot.y, p.y);
                    right = std::max(right, p.x);
                    top = std::max(top, p.y);
                }
            }
            slot.width = right - slot.x;
            slot.height = top - slot.y;
            for (const Control& c : controls) {
                if (!c.mInteractive) continue;
                EXPECT_FALSE(Overlap(c.mRect, slot)) << c.mPath << " " << Describe(c.mRect)
                                                     << " stands on a slot " << Describe(slot);
            }
        }
    }

    // Every window of the game, with how it is opened with the data it shows.
    void AllWindows(std::vector<WindowCase>& cases);

    // Where a finger holds a value down for its exact view: in the top band, left of the
    // middle, above the HUD's counters and on nothing.
    Platform::Vector2 HoldPoint() const {
        return {static_cast<float>(mShape.mWidth) * 235.f / 540.f,
                static_cast<float>(mShape.mHeight) - 5.f};
    }

    Shape mShape{};
    GlTestContext mGl;
};

void WindowLayoutTest::AllWindows(std::vector<WindowCase>& cases) {
    Tandem::TipMgr* tips = Tandem::TipMgr::Instance();
    ASSERT_NE(tips, nullptr);
    ASSERT_FALSE(tips->tipGift.infoList.empty());
    ASSERT_FALSE(tips->tipGuide.infoList.empty());
    ASSERT_FALSE(tips->tipNews.infoList.empty());
    Tandem::TipGiftInfo* chest = nullptr;
    for (const auto& gift : tips->tipGift.infoList) {
        if (gift->refTipGift->mTipGiftType == Tandem::TipGiftType::GoldProduct) chest = gift.get();
    }
    ASSERT_NE(chest, nullptr) << "a chest among the gifts";
    const auto hero1 = Pylon::RefHero::GetRef(1);
    const auto hero2 = Pylon::RefHero::GetRef(2);
    const Platform::Vector2 hold = HoldPoint();

    cases = {
        {"MissionWindow", [] { Open("MissionWindow"); }},
        {"AchievementWindow", [] { Open("AchievementWindow"); }},
        {"SpinWindow", [] { Open("SpinWindow"); }},
        {"ShopWindow", [] { Open("ShopWindow"); }},
        {"UpgradeWindow", [] { Open("UpgradeWindow"); }},
        {"ResetFloorWindow", [] { Open("ResetFloorWindow"); }},
        {"RateWindow", [] { Tandem::RateMgr::Instance()->ShowRateWindow(); }},
        {"HeroWindow", [] { Open("HeroWindow"); }, "Panel"},
        {"OfflineWindow", [] { Tandem::OfflineWindow::Instance()->OpenWindow(7260); }},
        {"NewWorldWindow", [] { Tandem::NewWorldWindow::Instance()->OpenWindow(true, 125000); }},
        {"NewFloorWindow",
         [] {
             Tandem::NewFloorWindow::Instance()->OpenWindow(
                 Pylon::GameSetup::ProjectResPath("Hero/" + Pylon::RefHero::GetRef(2)->PrefabName),
                 false);
         }},
        {"UpgradeLevelWindow", [=] { Pylon::UpgradeLevelWindow::OpenWindow(hero1, hero2); },
         "Panel"},
        {"FlyRewardWindow",
         [] { Tandem::FlyRewardWindow::Instance()->OpenWindow(Tandem::FlyRewardType::Coin); }},
        {"TipGiftWindow",
         [tips] {
             Tandem::TipGiftInfo* gift = tips->tipGift.infoList.front().get();
             gift->tipGift->ChangeShowCount(1);
             Tandem::TipGiftWindow::Instance()->OpenWindow(gift);
         }},
        {"TipGoldItemWindow",
         [chest] {
             chest->tipGift->ChangeShowCount(1);
             Tandem::TipGoldItemWindow::Instance()->OpenWindow(chest);
         }},
        {"TipGuideWindow",
         [tips] {
             Tandem::TipGuideInfo* guide = tips->tipGuide.infoList.front().get();
             guide->Use();
             guide->tipGuide->ChangeShowCount(1);
             Tandem::TipGuideWindow::Instance()->OpenWindow(guide);
         }},
        {"TipNewsWindow",
         [tips] {
             Tandem::TipNewsInfo* news = tips->tipNews.infoList.front().get();
             news->Use();
             news->tipNews->ChangeShowCount(1);
             Tandem::TipNewsWindow::Instance()->OpenWindow(news);
         }},
        {"MsgTipWindow", [] { Tandem::MsgTipWindow::ShowTip("Not enough coins"); }, "Panel", false},
        {"EndWindow", [] { Open("EndWindow"); }, "Panel"},
        {"SettingsWindow", [] { Open("SettingsWindow"); }},
        {"StatsWindow", [] { Open("StatsWindow"); }},
        {"PauseWindow", [] { Open("PauseWindow"); }},
        // Shown while a finger is held down (above the HUD's counters, on nothing).
        {"ExactValueWindow",
         [hold] {
             Down(hold);
             Tandem::ExactValueWindow::Show(1234567, "coins");
         }},
    };
}

TEST_P(WindowLayoutTest, EveryWindowKeepsItsControlsOnScreenAndOnItsCard) {
    std::vector<WindowCase> cases;
    AllWindows(cases);
    ASSERT_FALSE(HasFatalFailure());
    for (const WindowCase& c : cases) Check(c);
    Up(HoldPoint());
    SaveShot("ReadyWindow");
}

TEST_P(WindowLayoutTest, At150PercentTextEveryWindowStillFits) {
    Tandem::SettingsMgr::Instance()->SetTextSize(150);
    ASSERT_FLOAT_EQ(Platform::Text::GlobalScale(), 1.5f);
    std::vector<WindowCase> cases;
    AllWindows(cases);
    ASSERT_FALSE(HasFatalFailure());
    for (const WindowCase& c : cases) Check(c);
    Up(HoldPoint());
    SaveShot("ReadyWindow150");
}

TEST_P(WindowLayoutTest, TheSaveFailureMessageLiesOnScreenClearOfTheHudAndTheReadyButtons) {
    Tandem::SaveIndicatorWindow* save = Tandem::SaveIndicatorWindow::Instance();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->hasOpen) << "the indicator is up from the start";
    save->OnWrite(false);
    RunFor(0.1f);
    ASSERT_TRUE(save->FailureShown());
    SaveShot("SaveFailure");
    const Rect message = save->transform()
                             .Find("SaveError")
                             ->gameObject()
                             .GetComponent<Platform::RectTransform>()
                             ->WorldRect();
    EXPECT_TRUE(Inside(message, ScreenRect())) << Describe(message);
    Tandem::BaseWindow* hud = Tandem::WindowMgr::Instance().GetWindow("CoinWindow");
    ASSERT_NE(hud, nullptr);
    for (const char* path : {"Coin", "Diamond", "BtnSettings"}) {
        Platform::Transform* t = hud->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        const Rect r = t->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_FALSE(Overlap(r, message)) << path << " " << Describe(r);
    }
    // The ready screen's buttons stay in sight while the message stays.
    Tandem::BaseWindow* ready = Tandem::WindowMgr::Instance().GetWindow("ReadyWindow");
    ASSERT_NE(ready, nullptr);
    for (const char* path :
         {"TxtLevel", "BtnMission", "BtnHero", "FeatureBtns/BtnUpgrade", "FeatureBtns/BtnShop",
          "FeatureBtns/BtnSpin", "FeatureBtns/BtnAchievement"}) {
        Platform::Transform* t = ready->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        const Rect r = t->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_FALSE(Overlap(r, message)) << path << " " << Describe(r);
    }
    save->OnWrite(true);
    EXPECT_FALSE(save->FailureShown());
}

// The ready screen with everything a player can meet on it: the HUD with its profit button
// and three tip buttons, every fly button, the feature buttons and the ad banner. Nothing the
// player presses covers another, all of it lies on screen, the counters stay clear, the
// banner covers no button, and the buttons keep off the floor.
TEST_P(WindowLayoutTest, TheReadyScreenKeepsItsControlsApartAndOffTheFloor) {
    ShowEverythingOnTheReadyScreen();
    SaveShot("ReadyScreen");
    CheckReadyScreen();
}

// The window resized while playing, to each other shape and back: every rule still holds.
TEST_P(WindowLayoutTest, ResizingKeepsTheReadyScreenRules) {
    ShowEverythingOnTheReadyScreen();
    const Shape first = mShape;
    for (const Shape& shape :
         {Shape{540, 960}, Shape{720, 1600}, Shape{1280, 720}, Shape{540, 1260}, first}) {
        SCOPED_TRACE(std::to_string(shape.mWidth) + "x" + std::to_string(shape.mHeight));
        mShape = shape;
        Platform::Screen::SetSize(shape.mWidth, shape.mHeight);
        RunFor(1.2f);  // the camera follows the screen's ratio once a second
        CheckReadyScreen();
        // The feature buttons stand in a column on a wide screen, in rows on a tall one.
        Tandem::BaseWindow* ready = Tandem::WindowMgr::Instance().GetWindow("ReadyWindow");
        ASSERT_NE(ready, nullptr);
        Platform::Transform* shop = ready->transform().Find("FeatureBtns/BtnShop");
        Platform::Transform* upgrade = ready->transform().Find("FeatureBtns/BtnUpgrade");
        ASSERT_TRUE(shop && upgrade);
        const Rect a = upgrade->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        const Rect b = shop->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        if (shape.mWidth > shape.mHeight) {
            EXPECT_NEAR(a.x, b.x, 1.f) << "one column";
        } else {
            EXPECT_NEAR(a.y, b.y, 1.f) << "one row";
        }
    }
}

// A notch at the top and a bar at the bottom (and a rounded side on a wide screen): the HUD,
// the ready screen's buttons and every card keep inside the safe area that is left.
TEST_P(WindowLayoutTest, EverythingKeepsToTheSafeArea) {
    ShowEverythingOnTheReadyScreen();
    const bool wide = mShape.mWidth > mShape.mHeight;
    const Platform::SafeInsets insets{wide ? 60 : 0, 90, wide ? 60 : 0, 48};
    Platform::Screen::SetInsets(insets);
    RunFor(0.2f);
    const Rect safe{static_cast<float>(insets.mLeft), static_cast<float>(insets.mBottom),
                    static_cast<float>(mShape.mWidth - insets.mLeft - insets.mRight),
                    static_cast<float>(mShape.mHeight - insets.mTop - insets.mBottom)};
    std::vector<Control> controls;
    for (const char* name : {"CoinWindow", "ReadyWindow", "FlyWrapperWindow"}) {
        Tandem::BaseWindow* win = Tandem::WindowMgr::Instance().GetWindow(name);
        ASSERT_NE(win, nullptr) << name;
        Collect(&win->transform(), name, controls);
    }
    std::erase_if(controls,
                  [](const Control& c) { return c.mPath.find("/FlyReward") != std::string::npos; });
    ASSERT_FALSE(controls.empty());
    for (const Control& c : controls) {
        EXPECT_TRUE(Inside(c.mRect, safe))
            << c.mPath << " " << Describe(c.mRect) << " leaves the safe area " << Describe(safe);
    }
    // A pop-up's card too, while its backdrop still dims the whole screen.
    Tandem::MissionWindow::OpenWindow();
    RunFor(0.6f);
    Tandem::BaseWindow* missions = Tandem::WindowMgr::Instance().GetWindow("MissionWindow");
    ASSERT_NE(missions, nullptr);
    Platform::Transform* card = missions->transform().Find("Root/BG");
    ASSERT_NE(card, nullptr);
    const Rect cardRect = card->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_TRUE(Inside(cardRect, safe)) << "card " << Describe(cardRect);
    ASSERT_TRUE(missions->mask);
    const Rect dim = missions->mask->ItemGO->GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_TRUE(Inside(ScreenRect(), dim)) << "backdrop " << Describe(dim);
    Platform::Screen::SetInsets({});
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowLayoutTest,
                         testing::Values(Shape{540, 960}, Shape{720, 1600}, Shape{1280, 720}),
                         ShapeName);

}  // namespace
}  // namespace PylonTest
