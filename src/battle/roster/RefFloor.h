#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/roster/RefLoop.h"
#include "tables/RefRow.h"

namespace Pylon {

// The arena of one main level ("Refdata/Floor", key "FloorLevel").
class RefFloor : public Tandem::RefRow<RefFloor> {
public:
    static constexpr std::string_view kTablePath = "Refdata/Floor";  // under the project folder

    std::string GetFirstKeyName() const override { return "FloorLevel"; }
    void LoadByLine(const Tandem::RefCells& _value, int _line) override;

    static RefPtr<RefFloor> GetRef(int32_t id);
    static int32_t Loop2RealID(int32_t id);

    int32_t FloorLevel = 0;  // the main level; the key
    std::string PrefabName;  // arena template under "Floor/"
};

}  // namespace Pylon
