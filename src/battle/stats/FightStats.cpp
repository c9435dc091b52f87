/*
 * Follows each fight through the phases Ready, Fighting and Ended, driven by the status changes
 * that Update subscribes to. The start of a fight stores level, coins and time, its end stores the
 * result and time, and the return to Ready joins these with the current coins, roster and end
 * window into one row. Summons and merges are counted by separate bus handlers and cleared after
 * each row, so those made between two fights belong to the later one.
 */
#include "battle/stats/FightStats.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/HeroInfo.h"
#include "battle/windows/EndWindow.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/AdService.h"

namespace Pylon {
namespace {

double Coins() {
    Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance();
    return coins ? coins->mCoin() : 0.0;
}

std::string WallTimeText() {
    return Platform::WallClock::FormatNow("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}");
}

}  // namespace

// The file is opened before the component is created, so a failure leaves nothing in the scene. On
// success the component owns the handle and its destructor closes it.
FightStats* FightStats::Install(const std::string& path, std::string& error, bool continuing) {
    std::FILE* file = std::fopen(path.c_str(), continuing ? "ab" : "wb");
    if (!file) {
        error = "cannot write the statistics file \"" + path + "\"";
        return nullptr;
    }
    // Where an append stream stands right after opening depends on the C library; seeking to the
    // end makes the size test below reliable, so the header is written only into an empty file.
    if (continuing) std::fseek(file, 0, SEEK_END);
    if (std::ftell(file) == 0) std::fprintf(file, "%s\n", kHeader);
    std::fflush(file);
    auto* stats = Platform::GameObject::Create("FightStats")->AddComponent<FightStats>();
    stats->mFile = file;
    return stats;
}

FightStats::~FightStats() {
    // The handlers capture this object, so they are dropped before its file is closed.
    mSubscriptions.Clear();
    if (mFile) std::fclose(mFile);
}

void FightStats::Awake() {
    mSubscriptions += Tandem::EventManager::Subscribe<Tandem::LGEventAddHero>(
        [this](const Tandem::LGEventAddHero&) { ++mSummons; });
    mSubscriptions += Tandem::EventManager::Subscribe<Tandem::LGEventMergeHero>(
        [this](const Tandem::LGEventMergeHero&) { ++mMerges; });
}

// The data manager comes with the launcher, after this: listen once it is there.
void FightStats::Update() {
    // Once subscribed, mStatus is set and later frames return here, which keeps the handler from
    // being added twice.
    if (mStatus || !Tandem::DataMgr::HasInstance()) return;
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    mStatus = data->ActGameStatusChange.Add(
        [this](const Tandem::GameStatusData& change) { OnStatus(change.NewSubStatus); });
}

void FightStats::OnStatus(Tandem::GameSubStatus status) {
    using Tandem::GameSubStatus;
    // A status that does not fit the current phase is ignored: a second Running does not restart
    // the clock, and a second end status does not overwrite the result.
    switch (mPhase) {
        case Phase::Ready:
            if (status == GameSubStatus::Running) OnFightStart();
            break;
        case Phase::Fighting:
            if (status == GameSubStatus::EndSuccess || status == GameSubStatus::EndFail) {
                OnFightEnd(status == GameSubStatus::EndSuccess);
            }
            break;
        case Phase::Ended:
            if (status == GameSubStatus::Ready) WriteRow();
            break;
    }
}

void FightStats::OnFightStart() {
    mPhase = Phase::Fighting;
    mStartTime = Platform::Time::UnscaledSeconds();
    mCoinsBefore = Coins();
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    // Level and boss flag are taken now because the row is written later, when the roster may
    // already stand on another level.
    mLevel = roster ? roster->mMainLV() : 0;
    mBoss = roster && roster->mIsBossLV();
}

void FightStats::OnFightEnd(bool won) {
    mPhase = Phase::Ended;
    mWon = won;
    // Kept apart from the time of the row, so fight_seconds leaves out the wait until the status
    // returns to Ready.
    mEndTime = Platform::Time::UnscaledSeconds();
}

void FightStats::WriteRow() {
    mPhase = Phase::Ready;
    int32_t heroes = 0, best = 0, sum = 0;
    if (FactoryDataMgr* roster = FactoryDataMgr::Instance()) {
        for (const auto& hero : roster->mHeros()) {
            ++heroes;
            best = std::max(best, hero->mLevel());
            sum += hero->mLevel();
        }
    }
    EndWindow* end = EndWindow::Instance();
    // Without an end window the row still gets neutral values: no reward and a multiplier of 1.
    const double reward = end ? end->mPaidCoins : 0.0;
    const double multi = end ? end->mPaidMulti : 1.0;
    // The 17 fields must stay in the order of kHeader, and none may contain a comma, since nothing
    // is quoted.
    std::string row = fmt::format(
        "{:.3f},{},{},{},{},{:.3f},{:.10g},{:.10g},{:.10g},{:.4f},{},{},{},{},{},{},{}\n",
        Platform::Time::UnscaledSeconds(), WallTimeText(), mLevel, mBoss ? 1 : 0,
        mWon ? "win" : "loss", mEndTime - mStartTime, mCoinsBefore, Coins(), reward, multi, heroes,
        best, sum, mSummons, mMerges, Platform::AdService::VideosCompleted(),
        Platform::AdService::InterstitialsShown());
    mSummons = mMerges = 0;
    ++mRows;
    if (!mFile) return;
    // Each row is flushed at once, so an aborted run keeps the rows before it; a failed write is
    // logged and the game goes on.
    if (std::fwrite(row.data(), 1, row.size(), mFile) != row.size() || std::fflush(mFile) != 0) {
        Platform::Log::Error("FightStats cannot write a row");
    }
}

}  // namespace Pylon
