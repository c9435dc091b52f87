/*
 * Checks that the income line's text fits its rectangle in the coin counter, by layout rectangles
 * and font measurement rather than by reading pixels. The fixture opens a hidden GL window for its
 * renderer and creates the managers before the test opens the coin window. The test first places
 * the line between the amount and the counter's edges, then fits and measures each text at three
 * scales.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/IncomeLine.h"
#include "meta/ads/NoAdMgr.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/ObjectPool.h"
#include "support/GameUiFixture.h"
#include "ui/hud/CoinWindow.h"
#include "window/GlTestContext.h"

namespace PylonTest {
namespace {

using Tandem::IncomeLine;

// The income line's longest texts, drawn with the real font: they stay on their line inside
// the coin counter, at every text size the player can choose, and clear of the amount above.
class IncomeLineFitTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        ASSERT_TRUE(mGl.Open()) << mGl.mError;
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        Tandem::CoinMgr::Create();
        Tandem::ObjectPool::Instance().Init();
    }
    void TearDown() override {
        Platform::Text::SetGlobalScale(1.f);
        GameUiFixture::TearDown();
    }

    GlTestContext mGl;
};

TEST_F(IncomeLineFitTest, TheLongestIncomeTextsFitTheCoinCounter) {
    Mgr().OpenWindow<Tandem::CoinWindow>();
    Tandem::CoinWindow* hud = Tandem::CoinWindow::Instance();
    ASSERT_NE(hud, nullptr);
    Platform::Text* line = hud->mTxtIncome.Get();
    ASSERT_NE(line, nullptr);
    // The local rectangle gives the room for fitting and measuring; the world rectangles below put
    // line, amount and counter into one coordinate space so their edges can be compared.
    const Platform::Rect rect = line->GetRectTransform()->LocalRect();
    const Platform::Transform* amountT = hud->transform().Find("Coin/TxtCoin");
    ASSERT_NE(amountT, nullptr);
    const Platform::Rect amount =
        amountT->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
    const Platform::Rect lineRect = line->GetRectTransform()->WorldRect();
    // The origin is bottom-left, so y + height is the line's top edge and amount.y the amount's
    // bottom edge; half a unit of overlap is tolerated.
    EXPECT_LE(lineRect.y + lineRect.height, amount.y + 0.5f) << "the line stays under the amount";
    const Platform::Transform* pillT = hud->transform().Find("Coin");
    const Platform::Rect pill =
        pillT->gameObject().GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_GE(lineRect.x, pill.x);
    EXPECT_LE(lineRect.x + lineRect.width, pill.x + pill.width);
    EXPECT_GE(lineRect.y, pill.y);

    // Level 600 with every income upgrade (+200 %), and the short forms beyond a thousand.
    for (const std::string& text :
         {IncomeLine::Text({542.4, 2.0}, false), IncomeLine::Text({542.4, 2.0}, true),
          IncomeLine::Text({999.9, 2.0}, false), IncomeLine::Text({888888, 2.0}, false),
          IncomeLine::Text({1.23e45, 2.0}, false)}) {
        // The scale raises only the wanted size, while the minimum stays at the base size. With a
        // base of 20, scale 1.5 asks for 30 with a floor of 20; at scale 1 both are 20, which
        // leaves no room to shrink.
        for (float scale : {1.f, 1.25f, 1.5f}) {
            SCOPED_TRACE(text + " at " + std::to_string(scale));
            Platform::TextDraw draw;
            draw.mText = text;
            draw.mRect = rect;
            draw.mFont = line->Font();
            draw.mSize = line->FontSize() * scale;
            draw.mMinSize = line->FontSize();
            const int fitted = mGl.mRenderer.FitTextSize(draw);
            // Measures at the size the fit returned, so a text still too wide at that size fails
            // the width check.
            const Platform::Vector2 size =
                mGl.mRenderer.MeasureText(text, static_cast<float>(fitted), draw.mFont);
            EXPECT_LE(size.x, rect.width);
            EXPECT_LE(size.y, rect.height + 2);
        }
    }
}

}  // namespace
}  // namespace PylonTest
