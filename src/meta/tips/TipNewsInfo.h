#pragma once

#include "meta/tips/TipInfo.h"

namespace Tandem {

class RefTipNew;
class TipNews;

// A news tip: drawn at most once per run (recycling does not make it drawable again).
class TipNewsInfo : public TipInfo {
public:
    TipNewsInfo(TipNews* owner, const RefTipNew* row) : tipNews(owner), refTipNews(row) {}

    // Frees its place in the news part's count; stays undrawable.
    void Recycle() override;
    Platform::Sprite TipSprite() const override;

    TipNews* tipNews;             // the owning part; outlives the tip
    const RefTipNew* refTipNews;  // the table row; never null once built
};

}  // namespace Tandem
