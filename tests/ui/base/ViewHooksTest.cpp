#include <gtest/gtest.h>

#include "meta/ads/MockAdsUI.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "support/UiFixture.h"

namespace PylonTest {
namespace {

using ViewHooksTest = UiFixture;

// The window manager installs the interface's hooks: the mock ad panel of the logic layer
// covers every window from the top canvas of the 2D root.
TEST_F(ViewHooksTest, TheMockAdPanelGoesOnTheTopCanvas) {
    Tandem::MockAdsUI* ui = Tandem::MockAdsUI::Create(nullptr);
    ASSERT_NE(ui->Container.Get(), nullptr);
    EXPECT_EQ(ui->Container.Get()->transform().Path(), "UIRoot/SystemCanvas/MockAdsPanel");
}

}  // namespace
}  // namespace PylonTest
