// An import file from anywhere: parsing must never crash or hang; a document it accepts holds
// only values that pass every check, and exports and imports again to the same values.
// Seeded from exported saves (fuzz/seeds/save_import/).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tandem::SaveTransfer::Parsed parsed = Tandem::SaveTransfer::Parse(text, "0.1.0");
    if (!parsed.mOk) {
        if (!parsed.mItems.empty() || parsed.mRefused.empty()) __builtin_trap();
        return 0;
    }
    for (const Platform::StoreItem& item : parsed.mItems) {
        if (!Tandem::SaveTransfer::CheckItem(item).empty()) __builtin_trap();
    }
    const std::string again = Tandem::SaveTransfer::Export(parsed.mItems, "0.1.0", "now");
    Tandem::SaveTransfer::Parsed reread = Tandem::SaveTransfer::Parse(again, "0.1.0");
    if (!reread.mOk || reread.mItems.size() != parsed.mItems.size()) __builtin_trap();
    for (size_t i = 0; i < parsed.mItems.size(); ++i) {
        const Platform::StoreItem& a = parsed.mItems[i];
        const Platform::StoreItem& b = reread.mItems[i];
        if (a.mKey != b.mKey || a.mKind != b.mKind || a.mInt != b.mInt || a.mString != b.mString ||
            !(a.mFloat == b.mFloat)) {
            __builtin_trap();
        }
    }
    return 0;
}
