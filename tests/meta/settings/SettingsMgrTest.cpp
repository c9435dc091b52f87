/*
 * Checks the player settings from change to announcement, storage and effect. A table of cases
 * pairs each setting with a change away from its default, a way to read it back and its store key,
 * and the main test runs that table through a real save file and a restart. The other tests cover
 * values that take effect at once, bad input, damaged stored values and the switch to fullscreen.
 * Notation, text scale, the screen switch and the store in use are static, so the fixture puts
 * them back after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/DataMgr.h"
#include "economy/Util.h"
#include "meta/settings/SettingsMgr.h"
#include "platform/KeyValueStore.h"
#include "platform/Prefs.h"
#include "platform/Screen.h"
#include "platform/ui/Text.h"
#include "support/HeadlessFixture.h"
#include "support/RunPylon.h"

namespace PylonTest {
namespace {

using Tandem::NumberNotation;
using Tandem::SettingsMgr;
using Setting = SettingsMgr::Setting;

// The settings manager over the data manager, in the in-memory store or a real save file.
class SettingsMgrTest : public HeadlessFixture {
protected:
    // The manager goes first, and then the static state its setters changed is reset, so the next
    // test starts from the defaults.
    void TearDown() override {
        SettingsMgr::DestroyInstance();
        Tandem::Util::SetNotation(NumberNotation::Short);
        Platform::Prefs::Use(nullptr);
        Platform::Screen::Reset();
        HeadlessFixture::TearDown();
    }

    // The data manager must be ready first, since the settings manager works on top of it. Stored
    // values are read during this call, so a test that plants some has to do so beforehand.
    static SettingsMgr& Boot() {
        Tandem::DataMgr::Instance()->Init();
        return SettingsMgr::Create();
    }
};

// Every setting changed away from its default, and how to read it back.
struct SettingCase {
    Setting mSetting;
    std::function<void(SettingsMgr&)> mChange;
    std::function<bool(const SettingsMgr&)> mChanged;
    // The store key that must exist once the setting has been changed.
    const char* mKey;
};

// Each change has to differ from the default, because the main test expects mChanged to be false
// before it and true after it. Volumes are compared with a small tolerance, as they are floats. A
// new setting needs a row here to be covered by the restart test.
std::vector<SettingCase> Cases() {
    return {
        {Setting::Sound, [](SettingsMgr& s) { s.SetSound(false); },
         [](const SettingsMgr& s) { return !s.SoundOn(); }, "Global_Sound"},
        {Setting::SoundVolume, [](SettingsMgr& s) { s.SetSoundVolume(0.3f); },
         [](const SettingsMgr& s) { return std::abs(s.SoundVolume() - 0.3f) < 1e-6f; },
         SettingsMgr::kKeySoundVolume},
        {Setting::Music, [](SettingsMgr& s) { s.SetMusic(false); },
         [](const SettingsMgr& s) { return !s.MusicOn(); }, SettingsMgr::kKeyMusic},
        {Setting::MusicVolume, [](SettingsMgr& s) { s.SetMusicVolume(0.4f); },
         [](const SettingsMgr& s) { return std::abs(s.MusicVolume() - 0.4f) < 1e-6f; },
         SettingsMgr::kKeyMusicVolume},
        {Setting::Vibration, [](SettingsMgr& s) { s.SetVibration(false); },
         [](const SettingsMgr& s) { return !s.VibrationOn(); }, "Global_Vibration"},
        {Setting::Notation, [](SettingsMgr& s) { s.SetNotation(NumberNotation::Engineering); },
         [](const SettingsMgr& s) { return s.Notation() == NumberNotation::Engineering; },
         SettingsMgr::kKeyNotation},
        {Setting::TextSize, [](SettingsMgr& s) { s.SetTextSize(150); },
         [](const SettingsMgr& s) { return s.TextSize() == 150; }, SettingsMgr::kKeyTextSize},
        {Setting::ReducedMotion, [](SettingsMgr& s) { s.SetReducedMotion(true); },
         [](const SettingsMgr& s) { return s.ReducedMotion(); }, SettingsMgr::kKeyReducedMotion},
        {Setting::Fullscreen, [](SettingsMgr& s) { s.SetFullscreen(true); },
         [](const SettingsMgr& s) { return s.Fullscreen(); }, SettingsMgr::kKeyFullscreen},
    };
}

// The first run changes and announces each setting; the second opens the same folder with a fresh
// manager and must find all of the changes.
TEST_F(SettingsMgrTest, EverySettingIsAnnouncedAndSurvivesARestartThroughTheSaveFile) {
    TempDir dir;
    {
        Platform::KeyValueStore store;
        ASSERT_TRUE(store.Open(dir.Path()).Ok());
        Platform::Prefs::Use(&store);
        SettingsMgr& s = Boot();
        std::vector<Setting> heard;
        // Must be kept in a variable for the whole run, as it holds the subscription.
        Platform::Subscription listening =
            s.OnChange.Add([&](Setting setting) { heard.push_back(setting); });
        for (const SettingCase& c : Cases()) {
            EXPECT_FALSE(c.mChanged(s)) << c.mKey << " starts at its default";
            c.mChange(s);
            EXPECT_TRUE(c.mChanged(s)) << c.mKey;
            EXPECT_TRUE(Platform::Prefs::HasKey(c.mKey)) << c.mKey;
            // Guards the next line, since back() on an empty vector is undefined.
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.back(), c.mSetting) << c.mKey;
        }
        // One announcement per change, with none sent twice.
        EXPECT_EQ(heard.size(), Cases().size());
        // The store is detached before it is closed, so nothing can reach it through Prefs
        // afterwards.
        Platform::Prefs::Use(nullptr);
        store.Close();
    }
    // A new run: a fresh scene and managers, reading the same file.
    SettingsMgr::DestroyInstance();
    Platform::Scene::Active().Clear();
    // The static display state and the notation still hold the first run's values. Without
    // resetting them the checks on notation and text scale below could pass with nothing loaded.
    ResetDisplaySettings();
    Tandem::Util::SetNotation(NumberNotation::Short);
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    Platform::Prefs::Use(&store);
    SettingsMgr& s = Boot();
    for (const SettingCase& c : Cases()) EXPECT_TRUE(c.mChanged(s)) << c.mKey << " after restart";
    // Loading applies what the manager owns at once.
    EXPECT_EQ(Tandem::Util::Notation(), NumberNotation::Engineering);
    EXPECT_FLOAT_EQ(Platform::Text::GlobalScale(), 1.5f);
    // The store is a local variable and is gone before TearDown runs, so Prefs must let go of it
    // here.
    Platform::Prefs::Use(nullptr);
}

TEST_F(SettingsMgrTest, NotationAndTextSizeApplyAtOnce) {
    SettingsMgr& s = Boot();
    s.SetNotation(NumberNotation::Scientific);
    // The same number in two notations, 1.23e4 and then 12.3K, shows that the formatter follows
    // the setting without a restart.
    EXPECT_EQ(Tandem::Util::ShortStr(12345.0, false), "1.23e4");
    s.SetNotation(NumberNotation::Short);
    EXPECT_EQ(Tandem::Util::ShortStr(12345.0, false), "12.3K");
    // The sizes go round in a circle: from the default 100 to 125, then 150, then back to 100.
    // NextTextSize only names the next step, and SetTextSize applies it.
    for (int32_t size : {125, 150, 100}) {
        EXPECT_EQ(s.NextTextSize(), size);
        s.SetTextSize(s.NextTextSize());
        EXPECT_FLOAT_EQ(Platform::Text::GlobalScale(), static_cast<float>(size) / 100.f);
    }
}

// An unknown text size, an unknown notation and a NaN volume are dropped without an announcement.
// A finite volume out of range is accepted and clamped instead: 7 becomes 1 and -2 becomes 0.
TEST_F(SettingsMgrTest, RefusedValuesChangeNothing) {
    SettingsMgr& s = Boot();
    int heard = 0;
    Platform::Subscription listening = s.OnChange.Add([&](Setting) { ++heard; });
    s.SetTextSize(130);
    s.SetNotation(static_cast<NumberNotation>(9));
    s.SetSoundVolume(std::nanf(""));
    // Checked before the clamped volumes below, which are not refusals.
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(s.TextSize(), 100);
    EXPECT_EQ(s.Notation(), NumberNotation::Short);
    EXPECT_FLOAT_EQ(s.SoundVolume(), 1.f);
    s.SetMusicVolume(7.f);  // clamped, not refused
    EXPECT_FLOAT_EQ(s.MusicVolume(), 1.f);
    s.SetSoundVolume(-2.f);
    EXPECT_FLOAT_EQ(s.SoundVolume(), 0.f);
}

TEST_F(SettingsMgrTest, DamagedStoredValuesAreReportedAndReadAsTheDefaults) {
    // The bad values are written before Boot, because the manager reads the store when it is
    // created.
    Platform::Prefs::SetInt(SettingsMgr::kKeyTextSize, 333);
    Platform::Prefs::SetInt(SettingsMgr::kKeyNotation, -4);
    Platform::Prefs::SetFloat(SettingsMgr::kKeySoundVolume, 12.f);
    Platform::Prefs::SetFloat(SettingsMgr::kKeyMusicVolume, std::nanf(""));
    SettingsMgr& s = Boot();
    EXPECT_EQ(s.TextSize(), 100);
    EXPECT_EQ(s.Notation(), NumberNotation::Short);
    EXPECT_FLOAT_EQ(s.SoundVolume(), 1.f);
    EXPECT_FLOAT_EQ(s.MusicVolume(), SettingsMgr::kDefaultMusicVolume);
    // The NaN is refused by the store's own check of every number (one error naming the key);
    // the three values out of their range by the settings.
    EXPECT_EQ(log->Count("SettingsMgr: stored", Platform::LogLevel::Warning), 3);
    EXPECT_EQ(log->Count(
                  std::string("of key ") + SettingsMgr::kKeyMusicVolume + " is not a finite number",
                  Platform::LogLevel::Error),
              1);
    // The default is also written back, so the same damage is not met again at the next start.
    EXPECT_EQ(Platform::Prefs::GetInt(SettingsMgr::kKeyTextSize), 100) << "repaired in the store";
}

TEST_F(SettingsMgrTest, TheWindowModeReachesTheWindowWhereOneCanSwitch) {
    std::vector<bool> asked;
    // Installed before Boot, so a switch requested during start would be recorded. Returning true
    // tells the caller that the switch took place.
    Platform::Screen::SetFullscreenSwitch([&](bool on) {
        asked.push_back(on);
        return true;
    });
    SettingsMgr& s = Boot();
    EXPECT_TRUE(asked.empty()) << "windowed by default: nothing to switch at start";
    s.SetFullscreen(true);
    s.SetFullscreen(false);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    s.SetFullscreen(true);
    SettingsMgr::Create();  // a new run starts in the stored mode
    // The first three entries come from the setters, and the fourth from the new manager applying
    // the stored mode.
    EXPECT_EQ(asked, (std::vector<bool>{true, false, true, true}));
}

// The static query has to work before the manager exists and after it is destroyed, and it answers
// false both times, even though the setting was on just before.
TEST_F(SettingsMgrTest, ReducedMotionIsOffWithoutAManager) {
    EXPECT_FALSE(SettingsMgr::ReducedMotionOn());
    Boot().SetReducedMotion(true);
    EXPECT_TRUE(SettingsMgr::ReducedMotionOn());
    SettingsMgr::DestroyInstance();
    EXPECT_FALSE(SettingsMgr::ReducedMotionOn());
}

}  // namespace
}  // namespace PylonTest
