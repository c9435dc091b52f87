#pragma once

#include <string>

#include "persistence/CfgKey.h"

namespace Tandem {

// A double stored as text with 15 significant digits (ValueText::FormatDouble), so the
// 16th and 17th digits are lost on reload. Absent: the default's text is parsed, so the
// default is rounded the same way. Text that is no number loads as 0, not the default.
class DoubleCfgKey final : public CfgKey<double> {
public:
    explicit DoubleCfgKey(double defaultVal);  // memory only
    DoubleCfgKey(std::string key, double defaultVal);

protected:
    void SaveVal(const std::string& key, const double& val) override;
    double LoadVal(const std::string& key, const double& defaultVal) override;
};

}  // namespace Tandem
