#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/CfgKey.h"

namespace Tandem {

// A list of int32 stored as text: the elements joined by "," with no spaces, "" for an empty
// list. Absent, empty or blank text loads the default list; otherwise the pieces that parse
// as int32 are kept in order and the others dropped (with an error for non-empty ones); values
// outside the key's stored-value rule and elements past its length limit are dropped too.
// Changing the list in place does not write the store: set Val or call Save() afterwards.
class IntListCfgKey final : public CfgKey<std::vector<int32_t>> {
public:
    using List = std::vector<int32_t>;

    explicit IntListCfgKey(List defaultVal);  // memory only
    IntListCfgKey(std::string key, const List& defaultVal);

    // The list for changing in place; follow with Save().
    List& Edit() { return _val; }

protected:
    void SaveVal(const std::string& key, const List& val) override;
    List LoadVal(const std::string& key, const List& defaultVal) override;

private:
    static void Enforce(const std::string& key, List& list);
};

}  // namespace Tandem
