#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/LogicSingleton.h"
#include "persistence/DoubleCfgKey.h"
#include "persistence/IntCfgKey.h"

namespace Tandem {

class LGCoinChange;
class LGEventAddHero;
class LGEventKillBoss;
class LGEventMergeHero;
class LGRVRewardUser;
struct GameStatusData;

// The player's statistics, counted from the game's events and saved: fights won and lost,
// bosses beaten, the best hero level reached, merges, summons (every hero added), coins earned
// and spent, videos watched to the end. Play time is the status machine's "Global_PlaySeconds".
// Created by the launcher after the data manager, before the coin account.
class StatsMgr : public LogicSingleton<StatsMgr> {
public:
    static constexpr const char* kKeyFightsWon = "Stats_FightsWon";
    static constexpr const char* kKeyFightsLost = "Stats_FightsLost";
    static constexpr const char* kKeyBossesBeaten = "Stats_BossesBeaten";
    static constexpr const char* kKeyBestHeroLevel = "Stats_BestHeroLevel";
    static constexpr const char* kKeyMerges = "Stats_Merges";
    static constexpr const char* kKeySummons = "Stats_Summons";
    static constexpr const char* kKeyCoinsEarned = "Stats_CoinsEarned";
    static constexpr const char* kKeyCoinsSpent = "Stats_CoinsSpent";
    static constexpr const char* kKeyVideosWatched = "Stats_VideosWatched";

    ~StatsMgr() override;
    void Init() override;
    // Stops counting (a replaced manager stays alive, so it must stop listening).
    void ClearMsg();

    double PlaySeconds() const;
    int32_t FightsWon() const { return mFightsWon->Val(); }
    int32_t FightsLost() const { return mFightsLost->Val(); }
    int32_t BossesBeaten() const { return mBossesBeaten->Val(); }
    int32_t BestHeroLevel() const { return mBestHeroLevel->Val(); }
    int32_t Merges() const { return mMerges->Val(); }
    int32_t Summons() const { return mSummons->Val(); }
    double CoinsEarned() const { return mCoinsEarned->Val(); }
    double CoinsSpent() const { return mCoinsSpent->Val(); }
    int32_t VideosWatched() const { return mVideosWatched->Val(); }

    // The game's best hero level now; the game installs it (the roster lives above this layer).
    // Read at install and after every merge and new hero; the best ever is kept.
    void SetBestHeroLevelSource(std::function<int32_t()> source);

private:
    void OnStatus(const GameStatusData& data);
    void OnKillBoss(const LGEventKillBoss&);
    void OnMerge(const LGEventMergeHero&);
    void OnAddHero(const LGEventAddHero&);
    void OnCoinChange(const LGCoinChange& evt);
    void OnVideo(const LGRVRewardUser&);
    void NoteBestHeroLevel();
    static void Add(IntCfgKey& key) { key.Val(key.Val() + 1); }

    std::unique_ptr<IntCfgKey> mFightsWon;       // "Stats_FightsWon"
    std::unique_ptr<IntCfgKey> mFightsLost;      // "Stats_FightsLost"
    std::unique_ptr<IntCfgKey> mBossesBeaten;    // "Stats_BossesBeaten"
    std::unique_ptr<IntCfgKey> mBestHeroLevel;   // "Stats_BestHeroLevel": the best ever
    std::unique_ptr<IntCfgKey> mMerges;          // "Stats_Merges"
    std::unique_ptr<IntCfgKey> mSummons;         // "Stats_Summons"
    std::unique_ptr<DoubleCfgKey> mCoinsEarned;  // "Stats_CoinsEarned": sum of every gain
    std::unique_ptr<DoubleCfgKey> mCoinsSpent;   // "Stats_CoinsSpent": sum of every spend
    std::unique_ptr<IntCfgKey> mVideosWatched;   // "Stats_VideosWatched"
    std::function<int32_t()> mBestHeroLevelSource;
};

}  // namespace Tandem
