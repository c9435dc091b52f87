/*
 * Follows one pooled coin through its life: a burst to a random point on a circle around the
 * start, then a flight to the target, then the return to the pool. The tests read the current move
 * from the coin's tweener and step game time past each stage, so their waits depend on the
 * durations the coin chooses. Distances are given in world units but positions are in pixels,
 * hence the factor 96 in the sums.
 */
#include <gtest/gtest.h>

#include "content/ui/FxFlyTemplate.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "presentation/FxCoinProxy.h"
#include "presentation/ObjectPool.h"
#include "support/GameUiFixture.h"

namespace PylonTest {
namespace {

using Platform::Vector3;
using Tandem::FxCoinProxy;

// One flying coin from the pool on a screen canvas (one canvas unit per pixel at the
// reference size, so a world unit is 96 pixels).
class FxCoinProxyTest : public GameUiFixture {
protected:
    // The pool must be initialised before an object is taken from it. The coin is parented to the
    // canvas before Spawn, because its unit scale of 96 is measured on that canvas. Each test then
    // starts with a coin that has its sprite but has not been spawned.
    void SetUp() override {
        GameUiFixture::SetUp();
        Tandem::ObjectPool::Instance().Init();
        Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 3);
        Platform::GameObject* go =
            Tandem::ObjectPool::Instance().Get("Particle", "FxFly", nullptr, true);
        go->transform().SetParent(&canvas->transform(), true);
        mCoin = go->AddComponent<FxCoinProxy>();
        mCoin->SetData(Platform::Sprite::FromPath("RefTextures/Coin"));
    }

    FxCoinProxy* mCoin = nullptr;
    static constexpr Vector3 kStart{270, 300, 0};
    // The difference is 780 - 300 = 480 pixels, and 480 / 96 = 5 units.
    static constexpr Vector3 kTarget{270, 780, 0};  // 5 units above the start
};

TEST_F(FxCoinProxyTest, SetDataShowsTheSpriteAndWaits) {
    EXPECT_EQ(mCoin->imgCoin->GetSprite(), Platform::Sprite::FromPath("RefTextures/Coin"));
    EXPECT_FALSE(mCoin->canCollect);
    EXPECT_TRUE(mCoin->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(mCoin->UnitScale(), 96.f);
}

// A burst of 0.75 units is 72 pixels and takes 0.75 x 0.5 = 0.375 s, so 0.4 s is enough to reach
// the flight. The flight covers 5 units a second from wherever the burst ended. That point lies
// 408 to 552 pixels from the target, which gives 0.85 to 1.15 s.
TEST_F(FxCoinProxyTest, BurstsAroundTheStartThenFliesToTheTargetAndGoesBackToThePool) {
    mCoin->Spawn(kStart, kTarget, 0.75f, 1.f);
    EXPECT_EQ(mCoin->transform().Position(), kStart);
    EXPECT_NEAR(Vector3::Distance(mCoin->flyPos, kStart), 0.75f * 96.f, 1e-2f) << "on the circle";
    EXPECT_FLOAT_EQ(mCoin->flyPos.z, kStart.z);
    EXPECT_NEAR(mCoin->tweener.Duration(), 0.375f, 1e-4f) << "0.5 s per unit of burst";
    RunFor(0.4f);
    EXPECT_FALSE(mCoin->canCollect) << "collected as soon as the burst ended";
    // The flight time is read while the coin is still flying, since the burst point is random and
    // the wait must fit this particular coin.
    const float flight = mCoin->tweener.Duration();
    EXPECT_NEAR(flight, Vector3::Distance(mCoin->flyPos, kTarget) / 96.f / 5.f, 1e-3f);
    RunFor(flight + 0.05f);
    EXPECT_FALSE(mCoin->gameObject().ActiveSelf());
    EXPECT_EQ(mCoin->transform().Parent(), Tandem::ObjectPool::Instance().PoolTrans());
    EXPECT_EQ(Tandem::ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1);
    EXPECT_NEAR(Vector3::Distance(mCoin->transform().Position(), kTarget), 0.f, 1e-2f);
}

TEST_F(FxCoinProxyTest, ATouchDuringTheBurstStillLetsTheBurstFinish) {
    mCoin->Spawn(kStart, kTarget, 0.75f, 1.f);
    RunFor(0.1f);
    // The touch comes at 0.1 s and the first check at 0.3 s, still inside the 0.375 s burst. The
    // last check at 0.45 s falls in the flight, whose duration is at least 0.85 s and so cannot be
    // mistaken for the burst's.
    mCoin->Collect();  // what the pointer entering the coin does
    RunFor(0.2f);
    EXPECT_NEAR(mCoin->tweener.Duration(), 0.375f, 1e-4f) << "still the burst";
    EXPECT_GT(Vector3::Distance(mCoin->transform().Position(), kStart), 1.f) << "on its way out";
    RunFor(0.15f);
    EXPECT_GT(mCoin->tweener.Duration(), 0.5f) << "then the flight";
}

TEST_F(FxCoinProxyTest, BothMovesStopWithTheGame) {
    mCoin->Spawn(kStart, kTarget, 0.75f, 2.f);
    EXPECT_EQ(mCoin->transform().LocalScale(), Vector3(2, 2, 2));
    // With the time scale at 0, two seconds pass without moving the coin off its start. After the
    // scale is restored, two seconds cover the longest full path, 0.375 + 1.15 = 1.525 s.
    Platform::Time::SetTimeScale(0);
    RunFor(2.f);
    EXPECT_EQ(mCoin->transform().Position(), kStart);
    Platform::Time::SetTimeScale(1);
    RunFor(2.f);
    EXPECT_FALSE(mCoin->gameObject().ActiveSelf());
}

TEST_F(FxCoinProxyTest, TheBurstPointsCoverTheCircle) {
    // Whole-degree angles from the one generator: over many spawns the points go all round.
    int quadrants[4] = {};
    // The burst point is already set when Spawn returns, so no frame has to run, and the same coin
    // can be spawned again while still moving.
    for (int i = 0; i < 64; ++i) {
        mCoin->Spawn(kStart, kTarget, 0.75f, 1.f);
        Vector3 d = mCoin->flyPos - kStart;
        // The sign of x adds 0 or 1 and the sign of y adds 0 or 2, giving an index from 0 to 3. A
        // point to the right and below, for example, counts in slot 0 + 2 = 2.
        ++quadrants[(d.x >= 0 ? 0 : 1) + (d.y >= 0 ? 0 : 2)];
    }
    for (int q : quadrants) EXPECT_GT(q, 0);
}

}  // namespace
}  // namespace PylonTest
