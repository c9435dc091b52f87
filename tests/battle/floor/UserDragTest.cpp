#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/floor/UserDrag.h"
#include "battle/roster/HeroInfo.h"
#include "battle/units/AnimationPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/InputEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/FightWorld.h"

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Pylon::AgentState;
using Pylon::Hero;

// The drag through the real camera, the real pick ray against the arena's slot colliders and
// the real roster: the pointer is placed where the camera shows a slot.
class UserDragTest : public PylonTest::FightWorld {
protected:
    // Press, move halfway, move onto `to`, release there: one frame each.
    void DragTo(Vector2 from, Vector2 to) {
        drag->Step(from, true, true, false);
        Frames(1);
        drag->Step((from + to) * 0.5f, false, true, false);
        Frames(1);
        drag->Step(to, false, true, false);
        Frames(1);
        drag->Step(to, false, false, true);
        Frames(1);
    }
    int HeroPos(int id) const { return roster->HeroOfID(id)->mHeroPos(); }
    bool Owns(int id) const { return roster->HeroOfID(id) != nullptr; }
    bool Tapped() const { return data->mTouchAcc == data->Touch_MaxAcc; }
    // A unit stands idle at the centre of `slot`, as its child.
    void ExpectOnSlot(const Hero* hero, int slot) const {
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->transform().Parent(), &Slot(slot)->transform());
        EXPECT_EQ(hero->transform().LocalPosition(), Vector3::Zero());
        EXPECT_EQ(hero->CurrentState(), AgentState::None);
    }
};

// Every outcome of a drop: the log line, the roster after it, and the dragged unit's place.
TEST_F(UserDragTest, DropsMergeMoveOrPutTheHeroBack) {
    enum class Onto { Slot, OpenGround, PickLayerBox, SlotOfAGoneUnit };
    struct Case {
        const char* name;
        std::vector<SeedHero> heroes;  // hero 1 is dragged from its slot
        Onto onto;
        int toSlot;
        const char* verdict;
        int posAfter;  // hero 1's slot after the drop; -1 when merged away
    };
    const Case cases[] = {
        {"merge of equals", {{1, 2, 3}, {2, 2, 1}}, Onto::Slot, 1, "MergeInBag Success", -1},
        {"move to an empty slot", {{1, 2, 3}}, Onto::Slot, 7, "MergeInBag Success", 7},
        {"different levels",
         {{1, 2, 3}, {2, 3, 1}},
         Onto::Slot,
         1,
         "MergeInBag Fail_InvalidCondition",
         3},
        {"at the level cap", {{1, 120, 3}, {2, 120, 1}}, Onto::Slot, 1, "MergeInBag Fail_MAX", 3},
        {"on its own slot", {{1, 2, 3}}, Onto::Slot, 3, "MergeInBag Fail", 3},
        {"over open ground", {{1, 2, 3}}, Onto::OpenGround, 0, "put pos has no obj", 3},
        {"a pick-layer object that is no slot",
         {{1, 2, 3}},
         Onto::PickLayerBox,
         0,
         "put pos has no ItemCollider",
         3},
        // A slot whose hero's unit is gone (it died in a won fight) still belongs to that hero.
        {"a slot still held by a hero without a unit",
         {{1, 2, 3}, {2, 4, 1}},
         Onto::SlotOfAGoneUnit,
         1,
         "MergeInBag Fail_Existed",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        log->Clear();
        Start(2, c.heroes);
        ASSERT_NE(floor(), nullptr);
        Hero* unit = HeroUnit(1);
        ASSERT_NE(unit, nullptr);
        Vector2 to;
        switch (c.onto) {
            case Onto::Slot:
                to = SlotOnScreen(c.toSlot);
                break;
            case Onto::OpenGround:
                to = OnScreen({0, 0, 0.5f});
                break;
            case Onto::PickLayerBox: {
                auto* go = Platform::GameObject::Create("Signpost");
                go->transform().SetPosition({0, 0, 0.5f});
                go->SetLayer(Pylon::ItemCollider::kPickLayer);
                go->AddComponent<Platform::BoxCollider>()->SetSize({1, 1, 1});
                to = OnScreen({0, 0, 0.5f});
                break;
            }
            case Onto::SlotOfAGoneUnit:
                HeroUnit(2)->ClearData();
                to = SlotOnScreen(c.toSlot);
                break;
        }
        DragTo(SlotOnScreen(3), to);

        EXPECT_TRUE(log->Contains("Drag click Slot_03"));
        EXPECT_TRUE(log->Contains("drag item 1"));
        EXPECT_TRUE(log->Contains("put item 1"));
        EXPECT_TRUE(Logged(c.verdict));
        EXPECT_FALSE(Tapped());  // a press that picks a hero up is no tap
        EXPECT_FALSE(drag->mDragItem);
        if (c.posAfter < 0) {
            EXPECT_FALSE(Owns(1));
            EXPECT_FALSE(Owns(2));
            ASSERT_EQ(roster->mHeros().size(), 1u);
            const Pylon::HeroInfo& merged = *roster->mHeros().front();
            EXPECT_EQ(merged.mLevel(), 3);
            EXPECT_EQ(merged.mHeroPos(), c.toSlot);
            ExpectOnSlot(HeroUnit(merged.mHeroID), c.toSlot);
        } else {
            EXPECT_EQ(HeroPos(1), c.posAfter);
            ExpectOnSlot(HeroUnit(1), c.posAfter);
            // A put-back unit is the very unit picked up; a moved one was rebuilt.
            if (c.posAfter == 3) {
                EXPECT_EQ(HeroUnit(1), unit);
            }
            if (c.heroes.size() > 1) {
                EXPECT_EQ(HeroPos(2), c.heroes[1].slot);
            }
        }
    }
}

// While held, the hero follows the pointer on the main drag plane (y = 5), or on the second
// plane (z = -5) where the main plane's point lies beyond it.
TEST_F(UserDragTest, TheDraggedHeroFollowsThePointerOnTheDragPlanes) {
    Start(2, {{1, 2, 3}});
    Hero* hero = HeroUnit(1);
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second plane on" : "main plane only");
        drag->mEnableSecond = second;
        drag->Step(SlotOnScreen(3), true, true, false);
        ASSERT_EQ(drag->mDragItem.Get(), hero);
        // Slot 3 lies in the front row, slot 13 in the back one: on the main plane the pointer
        // over slot 3 meets z > -5, over slot 13 z < -5.
        for (int over : {3, 13}) {
            SCOPED_TRACE(over);
            Vector2 pointer = SlotOnScreen(over);
            drag->Step(pointer, false, true, false);
            Vector3 p = hero->transform().Position();
            const bool onSecond = second && over == 3;
            if (onSecond) {
                EXPECT_NEAR(p.z, -5.f, 1e-3f);
            } else {
                EXPECT_NEAR(p.y, 5.f, 1e-3f);
                EXPECT_LT(p.z, over == 3 ? 0.f : -5.f);
            }
            EXPECT_EQ(drag->mHistPos, p);
            Vector2 shown = OnScreen(p);
            EXPECT_NEAR(shown.x, pointer.x, 0.5f);
            EXPECT_NEAR(shown.y, pointer.y, 0.5f);
        }
        drag->Step(SlotOnScreen(3), false, false, true);  // back onto its own slot
        ExpectOnSlot(HeroUnit(1), 3);
    }
}

// A fighting hero is not idle: a press on its slot picks nothing up and is a tap. So is a press
// on an empty slot.
TEST_F(UserDragTest, APressThatPicksNoHeroUpIsATap) {
    Start(2, {{1, 2, 3}});
    drag->Step(SlotOnScreen(7), true, true, false);
    EXPECT_TRUE(log->Contains("Drag click Slot_07"));
    EXPECT_FALSE(drag->mDragItem);
    EXPECT_TRUE(Tapped());
    drag->Step(SlotOnScreen(7), false, false, true);
    EXPECT_FALSE(log->Contains("put item"));

    data->mTouchAcc = data->Touch_MinAcc;
    data->ChangeStatus(Tandem::GameSubStatus::Running);
    Frames(3);
    ASSERT_EQ(HeroUnit(1)->CurrentState(), AgentState::Fight);
    drag->Step(SlotOnScreen(3), true, true, false);
    EXPECT_TRUE(log->Contains("Drag click Slot_03"));
    EXPECT_FALSE(drag->mDragItem);
    EXPECT_FALSE(log->Contains("drag item"));
    EXPECT_TRUE(Tapped());
}

// The script's `tap` on an idle hero: press and release in one frame. The hero is picked up and
// put straight back; that is no tap.
TEST_F(UserDragTest, APressAndReleaseInOneFrameOnAnIdleHeroIsADragPutBack) {
    Start(2, {{1, 2, 3}});
    drag->Step(SlotOnScreen(3), true, false, true);
    EXPECT_TRUE(log->Contains("drag item 1"));
    EXPECT_TRUE(Logged("MergeInBag Fail"));
    EXPECT_FALSE(Tapped());
    ExpectOnSlot(HeroUnit(1), 3);
}

TEST_F(UserDragTest, SlotsHoldingHeroesWobbleWhileAHeroIsDragged) {
    Start(2, {{1, 2, 3}, {2, 3, 1}});
    drag->Step(SlotOnScreen(3), true, true, false);
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_EQ(Slot(slot)->mAnimation->IsPlaying(), slot == 1 || slot == 3) << slot;
    }
    Frames(10);
    drag->Step(OnScreen({0, 0, 0.5f}), false, false, true);
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_FALSE(Slot(slot)->mAnimation->IsPlaying()) << slot;
        EXPECT_EQ(Slot(slot)->mAnimation->ClipTime(), 0.f) << slot;
    }
}

// The floor is rebuilt under a held hero (a new ready status): its unit went back to the pool
// and now stands for another hero. The release must not move that other hero.
TEST_F(UserDragTest, AHeldUnitThatLeftPlayIsLetGo) {
    Start(2, {{1, 2, 3}, {2, 2, 1}});
    Hero* held = HeroUnit(1);
    drag->Step(SlotOnScreen(3), true, true, false);
    ASSERT_EQ(drag->mDragItem.Get(), held);
    data->ChangeStatus(Tandem::GameSubStatus::Ready);
    ASSERT_EQ(HeroUnit(2), held) << "the pool hands the held unit to the other hero";
    drag->Step(SlotOnScreen(7), false, true, false);
    drag->Step(SlotOnScreen(7), false, false, true);
    EXPECT_FALSE(drag->mDragItem);
    EXPECT_FALSE(log->Contains("put item"));
    EXPECT_EQ(HeroPos(1), 3);
    EXPECT_EQ(HeroPos(2), 1);
    ExpectOnSlot(HeroUnit(1), 3);
    ExpectOnSlot(HeroUnit(2), 1);
}

}  // namespace

namespace {

// A screen-covering panel over the floor whose one button hides it, as a window's OK closes
// its window; pointer events reach the game through the real input hook.
class UserDragUnderPanelTest : public UserDragTest {
protected:
    Platform::Subscriptions mListening;  // what the fixture listens to
    void SetUp() override {
        UserDragTest::SetUp();
        Platform::Input::InstallHook([this] { return std::exchange(pending, {}); });
        Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Panel", 0);
        panel = &canvas->gameObject();
        Platform::Button* ok = Platform::UiFactory::CreateButton("OK", &canvas->transform());
        ok->GetComponent<Platform::RectTransform>()->Stretch();
        mListening += ok->OnClick().AddListener([this] { panel->SetActive(false); });
    }
    void Feed(Platform::InputEventType type, Vector2 at) {
        Platform::InputEvent e;
        e.mType = type;
        e.mPosition = at;
        pending.push_back(e);
    }

    std::vector<Platform::InputEvent> pending;  // fed in the next frame's input phase
    Platform::GameObject* panel = nullptr;
};

// A click (press and release in one frame, as the script's `click` makes it) on the panel's
// button above an idle hero: the button takes the press and hides the panel before the drag
// looks at the pointer. The drag must not start from that press, nor count it as a tap.
TEST_F(UserDragUnderPanelTest, APressThatClosedAPanelDoesNotPickUpTheHeroUnderIt) {
    Start(2, {{1, 2, 3}});
    const Vector2 at = SlotOnScreen(3);
    Feed(Platform::InputEventType::PointerDown, at);
    Feed(Platform::InputEventType::PointerUp, at);
    Frames(1);
    ASSERT_FALSE(panel->ActiveSelf()) << "the button took the click";
    EXPECT_FALSE(log->Contains("drag item"));
    EXPECT_FALSE(log->Contains("put item"));
    EXPECT_FALSE(Tapped());
    ExpectOnSlot(HeroUnit(1), 3);

    // With the panel gone the next press is the floor's again.
    Feed(Platform::InputEventType::PointerDown, at);
    Frames(1);
    EXPECT_TRUE(log->Contains("drag item 1"));
    EXPECT_EQ(drag->mDragItem.Get(), HeroUnit(1));
}

// The same press held down: the panel closes on the press's release only, so the press itself
// lands on the panel and nothing is picked up while it is held.
TEST_F(UserDragUnderPanelTest, APressHeldOnThePanelPicksNothingUp) {
    Start(2, {{1, 2, 3}});
    const Vector2 at = SlotOnScreen(3);
    Feed(Platform::InputEventType::PointerDown, at);
    Frames(1);
    Feed(Platform::InputEventType::PointerUp, at);
    Frames(1);
    ASSERT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(log->Contains("drag item"));
    EXPECT_FALSE(Tapped());
}

}  // namespace
