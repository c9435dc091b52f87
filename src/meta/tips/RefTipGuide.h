#pragma once

#include <cstdint>
#include <string>

#include "meta/tips/TipGuideType.h"
#include "platform/ui/Sprite.h"
#include "tables/RefRow.h"

namespace Tandem {

// One row of the guide table (refdata/tipguide, key "Index"): a tip that points the player to
// a feature, and how long it rests after being shown.
class RefTipGuide : public RefRow<RefTipGuide> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefTipGuide key:<index>".
    static const RefTipGuide* GetRef(int32_t index);

    // The button icon, loaded from "RefTextures/" + IconStr on every read.
    Platform::Sprite Icon() const;
    // The guide window's picture, loaded from "RefTextures/" + TitleIconStr on every read.
    Platform::Sprite TitleIcon() const;

    int32_t Index = 0;                                   // the key
    TipGuideType mTipGuideType = TipGuideType::Upgrade;  // the feature ("TipGuideType")
    std::string IconStr;                                 // button picture under "RefTextures/"
    std::string Desc;                                    // text of the guide window
    float Time = 0;                                      // seconds before it may be drawn again
    std::string TitleIconStr;  // window picture: the optional column "TitleIconStr", else IconStr
};

}  // namespace Tandem
