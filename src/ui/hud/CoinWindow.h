#pragma once

#include "core/GameEvents.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Sprite.h"
#include "ui/base/BaseWindowWrapper.h"

namespace Platform {
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Tandem {

// The coin and diamond counters of the head-up display, and the coins that fly to them.
// Opened once by the game's start-up logic and never closed. While open it follows
// LGCoinOptChange and LGDiamondChange (redraw) and LGCoinFly (flying coins). Under the coins
// the income line (IncomeLine) follows the level rises, the upgrades bought and the
// auto-collect reward, which pays that income into the coins while it runs.
class CoinWindow : public BaseWindowWrapper<CoinWindow> {
public:
    static constexpr const char* kFlyPool = "Particle";  // pool of the flying coin
    static constexpr const char* kFlyName = "FxFly";
    static constexpr float kFlyRadius = 0.75f;  // burst radius around the start, world units
    static constexpr float kFlySize = 1.f;
    static constexpr Platform::Color kIncomeColor{0.75f, 0.80f, 0.90f, 1.f};  // a quiet line
    // Gold while the auto-collect reward pays the income into the coins.
    static constexpr Platform::Color kCollectingColor{1.f, 0.80f, 0.15f, 1.f};

    Platform::Handle<Platform::UiImage> mImgCoin;  // coin icon: target of flying coins
    Platform::Handle<Platform::Text> mTxtCoin;
    Platform::Handle<Platform::GameObject>
        mGoDiamond;  // the diamond counter, shown with diamonds on
    Platform::Handle<Platform::UiImage> mImgDiamond;
    Platform::Handle<Platform::Text> mTxtDiamond;
    Platform::Handle<Platform::Text> mTxtIncome;  // "Coin/TxtIncome", optional

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void Refresh();
    // The income line's text and colour from the income now.
    void RefreshIncome();
    // `count` coins from `start` to `end` (world positions) showing `sprite`; none for count <= 0.
    void ShowFlyEffect(Platform::Vector3 start, Platform::Vector3 end, int count,
                       const Platform::Sprite& sprite);

private:
    void OnCoinOptChange(const LGCoinOptChange&) { Refresh(); }
    void OnDiamondChange(const LGDiamondChange&) { Refresh(); }
    void OnFloorUnlock(const LGEventFloorUnlock&) { RefreshIncome(); }
    void OnCoinFly(const LGCoinFly& evt);
};

}  // namespace Tandem
