/*
 * Checks how a text made of 3D character models is laid out, shown and returned. Layout turns a
 * string into one slot per character, and SetData then puts a pooled model into each slot under
 * the text object. Both ends of a text's life are covered: running out by itself and being cleared
 * early. In each case the models and the text go back to the pool, and the owner hears of it once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "support/EarnTextFixture.h"
#include "ui/hud/Txt3DModule.h"

namespace PylonTest {
namespace {

using Tandem::Txt3DModule;

class Txt3DModuleTest : public EarnTextFixture {
protected:
    Txt3DModule* Take() {
        Platform::GameObject* go = TakeText("CoinFly3DTxt");
        return go ? go->GetComponentInChildren<Txt3DModule>() : nullptr;
    }
    // Copies the raw pointers out, because the text empties its own list when it hides and the
    // test still needs the models afterwards.
    static std::vector<Platform::GameObject*> Chars(const Txt3DModule& text) {
        std::vector<Platform::GameObject*> out;
        for (const auto& h : text.mDynamicTxtGOs) out.push_back(h.Get());
        return out;
    }
};

TEST_F(Txt3DModuleTest, LayoutPutsCharactersSideBySideByTheirWidths) {
    struct Case {
        const char* text;
        bool unitWidths;  // every character 1 wide
        std::vector<std::string> models;
        std::vector<float> xs;
    };
    const Case cases[] = {
        // n characters of width 1: the first at 0.5 - 1.5n, each next one 1 further right.
        {"+12.3K",
         true,
         {"+", "1", "2", "dot", "3", "K"},
         {-8.5f, -7.5f, -6.5f, -5.5f, -4.5f, -3.5f}},
        // The default widths: "+" 3 (other), "1" 2.75 (full), "." 1 (half), "5" 3.
        {"+1.5", false, {"+", "1", "dot", "5"}, {-4.5f, -1.625f, 0.25f, 2.25f}},
        // A space is 1 wide and has no model.
        {"1 2", false, {"1", "", "2"}, {-3.125f, -1.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Layout is static and reads the shared data, so each case sets the list anew; otherwise
        // the unit widths of the first case would leak into the second.
        Data()->mHalfStr = c.unitWidths ? std::vector<char>{'+', '1', '2', '.', '3', 'K'}
                                        : std::vector<char>{'.', 'i'};
        const auto slots = Txt3DModule::Layout(c.text);
        ASSERT_EQ(slots.size(), c.models.size());
        // The expected row starts at -1.5 per character whatever the widths are, and a slot's x is
        // the centre of its character. For "+1.5" the left edge is -6, so "+" sits at -6 + 1.5 =
        // -4.5 and "1" at -6 + 3 + 1.375 = -1.625.
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].mModel, c.models[i]) << i;
            EXPECT_FLOAT_EQ(slots[i].mLocalPos.x, c.xs[i]) << i;
            EXPECT_FLOAT_EQ(slots[i].mLocalPos.y, -1.5f);
            EXPECT_FLOAT_EQ(slots[i].mLocalPos.z, 0.f);
        }
    }
}

TEST_F(Txt3DModuleTest, ShowsOnePooledModelPerCharacterAndReturnsThemAll) {
    RecordingOwner owner;
    Txt3DModule* text = Take();
    ASSERT_NE(text, nullptr);
    text->SetData(12345, &owner);
    EXPECT_EQ(text->mText, "+12.3K");
    const auto slots = Txt3DModule::Layout(text->mText);
    const std::vector<Platform::GameObject*> chars = Chars(*text);
    ASSERT_EQ(chars.size(), 6u);
    const Platform::Quaternion turned = Platform::Quaternion::Euler(0, 180, 0);
    for (size_t i = 0; i < chars.size(); ++i) {
        ASSERT_NE(chars[i], nullptr);
        EXPECT_EQ(chars[i]->Name(), slots[i].mModel + "(Clone)");
        EXPECT_EQ(chars[i]->transform().Parent(), &text->transform());
        EXPECT_TRUE(chars[i]->ActiveInHierarchy());
        const Platform::Vector3 p = chars[i]->transform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, slots[i].mLocalPos.x);
        EXPECT_FLOAT_EQ(p.y, -1.5f);
        const Platform::Vector3 s = chars[i]->transform().LocalScale();
        EXPECT_EQ(s, Platform::Vector3(9, 9, 1));
        const Platform::Quaternion q = chars[i]->transform().LocalRotation();
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1 instead of the components.
        EXPECT_NEAR(std::abs(q.x * turned.x + q.y * turned.y + q.z * turned.z + q.w * turned.w),
                    1.f, 1e-5f);
    }

    // Long enough for the text to end by itself, without ClearData.
    RunFor(2.05f);
    EXPECT_FALSE(text->IsShowing());
    EXPECT_TRUE(text->mDynamicTxtGOs.empty());
    EXPECT_EQ(owner.hidden, std::vector<Tandem::IFlyTxtChild*>{text});
    EXPECT_EQ(Pool().IdleCount("CoinFly3DTxt(Clone)"), 1);
    for (const char* key :
         {"+(Clone)", "1(Clone)", "2(Clone)", "dot(Clone)", "3(Clone)", "K(Clone)"})
        EXPECT_EQ(Pool().IdleCount(key), 1) << key;
    for (Platform::GameObject* c : chars) EXPECT_FALSE(c->ActiveSelf());

    // The next text takes the same character models back from the pool.
    Txt3DModule* again = Take();
    ASSERT_EQ(again, text);
    again->SetData(21.3e3, &owner);  // "+21.3K": the same six models in another order
    const std::vector<Platform::GameObject*> reused = Chars(*again);
    // Compared as sets, since "1" and "2" have swapped places and only the identity of the models
    // matters.
    EXPECT_EQ(std::set<Platform::GameObject*>(reused.begin(), reused.end()),
              std::set<Platform::GameObject*>(chars.begin(), chars.end()));
}

TEST_F(Txt3DModuleTest, ClearedEarlyItStopsItsLifeAndReportsOnce) {
    RecordingOwner owner;
    Txt3DModule* text = Take();
    text->SetData(1.5, &owner);  // "+2"
    RunFor(0.5f);
    text->ClearData();
    EXPECT_FALSE(text->IsLifeRunning());
    EXPECT_TRUE(text->mDynamicTxtGOs.empty());
    EXPECT_EQ(Pool().IdleCount("2(Clone)"), 1);
    EXPECT_EQ(owner.hidden.size(), 1u);
    // Runs well past the normal end of the life: a timer still going would report a second time
    // here.
    RunFor(3.f);
    EXPECT_EQ(owner.hidden.size(), 1u);
    EXPECT_EQ(Pool().IdleCount("CoinFly3DTxt(Clone)"), 1);
}

}  // namespace
}  // namespace PylonTest
