#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"
#include "tables/RefBase.h"
#include "tables/RefRow.h"

namespace Tandem {

// The feature a guide row points to (column "TipGuideType" of refdata/tipguide). Only values
// from Achievement on are ever offered.
enum class TipGuideType : int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7,
};

// The names the guide table writes.
inline constexpr EnumName<TipGuideType> kTipGuideTypeNames[] = {
    {"Upgrade", TipGuideType::Upgrade},
    {"Research", TipGuideType::Research},
    {"Achievement", TipGuideType::Achievement},
    {"Mission", TipGuideType::Mission},
    {"Farm", TipGuideType::Farm},
    {"Shop", TipGuideType::Shop},
    {"GoldItem", TipGuideType::GoldItem},
    {"Spin", TipGuideType::Spin},
};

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
