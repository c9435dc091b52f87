#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "support/UiFixture.h"
#include "ui/base/LeftTimeBtn.h"
#include "ui/hud/LeftBuffView.h"
#include "ui/hud/TopBuffView.h"

namespace PylonTest {
namespace {

// The three views that show a time left: the timed button and the two buff views.
class LeftTimeViewsTest : public UiFixture {
protected:
    Platform::Text* MakeText(Platform::GameObject* parent) {
        return Platform::UiFactory::CreateText("TxtLeftTime", &parent->transform(), "");
    }
};

TEST_F(LeftTimeViewsTest, TheTimedButtonHidesAtZeroAndShowsTheTimeOtherwise) {
    Platform::GameObject* go = Platform::UiFactory::CreateRect("LeftTime", nullptr);
    auto* btn = go->AddComponent<Tandem::LeftTimeBtn>();
    btn->txtLeftTime = MakeText(go);
    btn->SetLeftTime(0);
    EXPECT_FALSE(go->ActiveSelf());
    btn->SetLeftTime(309);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(btn->txtLeftTime->GetText(), "05:09");
    btn->SetLeftTime(0.4f);  // a fraction left is still something left
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(LeftTimeViewsTest, BuffViewsShowTheTimeAndTheShareLeft) {
    Platform::GameObject* go = Platform::UiFactory::CreateRect("Buff", nullptr);
    auto* left = go->AddComponent<Tandem::LeftBuffView>();
    left->txtLeftTime = MakeText(go);
    left->RefreshView(7509);
    EXPECT_EQ(left->txtLeftTime->GetText(), "2:05:09");

    auto* top = go->AddComponent<Tandem::TopBuffView>();
    top->txtLeftTime = left->txtLeftTime;
    top->imgProgress = Platform::UiFactory::CreateImage("Bar", &go->transform());
    top->imgProgress->SetFillMethod(Platform::FillMethod::Horizontal);
    top->RefreshView(15, 60);
    EXPECT_FLOAT_EQ(top->imgProgress->FillAmount(), 0.25f);
    EXPECT_EQ(top->txtLeftTime->GetText(), "00:15");
    top->RefreshView(15, 0);  // no length known: an empty bar, not a division by zero
    EXPECT_FLOAT_EQ(top->imgProgress->FillAmount(), 0.f);
}

}  // namespace
}  // namespace PylonTest
