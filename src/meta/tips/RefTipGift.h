#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"
#include "tables/RefBase.h"
#include "tables/RefRow.h"

namespace Tandem {

// The kind of a gift row (column "TipGiftType" of refdata/tipgift).
enum class TipGiftType : int32_t {
    None = 0,
    Cash = 1,         // cash gift: a few seconds of income, ten times that for a video
    GoldProduct = 2,  // treasure chest: a minute or more of income
};

// The names the gift table writes.
inline constexpr EnumName<TipGiftType> kTipGiftTypeNames[] = {
    {"None", TipGiftType::None},
    {"Cash", TipGiftType::Cash},
    {"GoldProduct", TipGiftType::GoldProduct},
};

// One row of the gift table (refdata/tipgift, key "Index"): a cash gift or a treasure chest.
class RefTipGift : public RefRow<RefTipGift> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefTipGift key:<index>".
    static const RefTipGift* GetRef(int32_t index);

    // The icon, loaded from "RefTextures/" + IconStr on every read.
    Platform::Sprite Icon() const;

    int32_t Index = 0;                             // the key
    TipGiftType mTipGiftType = TipGiftType::None;  // cash gift or chest ("TipGiftType")
    std::string IconStr;                           // picture name under "RefTextures/"
    std::string Desc;                              // text of the gift window
};

}  // namespace Tandem
