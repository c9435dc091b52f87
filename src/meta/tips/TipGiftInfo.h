#pragma once

#include "meta/tips/TipInfo.h"

namespace Tandem {

class RefTipGift;
class TipGift;

// A cash gift or a treasure chest. Gift tips stay drawable while on offer.
class TipGiftInfo : public TipInfo {
public:
    TipGiftInfo(TipGift* owner, const RefTipGift* row) : tipGift(owner), refTipGift(row) {}

    void Use() override {}
    // Frees its place in the gift part's count.
    void Recycle() override;
    Platform::Sprite TipSprite() const override;

    // The coin reward, drawn afresh on every call: the base income per second times a uniform
    // number of seconds between the data manager's FlyCashRewardMinSeconds and ...Max. A chest
    // gives all of it, any other gift a tenth (the gift window offers ten times that for a video);
    // the free-cash and gold-product upgrades add their shares to both.
    double GetRewardCount() const;

    TipGift* tipGift;              // the owning part; outlives the tip
    const RefTipGift* refTipGift;  // the table row; never null once built
};

}  // namespace Tandem
