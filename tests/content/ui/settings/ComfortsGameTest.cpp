/*
 * Starts the whole game headless and drives it with keys, taps, focus changes and a movable wall
 * clock, then checks pausing, settings, muting, reduced motion, exact values, statistics, offline
 * earnings and the save indicator. A test boots the game first, pointing the preferences at a real
 * file before that when it needs writes to reach a disk. From there it alternates input with
 * stretches of running frames, because windows open, close and fade over time. The checks read the
 * labels a player sees as well as the managers behind them. Those managers and several settings
 * outlive a single test in the process, so the fixture's teardown puts them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/floor/CameraMgr.h"
#include "battle/roster/FactoryDataMgr.h"
#include "battle/windows/ReadyWindow.h"
#include "content/Content.h"
#include "content/GameScene.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/Util.h"
#include "meta/settings/PauseMgr.h"
#include "meta/settings/SettingsMgr.h"
#include "meta/stats/StatsMgr.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Transform.h"
#include "platform/WallClock.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/AdService.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/FxCoinProxy.h"
#include "presentation/SoundMgr.h"
#include "support/BattleTables.h"
#include "support/GameWorld.h"
#include "support/RunPylon.h"
#include "ui/base/CommonBtn.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/CoinWindow.h"
#include "ui/missions/MissionWindow.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/settings/ExactValueWindow.h"
#include "ui/settings/PauseWindow.h"
#include "ui/settings/SaveIndicatorWindow.h"
#include "ui/settings/SettingsUi.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/StatsWindow.h"

namespace PylonTest {
namespace {

using Tandem::PauseMgr;
using Tandem::SettingsMgr;
using Tandem::WindowMgr;

class OfflineLaunch : public Pylon::GameLaunch {
public:
    // StartGame takes only the type and no arguments, so the feature has to be set as the object
    // is constructed.
    OfflineLaunch() { mExtraFeatures = {"offline"}; }
};

// The whole game started in this process, headless, the way a player's run starts it (with
// offline earnings on), in the in-memory store or in a real save file. Keys reach the game in
// the next frame's input phase, as a window's do.
class ComfortsGameTest : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        HookKeys();  // keys queued by Key() arrive in the next frame's input phase
    }
    void TearDown() override {
        // The player's comforts: a pause held must not freeze the next test, nor old counters
        // count.
        Tandem::SettingsUi::Uninstall();
        // The null checks let a test that ended before Boot() pass through here, as one skipped at
        // its first line does.
        if (Tandem::PauseMgr* pause = Tandem::PauseMgr::Find()) pause->Resume();
        if (Tandem::StatsMgr* stats = Tandem::StatsMgr::Find()) stats->ClearMsg();
        // The notation is shared by the whole process. The settings test leaves it on Scientific,
        // which would change the short numbers that other tests compare.
        Tandem::Util::SetNotation(Tandem::NumberNotation::Short);
        GameWorld::TearDown();
        Platform::PhysicsSystem::Get().Reset();
        // Only a test that called UseSaveFile() has a store. Prefs is turned away from it before
        // it closes, so no later write can reach a closed store, and this comes after the world's
        // teardown so that a save made there still finds it open.
        if (mStore) {
            Platform::Prefs::Use(nullptr);
            mStore->Close();
        }
    }

    // Builds the scene, launches it and lets one second pass, so that a test begins with the start
    // behind it. A test that wants a save file must have called UseSaveFile() already.
    void Boot() {
        BuildGame();
        StartGame<OfflineLaunch>();
        ASSERT_TRUE(mLaunch->inited);
        RunFor(1.f);
    }
    // The save in a real file in `dir`, for the tests of writing.
    void UseSaveFile(const std::string& dir) {
        // The fixture keeps ownership and Prefs receives a plain pointer, so mStore has to live
        // until TearDown has detached it.
        mStore = std::make_unique<Platform::KeyValueStore>();
        ASSERT_TRUE(mStore->Open(dir).Ok());
        Platform::Prefs::Use(mStore.get());
    }

    // Queues the key and runs the one frame that delivers it, so its immediate effect is visible
    // on return. A window that closes with an animation still needs a RunFor() before IsOpen()
    // turns false.
    void Key(const std::string& name) {
        QueueKey(name);
        Frames(1);
    }
    // A tap on a button's centre once pop-ins have ended.
    void Click(Tandem::ZrButton* button) {
        // SettingsButton() returns null while the settings window is missing, and this is where
        // that shows up as a failure.
        ASSERT_NE(button, nullptr);
        // The centre is read after this wait, because a button inside a window that is still
        // popping in is not yet at its final place. The wait also passes while the game is paused,
        // which is how the overlay's own buttons can be clicked.
        RunFor(0.4f);
        const Platform::Vector3 c = button->GetComponent<Platform::RectTransform>()->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }
    template <class W>
    static bool IsOpen() {
        // Asks the window manager by name instead of going through the window's instance, so it
        // can be used for a window that has not been opened.
        return Mgr().IsOpen(WindowMgr::WindowName<W>());
    }
    // The path is relative to the window's "Root/BG/" node, unlike LabelOf(), which the tests give
    // the full path.
    static Tandem::ZrButton* SettingsButton(const std::string& path) {
        Tandem::SettingsWindow* win = Tandem::SettingsWindow::Instance();
        return win ? Tandem::Util::GetChildControl<Tandem::ZrButton>(win->gameObject(),
                                                                     "Root/BG/" + path)
                   : nullptr;
    }
    static Tandem::ZrButton* HudButton(const std::string& path) {
        return Tandem::Util::GetChildControl<Tandem::ZrButton>(
            Tandem::CoinWindow::Instance()->gameObject(), path);
    }
    static Pylon::ReadyWindow* Ready() { return Pylon::ReadyWindow::Instance(); }

    // Null while a test runs on the in-memory store; TearDown() uses that to tell the two cases
    // apart.
    std::unique_ptr<Platform::KeyValueStore> mStore;
};

TEST_F(ComfortsGameTest, PauseStopsTheFightClockAndResumeStartsItAgain) {
    Boot();
    Click(Ready()->mBtnFight.Get());
    RunFor(0.5f);
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    ASSERT_EQ(data->SubStatus(), Tandem::GameSubStatus::Running);

    Key("Escape");
    ASSERT_TRUE(PauseMgr::Paused());
    EXPECT_TRUE(IsOpen<Tandem::PauseWindow>());
    EXPECT_TRUE(log->Contains("Game paused (Escape)"));
    // The three values are read once the pause has taken hold, so they can be compared for
    // equality: even one frame of game time during the next three seconds would move them.
    const float gameTime = Platform::Time::Now();
    const float physicsTime = Platform::Time::FixedNow();
    const double played = data->mKeyPlaySeconds->Val();
    RunFor(3.f);
    EXPECT_FLOAT_EQ(Platform::Time::Now(), gameTime) << "the fight clock stands still";
    EXPECT_FLOAT_EQ(Platform::Time::FixedNow(), physicsTime) << "no physics step while paused";
    EXPECT_DOUBLE_EQ(data->mKeyPlaySeconds->Val(), played) << "no play time while paused";
    // A pause is not a change of battle status: the fight stays Running underneath with its clocks
    // stopped.
    EXPECT_EQ(data->SubStatus(), Tandem::GameSubStatus::Running);

    Click(Tandem::PauseWindow::Instance()->btnResume.Get());
    EXPECT_FALSE(PauseMgr::Paused());
    EXPECT_TRUE(log->Contains("Game resumed"));
    // Click() did its waiting while the game was still paused, so the clocks gain their time from
    // here. Running 0.6 s clears the 0.5 s threshold below and also gives the overlay time to
    // close.
    RunFor(0.6f);
    EXPECT_FALSE(IsOpen<Tandem::PauseWindow>());
    EXPECT_GT(Platform::Time::Now(), gameTime + 0.5f);
    EXPECT_GT(Platform::Time::FixedNow(), physicsTime + 0.5f);
}

TEST_F(ComfortsGameTest, TheBackKeyClosesTheTopWindowFirstThenPauses) {
    Boot();
    Click(Ready()->mBtnMission.Get());
    ASSERT_TRUE(IsOpen<Tandem::MissionWindow>());
    Key("Escape");
    // Gives the closing window time to finish its animation before it is asked for.
    RunFor(0.5f);
    EXPECT_FALSE(IsOpen<Tandem::MissionWindow>());
    EXPECT_FALSE(PauseMgr::Paused()) << "a window was open: it closed instead";

    Key("Escape");
    ASSERT_TRUE(PauseMgr::Paused());
    Click(Tandem::PauseWindow::Instance()->btnSettings.Get());
    ASSERT_TRUE(IsOpen<Tandem::SettingsWindow>());
    // Two windows are stacked now, the settings above the pause overlay. Escape must take only the
    // upper one and leave the pause in force.
    Key("Escape");
    RunFor(0.3f);
    EXPECT_FALSE(IsOpen<Tandem::SettingsWindow>());
    EXPECT_TRUE(PauseMgr::Paused()) << "the settings over the overlay closed first";
    // With the overlay alone on screen, P and Escape both resume; with nothing open, both pause.
    // The four presses from here go through resume, pause and resume again by way of either key.
    Key("P");
    EXPECT_FALSE(PauseMgr::Paused()) << "P leaves the overlay";
    Key("P");
    EXPECT_TRUE(PauseMgr::Paused()) << "P pauses with no window open";
    Key("Escape");
    EXPECT_FALSE(PauseMgr::Paused());
}

TEST_F(ComfortsGameTest, LosingFocusPausesAndTheOverlayWaitsForThePlayer) {
    Boot();
    Platform::Application::Get().SetFocus(false);
    // No frame runs between the focus change and this check, so the pause must be applied inside
    // the focus callback.
    EXPECT_TRUE(PauseMgr::Paused());
    EXPECT_TRUE(log->Contains("Game paused (focus lost)"));
    // Regaining focus must not resume. Half a second is run so that a delayed resume would be
    // caught too.
    Platform::Application::Get().SetFocus(true);
    RunFor(0.5f);
    EXPECT_TRUE(PauseMgr::Paused());
    EXPECT_TRUE(IsOpen<Tandem::PauseWindow>());
}

TEST_F(ComfortsGameTest, TheGearOpensTheSettingsAndEachButtonAppliesAtOnce) {
    Boot();
    Click(HudButton("BtnSettings"));
    ASSERT_TRUE(IsOpen<Tandem::SettingsWindow>());
    Tandem::SettingsWindow* win = Tandem::SettingsWindow::Instance();
    SettingsMgr* s = SettingsMgr::Instance();
    Tandem::SoundMgr* sound = Tandem::SoundMgr::Instance();

    // Each row is checked from several sides: the stored setting, the part of the game that obeys
    // it, and the label on the button.
    Click(SettingsButton("RowSound/btnToggle"));
    EXPECT_FALSE(s->SoundOn());
    EXPECT_FALSE(sound->SoundEnabled());
    EXPECT_EQ(win->LabelOf("Root/BG/RowSound/btnToggle/Text"), "OFF");
    Click(SettingsButton("RowMusic/btnDown"));
    Click(SettingsButton("RowMusic/btnDown"));
    // Volumes move in floating-point steps, so the result is compared within a small tolerance,
    // while the label must be exactly "60%".
    EXPECT_NEAR(s->MusicVolume(), 0.6f, 1e-5f);
    EXPECT_NEAR(sound->MusicVolume(), 0.6f, 1e-5f);
    EXPECT_EQ(win->LabelOf("Root/BG/RowMusic/txtVolume"), "60%");
    Click(SettingsButton("RowVibration/btnToggle"));
    EXPECT_FALSE(Tandem::DataMgr::Instance()->mKeyVibration->Val());
    Click(SettingsButton("RowNotation/btnToggle"));
    EXPECT_EQ(Tandem::Util::Notation(), Tandem::NumberNotation::Scientific);
    EXPECT_EQ(win->LabelOf("Root/BG/RowNotation/btnToggle/Text"), "1.23e45");
    Click(SettingsButton("RowTextSize/btnToggle"));
    EXPECT_FLOAT_EQ(Platform::Text::GlobalScale(), 1.25f);
    EXPECT_EQ(win->LabelOf("Root/BG/RowTextSize/btnToggle/Text"), "125%");
    Click(SettingsButton("RowMotion/btnToggle"));
    EXPECT_TRUE(SettingsMgr::ReducedMotionOn());
    EXPECT_EQ(win->LabelOf("Root/BG/RowMotion/btnToggle/Text"), "ON");
    // A headless run has no window to switch: the row is not offered.
    ASSERT_NE(SettingsButton("RowWindow/btnToggle"), nullptr);
    // The row exists but is hidden, which is why the button is first shown to be present and then
    // to be inactive, either itself or through a parent.
    EXPECT_FALSE(SettingsButton("RowWindow/btnToggle")->gameObject().ActiveInHierarchy());
    // Saved at once, under the keys the status machine already had for sound and vibration.
    EXPECT_EQ(Platform::Prefs::GetInt("Global_Sound", 1), 0);
    // The default passed here is 1, so a key that was never written would read as 1 and fail. Only
    // a stored 0 passes.
    EXPECT_EQ(Platform::Prefs::GetInt("Global_Vibration", 1), 0);
    // The text size is stored as a whole percentage: a scale of 1.25 is saved as 125.
    EXPECT_EQ(Platform::Prefs::GetInt(SettingsMgr::kKeyTextSize), 125);
}

TEST_F(ComfortsGameTest, AMutedGamePlaysNoSound) {
    Boot();
    Tandem::SoundMgr* sound = Tandem::SoundMgr::Instance();
    // Sounds may already have been played during the start, so only differences from this count
    // are compared. Through the test it goes before + 1, stays there while muted and at zero
    // volume, then reaches before + 2.
    const int before = sound->SoundsLetThrough();
    Tandem::EventManager::Broadcast(Tandem::LGEventMergeHero(1, 2, {}));
    EXPECT_EQ(sound->SoundsLetThrough(), before + 1);
    EXPECT_EQ(sound->SoundSource()->mClip, Tandem::SoundMgr::kMerge);

    SettingsMgr::Instance()->SetSound(false);
    RunFor(0.2f);
    Tandem::EventManager::Broadcast(Tandem::LGEventMergeHero(1, 2, {}));
    // The summon button has a click sound of its own, so this covers the interface as well as the
    // battle event.
    Click(Ready()->mBtnSummonHero.Get()->btnMain.Get());
    EXPECT_EQ(sound->SoundsLetThrough(), before + 1) << "neither the merge nor the button";

    SettingsMgr::Instance()->SetSound(true);
    SettingsMgr::Instance()->SetSoundVolume(0.f);  // silent is as good as off
    RunFor(0.2f);
    Tandem::EventManager::Broadcast(Tandem::LGEventMergeHero(1, 2, {}));
    EXPECT_EQ(sound->SoundsLetThrough(), before + 1);
    SettingsMgr::Instance()->SetSoundVolume(1.f);
    Tandem::EventManager::Broadcast(Tandem::LGEventMergeHero(1, 2, {}));
    EXPECT_EQ(sound->SoundsLetThrough(), before + 2) << "heard again once it is turned up";
}

TEST_F(ComfortsGameTest, ReducedMotionStartsNoShakeNoFlyingCoinsAndFadesBriefly) {
    Boot();
    // Counts the coin objects in the active scene at the moment of the call. It is used straight
    // after the broadcast, so coins must be created within the broadcast itself.
    auto flying = [] {
        return static_cast<int>(
            Platform::Scene::Active().FindObjectsOfType<Tandem::FxCoinProxy>().size());
    };
    auto* camera = Pylon::CameraMgr::Instance();
    const int tweens = Platform::TweenManager::Get().ActiveCount();
    camera->Shake(0.5f, 0.3f);
    EXPECT_GT(Platform::TweenManager::Get().ActiveCount(), tweens) << "a shake with motion";
    Tandem::EventManager::Broadcast(Tandem::LGCoinFly(Tandem::CurrencyType::Cash, {}, 5));
    EXPECT_EQ(flying(), 5) << "coins fly with motion";
    // Lets the shake and the five coins finish. Leftovers would otherwise spoil the tween baseline
    // and the count of zero expected below.
    RunFor(3.f);

    SettingsMgr::Instance()->SetReducedMotion(true);
    const int still = Platform::TweenManager::Get().ActiveCount();
    camera->Shake(0.5f, 0.3f);
    EXPECT_EQ(Platform::TweenManager::Get().ActiveCount(), still) << "no shake";
    Tandem::EventManager::Broadcast(Tandem::LGCoinFly(Tandem::CurrencyType::Cash, {}, 5));
    EXPECT_EQ(flying(), 0) << "no flying coins";

    // A pop-up that pops in (scale and fade) only fades, and within a tenth of a second.
    Mgr().OpenWindow("MissionWindow");
    Tandem::BaseWindow* missions = Mgr().GetWindow("MissionWindow");
    ASSERT_NE(missions, nullptr);
    Frames(1);
    // One frame after opening, a pop-in would still be well below full size, so a scale of 1 shows
    // that the growing was skipped.
    EXPECT_FLOAT_EQ(missions->transform().LocalScale().x, 1.f) << "never grows from nothing";
    // The extra 0.02 s is a margin of about a frame past the end of the fade.
    RunFor(Tandem::BaseWindow::kReducedFadeTime + 0.02f);
    EXPECT_FLOAT_EQ(missions->canvasGroup().Alpha(), 1.f);
}

TEST_F(ComfortsGameTest, HoldingAShortNumberShowsItsExactValueAndTheLegend) {
    Boot();
    // Adds the difference to the current balance, so the total becomes 1234567 whatever the start
    // has given.
    Tandem::CoinMgr::Instance()->AddCoin(1234567 - Tandem::CoinMgr::Instance()->mCoin());
    RunFor(0.3f);
    Platform::Transform* coin = Tandem::CoinWindow::Instance()->transform().Find("Coin");
    ASSERT_NE(coin, nullptr);
    const Platform::Vector3 at =
        coin->gameObject().GetComponent<Platform::RectTransform>()->WorldCenter();
    Down({at.x, at.y});
    // The finger is down for 0.3 s at the first check and 0.6 s at the second, so the hold time
    // has to lie between the two.
    RunFor(0.3f);
    EXPECT_FALSE(IsOpen<Tandem::ExactValueWindow>()) << "not before the hold";
    RunFor(0.3f);
    ASSERT_TRUE(IsOpen<Tandem::ExactValueWindow>());
    Tandem::ExactValueWindow* win = Tandem::ExactValueWindow::Instance();
    EXPECT_EQ(win->ValueText(), "1,234,567 coins");
    // rfind with position 0 can match only at the start, so this tests the legend's opening and
    // leaves the rest of the list free.
    EXPECT_EQ(win->LegendText().rfind("K = thousand, M = million, ", 0), 0u);
    Up({at.x, at.y});
    RunFor(0.3f);
    EXPECT_FALSE(IsOpen<Tandem::ExactValueWindow>()) << "gone when the finger lifts";

    // A price on a button: the summon button's long press, and no summon follows.
    Tandem::ZrButton* summon = Ready()->mBtnSummonHero.Get()->btnMain.Get();
    ASSERT_NE(summon, nullptr);
    // Taken before the press, because lifting the finger on the button would count as a tap if the
    // long press did not cancel it.
    const int summons = Tandem::StatsMgr::Instance()->Summons();
    const Platform::Vector3 s = summon->GetComponent<Platform::RectTransform>()->WorldCenter();
    Down({s.x, s.y});
    RunFor(0.8f);
    ASSERT_TRUE(IsOpen<Tandem::ExactValueWindow>());
    // The expected price comes from the current summon cost, so the test does not depend on the
    // figures in the cost table.
    EXPECT_EQ(
        win->ValueText(),
        Tandem::Util::ExactStr(Pylon::FactoryDataMgr::Instance()->SummonTimesUpCost()) + " coins");
    Up({s.x, s.y});
    RunFor(0.3f);
    EXPECT_EQ(Tandem::StatsMgr::Instance()->Summons(), summons);
}

TEST_F(ComfortsGameTest, TheStatisticsPageShowsTheCountsOfThisSave) {
    Boot();
    // This summon makes the second of the two expected below and is also what makes the coins
    // spent non-zero.
    Click(Ready()->mBtnSummonHero.Get()->btnMain.Get());
    Click(HudButton("BtnSettings"));
    Click(SettingsButton("btnStats"));
    ASSERT_TRUE(IsOpen<Tandem::StatsWindow>());
    Tandem::StatsWindow* win = Tandem::StatsWindow::Instance();
    // Figures() gives name and value pairs in the order of the rows, so entry 3 must appear in
    // "Root/BG/Row3". Comparing the page with it checks the display; the fixed entries after the
    // loop check the counting.
    const auto figures = Tandem::StatsWindow::Figures();
    ASSERT_EQ(figures.size(), 10u);
    for (size_t i = 0; i < figures.size(); ++i) {
        const std::string row = "Root/BG/Row" + std::to_string(i);
        EXPECT_EQ(Tandem::Util::GetChildControl<Platform::Text>(win->gameObject(), row + "/Name")
                      ->GetText(),
                  figures[i].first);
        EXPECT_EQ(Tandem::Util::GetChildControl<Platform::Text>(win->gameObject(), row + "/Value")
                      ->GetText(),
                  figures[i].second);
    }
    // Positions 6 and 8 are part of what is tested: inserting or moving a statistic means updating
    // these indices and the count of 10.
    EXPECT_EQ(figures[6].first, "Summons");
    EXPECT_EQ(figures[6].second, "2") << "the first hero and the one summoned";
    EXPECT_EQ(figures[8].first, "Coins spent");
    EXPECT_NE(figures[8].second, "0");
}

TEST_F(ComfortsGameTest, WelcomeBackTellsTheTimeAwayTheCapAndWhatWasCredited) {
    Boot();
    Platform::Application::Get().SetFocus(false);
    // Only the wall clock moves, by an hour, while no frames run. The time away is therefore
    // measured from the wall clock across the loss and return of focus.
    Platform::WallClock::Advance(3600);
    Platform::Application::Get().SetFocus(true);
    // Losing focus also paused the game, so the player has to resume before the welcome window is
    // expected.
    Click(Tandem::PauseWindow::Instance()->btnResume.Get());
    RunFor(1.5f);
    ASSERT_TRUE(IsOpen<Tandem::OfflineWindow>());
    Tandem::OfflineWindow* win = Tandem::OfflineWindow::Instance();
    auto text = [win](const char* path) {
        return Tandem::Util::GetChildControl<Platform::Text>(win->gameObject(), path)->GetText();
    };
    // Level 1 earns 1.1 coins a second; an hour away counts as 5 minutes, 10% paid at once.
    const double offer = Tandem::FactoryMgr::Instance().IncomeBasePerSec() * 300;
    EXPECT_NEAR(offer, 330, 1e-4);
    const std::string credited = Tandem::Util::ShortStr(
        offer * Tandem::DataMgr::Instance()->OfflineRewardDefaultMulti, false);
    const std::string video = Tandem::Util::ShortStr(offer * 2, false);
    EXPECT_EQ(text("Root/BG/Desc"), "You were away 1 hour.\nIncome of at most 5 minutes counts.");
    EXPECT_EQ(text("Root/BG/txtCredited"), "Already credited: " + credited + " coins");
    EXPECT_EQ(text("Root/BG/txtVideo"), "The video doubles it to " + video + " coins");
    // The whole line must occur exactly once, so a window that opened or reported twice for one
    // return would fail.
    EXPECT_EQ(log->Count("OfflineWindow away 3600s, counted 300s (income of at most 5 minutes), "
                         "credited " +
                         credited + ", offer " + Tandem::Util::ShortStr(offer, false) +
                         ", video doubles to " + video),
              1);
}

// The save indicator over a real save file.
class SaveIndicatorTest : public ComfortsGameTest {
protected:
    Tandem::SaveIndicatorWindow* Indicator() {
        Tandem::SaveIndicatorWindow* win = Tandem::SaveIndicatorWindow::Instance();
        // An ASSERT cannot be used in a function that returns a value, so this records the failure
        // and the callers stop on a null result themselves.
        EXPECT_TRUE(win && win->hasOpen);
        return win;
    }
};

TEST_F(SaveIndicatorTest, TheIconBlinksOnAWriteAndAFailureStaysUntilAWriteSucceeds) {
    TempDir dir;
    UseSaveFile(dir.Path());
    Boot();
    Tandem::SaveIndicatorWindow* win = Indicator();
    ASSERT_NE(win, nullptr);
    RunFor(1.5f);  // the start's writes have blinked by
    Platform::Prefs::SetInt("probe", 1);
    ASSERT_TRUE(Platform::Prefs::Save());
    EXPECT_TRUE(win->IconShown());
    EXPECT_FALSE(win->FailureShown());
    mStore->SetWriteFault(true);  // a full disk
    // Outlasts the blink of the good write. Without this wait the icon could still be showing from
    // before, and the check that a failed write does not blink would mean nothing.
    RunFor(Tandem::SaveIndicatorWindow::kBlinkSeconds + 0.1f);
    Platform::Prefs::SetInt("probe", 2);
    EXPECT_FALSE(Platform::Prefs::Save());
    EXPECT_TRUE(win->FailureShown());
    EXPECT_EQ(win->FailureText(), Tandem::SaveIndicatorWindow::kFailText);
    EXPECT_FALSE(win->IconShown()) << "a failed write does not blink as saved";
    RunFor(2.f);
    EXPECT_FALSE(Platform::Prefs::Save()) << "a retry fails the same way";
    EXPECT_TRUE(win->FailureShown()) << "the message stays";
    mStore->SetWriteFault(false);
    // Nothing new is set before this save. The value 2 that failed twice must still be waiting,
    // and the last check confirms that it has now been written out.
    EXPECT_TRUE(Platform::Prefs::Save());
    EXPECT_FALSE(win->FailureShown());
    EXPECT_TRUE(win->IconShown());
    EXPECT_FALSE(mStore->HasPendingWrites());
}

TEST_F(SaveIndicatorTest, AReadOnlySaveFolderShowsTheFailure) {
    // Permission bits do not hold root back, so under root the write would succeed and no failure
    // would appear.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the fault test covers it";
    TempDir dir;
    UseSaveFile(dir.Path());
    Boot();
    Tandem::SaveIndicatorWindow* win = Indicator();
    ASSERT_NE(win, nullptr);
    // The file's mode forbids opening it for writing, and the folder's mode forbids creating or
    // replacing files beside it.
    ASSERT_EQ(chmod((dir.Path() + "/save.db").c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    Platform::Prefs::SetInt("probe", 3);
    Platform::Prefs::Save();
    // The result is kept and the permissions are restored before it is checked, so the temporary
    // folder can be removed whatever the outcome.
    const bool failed = win->FailureShown();
    chmod(dir.Path().c_str(), 0755);
    chmod((dir.Path() + "/save.db").c_str(), 0644);
    EXPECT_TRUE(failed);
    // With the folder writable again, a save without a new value is enough to clear the message.
    Platform::Prefs::Save();
    EXPECT_FALSE(win->FailureShown());
}

}  // namespace
}  // namespace PylonTest
