#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/CommonAdType.h"
#include "core/LogicSingleton.h"
#include "persistence/BoolCfgKey.h"
#include "persistence/IntCfgKey.h"
#include "persistence/LongCfgKey.h"

namespace Tandem {

// The ad-free state: for good ("Global_NoAd") or until an end time ("Global_NoAd_EndTime", in
// whole seconds of Util::CurrentSeconds). While it holds, interstitials are skipped and
// rewarded placements pay at once; per placement and local calendar day a counter
// ("NoAdLimit_<placement>_<yyyy_MM_dd>") caps those free rewards. Created by the launcher.
class NoAdMgr : public LogicSingleton<NoAdMgr> {
public:
    static constexpr size_t kMaxCachedLimits = 21;  // the day-counter cache is emptied at this size

    void Init() override;
    void Clear() {}

    bool IsNoAdForever() const;
    // Seconds of timed ad-free state left; 0 when there is none.
    double LeftTimeOfNoAd() const;
    // The ad-free state the other managers read.
    bool IsNoAd() const;

    void NoAd();
    // Extends a running period by `secs`, or starts one from now. Negative amounts are refused.
    void IncNoAdForSecs(int secs);

    // Today's counter of a placement. Do not keep it past a change of date.
    std::shared_ptr<IntCfgKey> QueryLimitCfg(CommonAdType placement);
    // Counts `count` free rewards of today, only while ad-free.
    void IncLimitCount(CommonAdType placement, int count);
    int QueryUsedCount(CommonAdType placement);
    // Ad-free and today's counter at or above `maxCount`; always false outside ad-free mode.
    bool IsLimiteForMax(CommonAdType placement, int maxCount);

    // "yyyy_MM_dd" of the local date now.
    static std::string TodayText();
    // The store key of a placement's counter on a date text.
    static std::string LimitKey(CommonAdType placement, const std::string& date);

    std::unique_ptr<BoolCfgKey> mNoAd;         // ad-free for good
    std::unique_ptr<LongCfgKey> mNoAdEndTime;  // end of the timed period; 0: none

private:
    using LimitId = std::pair<CommonAdType, std::string>;   // placement, date text
    std::map<LimitId, std::shared_ptr<IntCfgKey>> mLimits;  // loaded day counters
};

}  // namespace Tandem
