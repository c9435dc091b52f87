#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "economy/GameSubStatus.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Subscription.h"

namespace Tandem {
class DataMgr;
}

namespace Pylon {

// Writes one CSV row per fight to a file (--stats FILE), for balancing: when the fight's reward
// is collected, the row tells the level, the result, the coins around it, the hero roster and
// the ads so far. Works the same in any run,
// whoever plays: it listens to the game's status changes (so a fight over within one frame
// still counts). The columns (kHeader) are documented in the README.
class FightStats : public Platform::Component {
public:
    static constexpr const char* kHeader =
        "game_time,wall_time,level,boss,result,fight_seconds,coins_before,coins_after,reward,"
        "multiplier,heroes,best_hero_level,hero_level_sum,summons,merges,videos,interstitials";

    // Puts a FightStats writing to `path` into the scene: a new file, or with `continuing` the
    // rows go on after those already there (the game built again on a replaced save). Null,
    // with `error` set, when the file cannot be written.
    static FightStats* Install(const std::string& path, std::string& error,
                               bool continuing = false);

    ~FightStats() override;
    void Awake() override;
    void Update() override;

    int64_t RowsWritten() const { return mRows; }

private:
    enum class Phase { Ready, Fighting, Ended };

    void OnStatus(Tandem::GameSubStatus status);
    void OnFightStart();
    void OnFightEnd(bool won);
    void WriteRow();

    std::FILE* mFile = nullptr;
    Platform::Subscription mStatus;          // the data manager's status changes, once it exists
    Platform::Subscriptions mSubscriptions;  // the bus's summons and merges
    Phase mPhase = Phase::Ready;
    int64_t mRows = 0;
    // The fight being watched.
    double mStartTime = 0, mEndTime = 0;
    double mCoinsBefore = 0;
    int32_t mLevel = 0;
    bool mBoss = false;
    bool mWon = false;
    // Counted from the bus since the last row.
    int32_t mSummons = 0, mMerges = 0;
};

}  // namespace Pylon
