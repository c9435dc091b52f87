/*
 * Follows flying earn texts from the moment they leave the pool until they return to it. SetData
 * gives a text its amount and an owner; about two seconds of game time later, or at an early
 * ClearData, the text is deactivated, goes back to the pool and tells its owner once. The later
 * tests put the battle floor in the owner's place, where earnProxyList holds the texts still in
 * flight. Because the pool hands the same objects out again, much of the checking is about one
 * life not disturbing the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/floor/Floor.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "support/EarnTextFixture.h"
#include "ui/hud/FxEarnProxy.h"
#include "ui/hud/Txt3DModule.h"

namespace PylonTest {
namespace {

using Tandem::FxEarnProxy;

constexpr const char* kIdleKey = "CoinFlyTxt(Clone)";

class FxEarnProxyTest : public EarnTextFixture {
protected:
    // Gives null when the pool hands out no object or when the object has no FxEarnProxy.
    FxEarnProxy* Take(Platform::Vector3 at = {1, 0, 2}) {
        Platform::GameObject* go = TakeText("CoinFlyTxt", at);
        return go ? go->GetComponent<FxEarnProxy>() : nullptr;
    }
    static std::string Shown(const FxEarnProxy& text) { return text.txtEarn->GetText(); }
};

TEST_F(FxEarnProxyTest, ShowsTheShortAmountRisesAndGoesBackAfterTwoSeconds) {
    struct Case {
        double gain;
        bool showDecimal;
        const char* text;
    };
    // Without decimals 0.5 is shown as a whole 1, while with them 2.5 keeps its fraction. Large
    // amounts are scaled to a suffix: 12345 / 1e3 gives 12.3K, and 1e16 is 10 units of 1e15,
    // written "aa".
    const Case cases[] = {
        {7, false, "+7"},    {0.5, false, "+1"},      {12345, false, "+12.3K"},
        {2.5, true, "+2.5"}, {1.5e9, false, "+1.5B"}, {1e16, false, "+10aa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Data()->mShowDecimal = c.showDecimal;
        // A new owner per case starts with an empty list, so the counts below belong to this case
        // alone. It outlives the text's flight, which ends before the loop body does.
        RecordingOwner owner;
        FxEarnProxy* text = Take();
        ASSERT_NE(text, nullptr);
        const float startY = text->transform().Position().y;
        text->SetData(c.gain, &owner);
        EXPECT_EQ(Shown(*text), c.text);
        EXPECT_TRUE(text->IsShowing());

        RunFor(1.f);
        EXPECT_TRUE(text->gameObject().ActiveSelf());
        EXPECT_GT(text->transform().Position().y, startY + 0.3f) << "it rises";
        EXPECT_TRUE(owner.hidden.empty());

        // 1 + 1.05 = 2.05 seconds, just past the end of the two-second life.
        RunFor(1.05f);
        EXPECT_FALSE(text->gameObject().ActiveSelf());
        EXPECT_FALSE(text->IsShowing());
        // Still one idle object in later cases, because Take reuses it. A text created anew for
        // the second case would make this 2.
        EXPECT_EQ(Pool().IdleCount(kIdleKey), 1);
        EXPECT_EQ(owner.hidden, std::vector<Tandem::IFlyTxtChild*>{text});
        RunFor(3.f);
        EXPECT_EQ(owner.hidden.size(), 1u);
    }
}

TEST_F(FxEarnProxyTest, FreezesWhileTheGameIsPaused) {
    RecordingOwner owner;
    FxEarnProxy* text = Take();
    text->SetData(3, &owner);
    Platform::Time::SetTimeScale(0);
    // Five seconds of frames would outlast the life more than twice over, but at time scale 0 no
    // game time passes. The full two seconds are still ahead when the scale returns to 1.
    RunFor(5.f);
    EXPECT_TRUE(text->IsShowing());
    Platform::Time::SetTimeScale(1);
    RunFor(2.05f);
    EXPECT_FALSE(text->IsShowing());
    EXPECT_EQ(owner.hidden.size(), 1u);
}

TEST_F(FxEarnProxyTest, ClearedEarlyItIsReturnedOnceAndItsOldLifeLeavesTheNextOneAlone) {
    RecordingOwner first;
    FxEarnProxy* text = Take();
    text->SetData(10, &first);
    RunFor(1.f);
    text->ClearData();
    EXPECT_FALSE(text->IsLifeRunning());
    EXPECT_FALSE(text->gameObject().ActiveSelf());
    EXPECT_EQ(first.hidden.size(), 1u);
    text->ClearData();  // a second clear does nothing
    EXPECT_EQ(first.hidden.size(), 1u);
    EXPECT_EQ(Pool().IdleCount(kIdleKey), 1);

    // The pool hands the same object out again; the first life's end must not cut it short.
    RecordingOwner second;
    FxEarnProxy* again = Take();
    ASSERT_EQ(again, text);
    again->SetData(20, &second);
    // The first life was cleared at 1 s, so its original end would fall 1 s into this one. At 1.5
    // s that moment is past and the text must still be showing; 0.55 s more brings the second life
    // to 2.05 s and its own end.
    RunFor(1.5f);
    EXPECT_TRUE(again->IsShowing());
    EXPECT_TRUE(second.hidden.empty());
    RunFor(0.55f);
    EXPECT_FALSE(again->IsShowing());
    EXPECT_EQ(second.hidden.size(), 1u);
    EXPECT_EQ(first.hidden.size(), 1u);
}

TEST_F(FxEarnProxyTest, AnOwnerThatWentAwayIsNotTold) {
    int calls = 0;
    auto* owner = Platform::GameObject::Create("Owner")->AddComponent<OwnerComponent>();
    owner->calls = &calls;
    FxEarnProxy* text = Take();
    text->SetData(5, owner);
    // The owner goes while the text is in flight. The text must still finish and return to the
    // pool, without calling the owner it was given.
    Platform::Object::Destroy(&owner->gameObject());
    RunFor(2.1f);
    EXPECT_FALSE(text->IsShowing());
    EXPECT_EQ(Pool().IdleCount(kIdleKey), 1);
    EXPECT_EQ(calls, 0);
}

// The battle floor's coin texts, both kinds: each reports back once, also when the floor is
// cleared while they fly and the pool hands the same objects to the next floor.
TEST_F(FxEarnProxyTest, FloorTextsReportOnceAlsoWhenTheFloorIsClearedWhileTheyFly) {
    for (bool use3D : {false, true}) {
        SCOPED_TRACE(use3D ? "3D" : "flat");
        Data()->mUse3DFlyTxt = use3D;
        auto* floorA = Platform::GameObject::Create("FloorA")->AddComponent<Pylon::Floor>();
        auto* floorB = Platform::GameObject::Create("FloorB")->AddComponent<Pylon::Floor>();
        floorA->ShowEarn({0, 0, 0}, 15);
        floorA->ShowEarn({1, 0, 0}, 25);
        ASSERT_EQ(floorA->earnProxyList.size(), 2u);
        // A copy, because ClearData empties the floor's own list and these pointers are needed
        // afterwards to recognise the reused texts.
        std::vector<Tandem::IFlyTxtChild*> firstTexts = floorA->earnProxyList;

        RunFor(1.f);
        floorA->ClearData();
        EXPECT_TRUE(floorA->earnProxyList.empty());
        floorB->ShowEarn({0, 0, 0}, 35);
        floorB->ShowEarn({1, 0, 0}, 45);
        ASSERT_EQ(floorB->earnProxyList.size(), 2u);
        for (Tandem::IFlyTxtChild* text : floorB->earnProxyList) {
            EXPECT_NE(std::find(firstTexts.begin(), firstTexts.end(), text), firstTexts.end())
                << "the pool reuses the cleared texts";
        }

        // The first texts would have ended by now, at 1 + 1.5 = 2.5 s, while floor B's are only
        // 1.5 s old. A leftover end from a first life would remove entries from B's list; the next
        // 0.6 s takes B's texts to 2.1 s and their real end.
        RunFor(1.5f);  // past the end of the first lives
        EXPECT_EQ(floorB->earnProxyList.size(), 2u);
        RunFor(0.6f);
        EXPECT_TRUE(floorB->earnProxyList.empty());
        floorB->ClearData();
    }
}

TEST_F(FxEarnProxyTest, WithFlyTextsOffTheFloorShowsNone) {
    Data()->mIsShowFlyTxt = false;
    auto* floor = Platform::GameObject::Create("Floor")->AddComponent<Pylon::Floor>();
    floor->ShowEarn({0, 0, 0}, 15);
    EXPECT_TRUE(floor->earnProxyList.empty());
    // The scene is searched as well as the list, so a text that was created but not recorded by
    // the floor would also be noticed.
    EXPECT_TRUE(Platform::Scene::Active().FindObjectsOfType<FxEarnProxy>(true).empty());
}

}  // namespace
}  // namespace PylonTest
