#pragma once

#include "core/CountDown.h"
#include "meta/tips/TipInfo.h"

namespace Tandem {

class RefTipGuide;
class TipGuide;

// A guide tip. Once shown it rests for its row's "Time" seconds (counted on scaled frame time
// while it is not drawable) before it may be drawn again.
class TipGuideInfo : public TipInfo {
public:
    TipGuideInfo(TipGuide* owner, const RefTipGuide* row);
    TipGuideInfo(const TipGuideInfo&) = delete;
    TipGuideInfo& operator=(const TipGuideInfo&) = delete;

    // Not drawable; the rest starts from 0.
    void Use() override;
    // Frees its place in the guide part's count; drawable again only after the rest.
    void Recycle() override;
    // Counts the rest while not drawable.
    void LogicUpdate() override;
    Platform::Sprite TipSprite() const override;

    // Whether the row's feature is one that is ever offered (Achievement and later).
    bool CheckCanUse() const;

    TipGuide* tipGuide;              // the owning part; outlives the tip
    const RefTipGuide* refTipGuide;  // the table row; never null once built
    CountDown mCanUseCD;             // the rest; its action makes the tip drawable
};

}  // namespace Tandem
