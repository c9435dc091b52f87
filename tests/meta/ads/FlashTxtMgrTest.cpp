/*
 * Checks how long a flash text stays up and what listeners are told about it. The fixture records
 * the show and hide events in order, while Play moves the clock and ticks the manager directly.
 * Tests compare that record with the manager's current kind and its time shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "meta/ads/FlashTxtMgr.h"
#include "platform/Time.h"
#include "support/HeadlessFixture.h"

namespace PylonTest {
namespace {

using Tandem::FlashTxtMgr;
using Tandem::FlashTxtType;
using Flashes = std::vector<std::pair<FlashTxtType, bool>>;

// A quarter is exact in binary floating point, so the summed times land exactly on the durations
// tested.
constexpr float kDt = 0.25f;

class FlashTxtMgrTest : public HeadlessFixture {
protected:
    // The listener is added before any flash is started, so heard holds the complete history of a
    // test.
    void SetUp() override {
        HeadlessFixture::SetUp();
        mgr = &FlashTxtMgr::Create();
        mListening = Tandem::EventManager::Subscribe<Tandem::LGFlashTxt>(
            [this](const Tandem::LGFlashTxt& e) {
                heard.emplace_back(e.mFlashTxtType, e.mIsShow);
            });
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kDt) {
            Platform::Time::BeginFrame(kDt);
            mgr->LogicUpdate();
        }
    }

    FlashTxtMgr* mgr = nullptr;
    Flashes heard;
    Platform::Subscription mListening;  // the flashes recorded in heard
};

// After five frames (1.25 s) the text is still up, and the sixth reaches 1.5 s and hides it.
TEST_F(FlashTxtMgrTest, AFlashShowsForItsDurationThenHides) {
    mgr->FlashTxt(FlashTxtType::SpeedUp, 1.5f);
    EXPECT_EQ(heard, (Flashes{{FlashTxtType::SpeedUp, true}}));
    Play(1.25f);
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::SpeedUp);
    EXPECT_FLOAT_EQ(mgr->mPassTime, 1.25f);
    Play(kDt);
    EXPECT_EQ(heard, (Flashes{{FlashTxtType::SpeedUp, true}, {FlashTxtType::SpeedUp, false}}));
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::None);
    EXPECT_FLOAT_EQ(mgr->mPassTime, 0.f);
    Play(5.f);
    EXPECT_EQ(heard.size(), 2u) << "nothing more once hidden";
}

// The second call sets a new kind and duration but not a new start. With 2 s already shown, a 3 s
// flash has one second left: it is up at 2.75 s and gone at 3 s.
TEST_F(FlashTxtMgrTest, ANewFlashReplacesTheKindButKeepsTheTimeShown) {
    mgr->FlashTxt(FlashTxtType::SpeedUp, 5.f);
    Play(2.f);
    mgr->FlashTxt(FlashTxtType::Intertitial, 3.f);
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::Intertitial);
    EXPECT_FLOAT_EQ(mgr->mPassTime, 2.f);
    Play(0.75f);
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::Intertitial);
    Play(kDt);  // 3 s in all, counted from the first flash
    // The replaced kind gets no hide event, so a listener has to treat a new show as the end of
    // the old one.
    EXPECT_EQ(heard, (Flashes{{FlashTxtType::SpeedUp, true},
                              {FlashTxtType::Intertitial, true},
                              {FlashTxtType::Intertitial, false}}));
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::None);
}

// Hiding a kind that is not on screen sends no event and leaves the running time alone.
TEST_F(FlashTxtMgrTest, HideOfAKindEndsOnlyThatKind) {
    mgr->FlashTxt(FlashTxtType::Intertitial, 3.f);
    Play(1.f);
    mgr->Hide(FlashTxtType::SpeedUp);
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::Intertitial);
    EXPECT_FLOAT_EQ(mgr->mPassTime, 1.f);
    EXPECT_EQ(heard.size(), 1u);

    mgr->Hide(FlashTxtType::Intertitial);
    EXPECT_EQ(heard.back(), std::make_pair(FlashTxtType::Intertitial, false));
    EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::None);
    EXPECT_FLOAT_EQ(mgr->mPassTime, 0.f);

    // Hide() ends whatever is shown.
    mgr->FlashTxt(FlashTxtType::SpeedUp, 3.f);
    mgr->Hide();
    EXPECT_EQ(heard.back(), std::make_pair(FlashTxtType::SpeedUp, false));
}

// Zero, negative and NaN durations still produce a show followed by a hide one frame later. NaN is
// the tricky one: comparisons such as greater or less with it are false, so a plain test for
// having reached the duration would never end the flash.
TEST_F(FlashTxtMgrTest, ABadDurationEndsAtTheNextFrame) {
    for (float duration : {0.f, -2.f, std::nanf("")}) {
        SCOPED_TRACE(duration);
        // The loop reuses one manager and one record, so each duration starts from an empty list.
        heard.clear();
        mgr->FlashTxt(FlashTxtType::SpeedUp, duration);
        Play(kDt);
        EXPECT_EQ(heard, (Flashes{{FlashTxtType::SpeedUp, true}, {FlashTxtType::SpeedUp, false}}));
        EXPECT_EQ(mgr->mFlashTxtType, FlashTxtType::None);
    }
}

}  // namespace
}  // namespace PylonTest
