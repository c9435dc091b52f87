/*
 * Takes a panel through its first frame, a hide and a show, and checks the flag, the object's
 * active state and the hooks that run. The panel under test writes its hook calls to mCalls, so
 * their order can be compared as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "support/UiFixture.h"
#include "ui/base/BaseSceneUI.h"

namespace PylonTest {
namespace {

class Panel : public Tandem::BaseSceneUI {
public:
    std::vector<std::string> mCalls;

protected:
    void OnStart() override { mCalls.push_back("OnStart"); }
    void OnShow() override { mCalls.push_back("OnShow"); }
    void OnHide() override { mCalls.push_back("OnHide"); }
};

class BaseSceneUITest : public UiFixture {};

TEST_F(BaseSceneUITest, AShownPanelStartsShown) {
    auto* panel = Platform::GameObject::Create("Panel")->AddComponent<Panel>();
    Frames(1);
    EXPECT_TRUE(panel->mIsShow);
    // OnShow comes before OnStart, so it cannot count on anything OnStart prepares.
    EXPECT_EQ(panel->mCalls, (std::vector<std::string>{"OnShow", "OnStart"}));
    panel->Hide();
    EXPECT_FALSE(panel->mIsShow);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    panel->Show();
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    // Showing again adds OnShow but no second OnStart.
    EXPECT_EQ(panel->mCalls, (std::vector<std::string>{"OnShow", "OnStart", "OnHide", "OnShow"}));
    EXPECT_FALSE(log->Contains("Show Again"));
}

TEST_F(BaseSceneUITest, ShowingAShownPanelWarnsAndShowsAgain) {
    auto* panel = Platform::GameObject::Create("Shop")->AddComponent<Panel>();
    Frames(1);
    panel->Show();
    EXPECT_EQ(log->Count("BaseSceneUI Shop Show Again", Platform::LogLevel::Warning), 1);
    EXPECT_EQ(panel->mCalls.back(), "OnShow");
}

}  // namespace
}  // namespace PylonTest
