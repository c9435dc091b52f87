/*
 * Starts the whole game in a hidden window, opens its windows one after another and measures where
 * their buttons and texts lie. A list of cases pairs each window's name with a function that opens
 * it; Check runs that function, lets game time pass, compares rectangles with the screen, the card
 * and the HUD, then closes the window. Collect gathers the rectangles, and CheckTextsFit measures
 * fonts when the text scale is above 1. The cases share one running game, so their order and the
 * pointer state left by one case matter to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/RefHero.h"
#include "battle/windows/EndWindow.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "meta/ads/NoAdMgr.h"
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
#include "platform/Transform.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Image.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/BattleTables.h"
#include "support/TipTestSupport.h"
#include "support/UiFixture.h"
#include "ui/base/BaseWindow.h"
#include "ui/fly/FlyRewardWindow.h"
#include "ui/hud/MsgTipWindow.h"
#include "ui/hud/NewFloorWindow.h"
#include "ui/hud/NewWorldWindow.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/settings/ExactValueWindow.h"
#include "ui/settings/SaveIndicatorWindow.h"
#include "ui/tips/TipGiftWindow.h"
#include "ui/tips/TipGoldItemWindow.h"
#include "ui/tips/TipGuideWindow.h"
#include "ui/tips/TipNewsWindow.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Platform::Rect;

constexpr float kScreenW = 540;
constexpr float kScreenH = 960;
constexpr float kSlack = 0.5f;  // rounding of anchored layouts

// The game's own launcher with every meta feature on, as `--features all` starts it.
class AllFeaturesLaunch : public Pylon::GameLaunch {
public:
    // Filled in the constructor, so the list is in place before the launcher's start-up runs in
    // the frames that SetUp plays.
    AllFeaturesLaunch() { mExtraFeatures = {"all"}; }
};

// How one window is opened with the data it shows.
struct WindowCase {
    const char* mName;              // class name; the object is "Win_" + name
    std::function<void()> mOpen;    // opens it as the game would
    const char* mCard = "Root/BG";  // the card every shown control must lie on
    bool mBelowHud = true;          // the card leaves the HUD's counters in view
};

// The whole game started in this process with every feature on and drawn by the real
// renderer into a hidden 540 x 960 window. With PYLON_WINDOW_SHOTS set to a folder, each
// window's frame is also written there as <name>.png, for a look by eye.
class WindowTextLayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        // The render system gets a pointer to the renderer inside mGl, so the fixture must keep
        // that member alive while frames are drawn.
        Platform::RenderSystem::Get().SetRenderer(&mGl.mRenderer);
        // The old root is remembered before it is replaced, and the asset folder is set before
        // content is registered and the scene built.
        mOldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot(PYLON_ASSETS);
        Platform::AdService::Start(true);
        Platform::PhysicsSystem::InstallHook();
        Pylon::Content::RegisterAll();
        Pylon::GameScene::Build();
        mLaunch = Platform::GameObject::Create("GameLaunch")->AddComponent<AllFeaturesLaunch>();
        // Start-up is spread over frames. The loop ends as soon as the launcher reports it is done
        // and gives up after 300 frames, so a stuck start fails at the next line and does not
        // hang.
        for (int i = 0; i < 300 && !mLaunch->inited; ++i) Frames(1);
        ASSERT_TRUE(mLaunch->inited);
        RunFor(1.f);
    }
    void TearDown() override {
        // Every manager and table of the all-features start-up, not only a few.
        UiFixture::TearDown();
        // Restored after the base teardown, so the game is still taken down with its own asset
        // root in place.
        Platform::Resources::SetRoot(mOldRoot);
    }

    // Static, so the opening lambdas in AllWindows can call it without capturing the fixture,
    // which lets them outlive that call with nothing to dangle.
    static Tandem::BaseWindow* Open(const char* name) {
        Tandem::WindowMgr::Instance().OpenWindow(std::string(name));
        return Tandem::WindowMgr::Instance().GetWindow(name);
    }

    static std::string Describe(const Rect& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " +
               std::to_string(r.width) + " x " + std::to_string(r.height) + ")";
    }
    // Rectangles must share more than the slack on both axes to count. If a ends at x = 100, a b
    // starting at 99.5 only touches it, while one starting at 99 overlaps, provided they also meet
    // in y.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack &&
               a.y < b.y + b.height - kSlack && b.y < a.y + a.height - kSlack;
    }
    // Each edge may stick out by the slack: on the 540 wide screen a right edge at 540.5 still
    // passes and one at 541 fails.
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
        // Null when nothing above the control clips it. The pointer is borrowed from the scene and
        // is valid only while the window's objects exist.
        const Platform::RectTransform* mClip = nullptr;
    };
    // Walks the children depth first and adds to out; the starting transform itself is not
    // recorded. An inactive object is skipped with its whole subtree, which is why ActiveSelf is
    // enough here and no parent has to be asked.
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
            // An object with an empty text is left out even if it is also selectable. A selectable
            // without a text component always counts.
            const bool shown = text ? !text->GetText().empty() : true;
            if (rect && shown && (go.GetComponent<Platform::Selectable>() || text)) {
                out.push_back({childPath, rect->WorldRect(), clip});
            }
            const bool clips =
                go.GetComponent<Platform::ScrollRect>() || go.GetComponent<Platform::RectMask>();
            // The outermost clipping area wins, so a list nested in another is measured against
            // the outer one. The clipping object itself was recorded above with the clip it
            // inherited, since it does not lie inside its own area.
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
        // Taken before the layout is judged, so a window with a bad layout still leaves a picture
        // to look at.
        SaveShot(c.mName);

        const Rect screen{0, 0, kScreenW, kScreenH};
        Platform::Transform* cardT = win->transform().Find(c.mCard);
        ASSERT_NE(cardT, nullptr) << "the window's card " << c.mCard;
        const Rect card = cardT->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
        EXPECT_TRUE(Inside(card, screen)) << "card " << Describe(card);
        if (c.mBelowHud) {
            // The counters and the profit button in the top band stay in view over a pop-up.
            Tandem::BaseWindow* hud = Tandem::WindowMgr::Instance().GetWindow("CoinWindow");
            ASSERT_NE(hud, nullptr);
            ASSERT_TRUE(hud->hasOpen);
            // Counters that are missing or hidden are skipped, so this count makes sure that at
            // least one was really compared; otherwise the check could pass without having looked
            // at anything.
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
            // A row scrolled below the visible part is fine, so its vertical position is not
            // tested. The clipping area must lie on the card, and the row must fit between that
            // area's left and right edges.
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
        // Closed and given half a second, so that this window is not left over the next one when
        // that is measured and photographed.
        Tandem::WindowMgr::Instance().CloseWindow(c.mName);
        RunFor(0.5f);
    }

    // With the player's text size above 100%, no text of the window runs over its rectangle
    // further than it did at its own size: enlarged texts shrink back where they would not fit.
    void CheckTextsFit(Tandem::BaseWindow* win) {
        const float scale = Platform::Text::GlobalScale();
        // At normal size there is no enlargement to judge, and the demand for grown texts at the
        // end could not be met.
        if (scale <= 1.f) return;
        int grown = 0;
        const auto texts = win->gameObject().GetComponentsInChildren<Platform::Text>();
        for (const Platform::Text* text : texts) {
            // The list comes from the whole subtree at once, so a text under a hidden parent has
            // to be ruled out through the hierarchy, not just by its own flag.
            if (!text->gameObject().ActiveInHierarchy() || text->GetText().empty()) continue;
            const Platform::RectTransform* rt = text->GetRectTransform();
            if (!rt) continue;
            Platform::TextDraw draw;
            draw.mText = text->GetText();
            draw.mRect = rt->LocalRect();
            draw.mFont = text->Font();
            draw.mWrap = text->Wrap();
            // The fit is asked for between the enlarged and the own size. A text of size 20 at
            // scale 1.5 asks for 30 and may shrink back as far as 20.
            draw.mSize = text->FontSize() * scale;
            draw.mMinSize = text->FontSize();
            const int fitted = mGl.mRenderer.FitTextSize(draw);
            const float wrapAt = draw.mWrap ? draw.mRect.width : 0.f;
            const Platform::Vector2 big = mGl.mRenderer.MeasureText(
                draw.mText, static_cast<float>(fitted), draw.mFont, wrapAt);
            const Platform::Vector2 own =
                mGl.mRenderer.MeasureText(draw.mText, text->FontSize(), draw.mFont, wrapAt);
            const std::string what = text->gameObject().Name() + " \"" + draw.mText + "\"";
            // A text that already ran over at its own size may do so again, but no further. In a
            // rectangle 100 wide, a text that measures 120 at its own size gets a limit of 120.5;
            // one that measures 80 gets 100.5.
            EXPECT_LE(big.x, std::max(draw.mRect.width, own.x) + kSlack) << what;
            EXPECT_LE(big.y, std::max(draw.mRect.height, own.y) + kSlack) << what;
            // The fitted size is a whole number, so the half point keeps rounding from passing as
            // growth: 20.5 fitted to 21 does not count, 20 fitted to 21 does.
            if (static_cast<float>(fitted) > text->FontSize() + 0.5f) ++grown;
        }
        // If the setting had no effect, every text would keep its own size and the limits above
        // would hold trivially. This line catches that case.
        EXPECT_GT(grown, 0) << "some text of the window grew with the setting";
    }

    void SaveShot(const std::string& name) {
        const char* dir = std::getenv("PYLON_WINDOW_SHOTS");
        // An unset and an empty variable both mean no pictures, and then no extra frame is
        // rendered either.
        if (!dir || !*dir) return;
        // Draws the current state first, so that ReadPixels returns this window and not an earlier
        // frame.
        Platform::RenderSystem::Get().Render();
        std::string error;
        // Does nothing when the folder is already there, so each shot can call it.
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(Platform::Image::SavePng(std::string(dir) + "/" + name + ".png",
                                             mGl.mRenderer.ReadPixels(), error))
            << error;
    }

    // Every window of the game, with how it is opened with the data it shows.
    void AllWindows(std::vector<WindowCase>& cases);

    GlTestContext mGl;
    std::filesystem::path mOldRoot;
    Pylon::GameLaunch* mLaunch = nullptr;
};

// Fills a parameter because the ASSERT macros return without a value and so need a void function.
// When one fails, cases stays empty, and the tests check for that before they loop.
void WindowTextLayoutTest::AllWindows(std::vector<WindowCase>& cases) {
    Tandem::TipMgr* tips = Tandem::TipMgr::Instance();
    ASSERT_NE(tips, nullptr);
    ASSERT_FALSE(tips->tipGift.infoList.empty());
    ASSERT_FALSE(tips->tipGuide.infoList.empty());
    ASSERT_FALSE(tips->tipNews.infoList.empty());
    // Borrowed from the gift list, which keeps ownership. The loop has no break, so with several
    // matching gifts the last one is used.
    Tandem::TipGiftInfo* chest = nullptr;
    for (const auto& gift : tips->tipGift.infoList) {
        if (gift->refTipGift->mTipGiftType == Tandem::TipGiftType::GoldProduct) chest = gift.get();
    }
    ASSERT_NE(chest, nullptr) << "a chest among the gifts";
    // The lambdas run after this function has returned, so the heroes are captured by value below;
    // references to these locals would dangle.
    const auto hero1 = Pylon::RefHero::GetRef(1);
    const auto hero2 = Pylon::RefHero::GetRef(2);

    // An entry that stops after the lambda takes the defaults: the card at Root/BG, which must
    // stay clear of the HUD. The windows open in the order of this list.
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
             // The list was asserted to hold something when the cases were built, so front() has
             // an element to return.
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
             // The guide is used and its show count raised before the window opens, so the window
             // starts from that state; the news case follows the same order.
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
        // Shown while a finger is held down (here above the HUD's counters, on nothing).
        {"ExactValueWindow",
         [] {
             // The pointer stays down after this lambda ends, so the window can be measured while
             // it is held. The test releases it at the same point after the loop. This case
             // therefore comes last; any case after it would open with the pointer still held.
             Down({235, 955});
             Tandem::ExactValueWindow::Show(1234567, "coins");
         }},
    };
}

TEST_F(WindowTextLayoutTest, EveryWindowKeepsItsControlsOnScreenAndOnItsCard) {
    std::vector<WindowCase> cases;
    AllWindows(cases);
    // A failed ASSERT inside AllWindows returns only from that function, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    for (const WindowCase& c : cases) Check(c);
    // Ends the press begun by the last case. The picture that follows shows the screen with the
    // pop-ups closed and no pointer held.
    Up({235, 955});
    SaveShot("ReadyWindow");
}

TEST_F(WindowTextLayoutTest, At150PercentTextEveryWindowStillFits) {
    // Set before any case opens, so the windows come up with the larger text. 150 percent becomes
    // a scale of 1.5, and being above 1 it makes CheckTextsFit do its work inside Check.
    Tandem::SettingsMgr::Instance()->SetTextSize(150);
    ASSERT_FLOAT_EQ(Platform::Text::GlobalScale(), 1.5f);
    std::vector<WindowCase> cases;
    AllWindows(cases);
    ASSERT_FALSE(HasFatalFailure());
    for (const WindowCase& c : cases) Check(c);
    Up({235, 955});
    SaveShot("ReadyWindow150");
}

TEST_F(WindowTextLayoutTest, TheSaveFailureMessageLiesOnScreenClearOfTheHudAndTheReadyButtons) {
    Tandem::SaveIndicatorWindow* save = Tandem::SaveIndicatorWindow::Instance();
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->hasOpen) << "the indicator is up from the start";
    // Reports a failed write straight to the indicator, so no real save has to go wrong for the
    // message to appear.
    save->OnWrite(false);
    RunFor(0.1f);
    ASSERT_TRUE(save->FailureShown());
    SaveShot("SaveFailure");
    const Rect screen{0, 0, kScreenW, kScreenH};
    // The rectangle is copied once, after the message has had time to appear, and serves all the
    // comparisons below.
    const Rect message = save->transform()
                             .Find("SaveError")
                             ->gameObject()
                             .GetComponent<Platform::RectTransform>()
                             ->WorldRect();
    EXPECT_TRUE(Inside(message, screen)) << Describe(message);
    Tandem::BaseWindow* hud = Tandem::WindowMgr::Instance().GetWindow("CoinWindow");
    ASSERT_NE(hud, nullptr);
    for (const char* path : {"Coin", "Diamond", "BtnSettings"}) {
        Platform::Transform* t = hud->transform().Find(path);
        // Stricter than Check, which skips a counter it cannot find: here a missing path fails the
        // test. Whether the object is active is not asked, so a hidden one is compared by its
        // rectangle too.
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
    // A later write that succeeds must take the message away again at once, without another frame
    // in between.
    save->OnWrite(true);
    EXPECT_FALSE(save->FailureShown());
}

}  // namespace
}  // namespace PylonTest
