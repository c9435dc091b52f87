/*
 * Checks how SafeAdapt moves a top panel down on tall screens of older Android systems. Two plain
 * tests feed its static helpers, the API level parser and the width-over-height classifier, from
 * tables. The fixture tests then add the component to a real panel and read back position, level
 * and log. The component acts as it wakes, so the system description and the screen size must be
 * set before it is added. The description source is static state shared between tests, which is
 * why the fixture's teardown resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/GameUiFixture.h"
#include "ui/base/SafeAdapt.h"
#include "ui/hud/CoinWindow.h"

namespace PylonTest {
namespace {

using Tandem::SafeAdapt;

// Taking a fixed three characters is what splits these cases. "API-27 (" gives "27 ", which trims
// to 27, while "API-34" at the very end has two characters left and gives kUnknown.
TEST(SafeAdaptParse, TheLevelIsTheThreeCharactersAfterTheFirstDash) {
    struct Case {
        const char* description;
        int level;
    };
    // The "5.15.0-100-generic" and "iOS 16.1-100" rows do have a clean "100" after their first
    // dash, yet must give kUnknown. The three characters alone therefore do not decide; the text
    // has to name Android as well.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1.171019.011/4448085)", 27},
        {"Android OS 9 / API-28 (PPR1.180610.011/G960FXXU2CRLI)", 28},
        {"Android OS 5.0 / API-21 (LRX21O)", 21},
        {"Android OS 14 / API-34 (UP1A.231005.007)", 34},
        {"Android OS 14 / API-34", SafeAdapt::kUnknown},  // "34" and nothing after
        {"Android OS 12 / API-100x", 100},
        {"Android OS 7 / API-24-beta (NRD90M)", SafeAdapt::kUnknown},  // "24-"
        {"Android OS 7 / API-24 (NRD90M-X)", 24},                      // only the first dash counts
        {"Android OS / API- 25 (X)", 25},               // white space around the number
        {"Android OS 8 / API-2", SafeAdapt::kUnknown},  // fewer than 3 characters
        {"Android OS 8 / API-", SafeAdapt::kUnknown},
        {"Android OS 8 / API-abc", SafeAdapt::kUnknown},
        {"Android OS 8 / API-2x7", SafeAdapt::kUnknown},
        {"Android OS 8 / API--27", SafeAdapt::kUnknown},
        {"Android OS 8 / API 27", SafeAdapt::kUnknown},  // no dash at all
        {"Linux 6.1.0-13-amd64", SafeAdapt::kUnknown},   // a desktop's kernel release
        {"Linux 5.15.0-100-generic", SafeAdapt::kUnknown},
        {"iOS 16.1-100", SafeAdapt::kUnknown},
        {"", SafeAdapt::kUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(SafeAdapt::ParseSdkVersion(c.description), c.level);
    }
}

// Both limits belong to the narrower class: 0.7 is still Phone while 0.71 is Ipad, and 0.5 is
// already PhoneX while 0.51 is Phone. For example, 1080 x 1920 gives 0.5625 and so Phone.
TEST(SafeAdaptParse, DeviceFromTheWidthOverHeightRatio) {
    struct Case {
        float ratio;
        SafeAdapt::Device device;
    };
    const Case cases[] = {
        {0.75f, SafeAdapt::Device::Ipad},     {0.71f, SafeAdapt::Device::Ipad},
        {0.7f, SafeAdapt::Device::Phone},     {0.5625f, SafeAdapt::Device::Phone},
        {0.51f, SafeAdapt::Device::Phone},    {0.5f, SafeAdapt::Device::PhoneX},
        {0.4615f, SafeAdapt::Device::PhoneX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(SafeAdapt::DeviceOfRatio(c.ratio), c.device);
    }
}

class SafeAdaptTest : public GameUiFixture {
protected:
    void TearDown() override {
        // An empty function drops the test's lambda. One test's lambda refers to a local counter
        // that is gone by now, so it must not stay installed for a later reader.
        SafeAdapt::SetOsDescription({});
        GameUiFixture::TearDown();
    }
    // A panel anchored at the top with the component added (it works on wake).
    Platform::RectTransform* Panel(const std::string& os, int width, int height) {
        // The text is captured by copy because the stored function outlives this call, while the
        // argument may be a temporary built from a C string.
        SafeAdapt::SetOsDescription([os] { return os; });
        Platform::Screen::SetSize(width, height);
        Platform::GameObject* go = Platform::UiFactory::CreateRect("Top", nullptr);
        auto* rect = go->GetComponent<Platform::RectTransform>();
        // A start other than zero shows that the shift is added to the panel's own offset: -10 -
        // 88 = -98. Setting it after AddComponent would overwrite the shift.
        rect->SetAnchoredPosition({0, -10});
        adapt = go->AddComponent<SafeAdapt>();
        return rect;
    }
    SafeAdapt* adapt = nullptr;
};

// Three conditions must meet: a known level, a level of 27 or less, and a PhoneX ratio. 1080 /
// 2280 and 720 / 1520 are both about 0.47, so they qualify; 0.5625 and 0.75 do not. The shift is
// 88 for both tall sizes, so it does not scale with the resolution.
TEST_F(SafeAdaptTest, OnlyTallScreensOfOldAndroidsMoveThePanelDown) {
    struct Case {
        const char* name;
        const char* os;
        int width, height;
        float y;  // anchored y after waking (from -10)
    };
    const Case cases[] = {
        {"old Android, tall screen", "Android OS 8.1.0 / API-27 (OPM1)", 1080, 2280, -98},
        {"older Android, tall screen", "Android OS 6.0 / API-23 (MRA58K)", 720, 1520, -98},
        {"old Android, common phone", "Android OS 8.1.0 / API-27 (OPM1)", 1080, 1920, -10},
        {"old Android, tablet", "Android OS 8.1.0 / API-27 (OPM1)", 1536, 2048, -10},
        {"new Android, tall screen", "Android OS 9 / API-28 (PPR1)", 1080, 2280, -10},
        {"no level, tall screen", "Linux 6.1.0-13-amd64", 1080, 2280, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::RectTransform* rect = Panel(c.os, c.width, c.height);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.y);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0);
    }
}

TEST_F(SafeAdaptTest, TheLevelIsReadOnceAndAnUnknownOneIsReportedOnce) {
    int reads = 0;
    SafeAdapt::SetOsDescription([&reads] {
        ++reads;
        return std::string("Android OS / API-?? (unknown)");
    });
    Platform::Screen::SetSize(1080, 2280);
    auto* first = Platform::UiFactory::CreateRect("A", nullptr)->AddComponent<SafeAdapt>();
    EXPECT_EQ(first->_sdkVersion, SafeAdapt::kUnknown);
    EXPECT_EQ(reads, 1);
    auto* second = Platform::UiFactory::CreateRect("B", nullptr)->AddComponent<SafeAdapt>();
    EXPECT_EQ(second->_sdkVersion, SafeAdapt::kUnknown);
    // Counted after both panels have woken, so a warning for each panel would give 2.
    EXPECT_EQ(log->Count("SafeAdapt: no Android API level in \"Android OS / API-?? (unknown)\""),
              1);
    EXPECT_EQ(log->Count("RectTransfrom is null!"), 0);
}

// A desktop system has no status bar to clear: the panel stays put without a word.
TEST_F(SafeAdaptTest, ADesktopSystemIsNoAndroidAndSaysNothing) {
    SafeAdapt::SetOsDescription([] { return std::string("Linux 6.1.0-13-amd64"); });
    // Tall enough to be shifted on an old Android, so the system text alone keeps the panel in
    // place.
    Platform::Screen::SetSize(1080, 2280);
    auto* panel = Platform::UiFactory::CreateRect("A", nullptr)->AddComponent<SafeAdapt>();
    EXPECT_EQ(panel->_sdkVersion, SafeAdapt::kUnknown);
    EXPECT_EQ(panel->GetComponent<Platform::RectTransform>()->AnchoredPosition(),
              (Platform::Vector2{0, 0}));
    EXPECT_EQ(log->Count("SafeAdapt"), 0) << "no warning on a desktop";
}

TEST_F(SafeAdaptTest, APanelWithoutRectangleLayoutIsReported) {
    SafeAdapt::SetOsDescription([] { return std::string("Android OS 8.1.0 / API-27 (OPM1)"); });
    Platform::Screen::SetSize(1080, 2280);
    // Create gives the object no RectTransform, unlike UiFactory::CreateRect. The level is still
    // read as 27, but with nothing to shift the component logs the message and leaves the plain
    // transform at zero.
    Platform::GameObject* plain = Platform::GameObject::Create("Plain");
    auto* adaptPlain = plain->AddComponent<SafeAdapt>();
    EXPECT_EQ(adaptPlain->_sdkVersion, 27);
    EXPECT_TRUE(log->Contains("RectTransfrom is null!"));
    EXPECT_EQ(plain->transform().LocalPosition(), Platform::Vector3::Zero());
}

}  // namespace
}  // namespace PylonTest

namespace PylonTest {
namespace {

// The top HUD carries it: on an old Android's tall screen the counters come down by 88.
TEST_F(SafeAdaptTest, TheCoinWindowIsShiftedOnOldTallAndroids) {
    // Both settings come before the first Instance() call, because the component on the window
    // takes them in as it wakes. The window starts at y 0, so the result is -88.
    SafeAdapt::SetOsDescription([] { return std::string("Android OS 8.1.0 / API-27 (OPM1)"); });
    Platform::Screen::SetSize(1080, 2280);
    Tandem::CoinWindow* win = Tandem::CoinWindow::Instance();
    ASSERT_NE(win, nullptr);
    auto* adaptOnWin = win->GetComponent<SafeAdapt>();
    ASSERT_NE(adaptOnWin, nullptr);
    EXPECT_EQ(adaptOnWin->_sdkVersion, 27);
    EXPECT_EQ(adaptOnWin->device, SafeAdapt::Device::PhoneX);
    EXPECT_FLOAT_EQ(win->GetComponent<Platform::RectTransform>()->AnchoredPosition().y, -88.f);
}

}  // namespace
}  // namespace PylonTest
