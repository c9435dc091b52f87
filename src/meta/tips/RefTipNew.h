#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Sprite.h"
#include "tables/RefRow.h"

namespace Tandem {

// One row of the news table (refdata/tipnew, key "Index"): a headline and its text.
class RefTipNew : public RefRow<RefTipNew> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RefCells& _value, int _line) override;

    // The row of `index`, or null after the error "error RefTipNew key:<index>".
    static const RefTipNew* GetRef(int32_t index);

    // The icon, loaded from "RefTextures/" + IconStr on every read.
    Platform::Sprite Icon() const;

    int32_t Index = 0;    // the key
    std::string Title;    // headline of the news window
    std::string IconStr;  // picture name under "RefTextures/"
    std::string Desc;     // the news text
};

}  // namespace Tandem
