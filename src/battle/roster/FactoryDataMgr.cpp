/*
 * Owns the player's army and level progress and applies the rules for summoning, merging, moving
 * and levelling. Init reads the settings, opens the stored keys, repairs the hero list and pays
 * what is owed; the other methods rely on those keys. mHeroList and the stored id list must name
 * the same heroes, so SummonHero and DeleteHero change both. Most numbers come from RosterRules,
 * fed here with the main level, boss spacing and level cap. Changes are made first and broadcast
 * afterwards, so listeners find the roster already up to date.
 */
#include "battle/roster/FactoryDataMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "battle/GameLaunch.h"
#include "battle/GameSetup.h"
#include "battle/roster/LGEventReloadHero.h"
#include "battle/roster/RosterRules.h"
#include "battle/windows/UpgradeLevelWindow.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Toast.h"
#include "economy/CoinBean.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/GameSubStatus.h"
#include "economy/UpgradeMgr.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/rate/RateMgr.h"
#include "persistence/StoredValueRules.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/services/Analytics.h"
#include "ui/hud/NewFloorWindow.h"

namespace Pylon {

using Tandem::CheckResult;
using Tandem::CheckStatus;

// ---- start-up ---------------------------------------------------------------------------

void FactoryDataMgr::Init() {
    // The settings come first: MaxHeroNum sets the length limit of the stored list, and that limit
    // has to be in place before the list's key is created.
    ReadLauncherSettings();
    mKeyInited = std::make_unique<Tandem::BoolCfgKey>("FactoryDataMgr_Inited", false);
    mKeyMainLV = std::make_unique<Tandem::IntCfgKey>("FactoryDataMgr_MainLV", 1);
    mKeySummonLV = std::make_unique<Tandem::IntCfgKey>("FactoryDataMgr_MainLV_Summon", 0);
    // The floor holds MaxHeroNum heroes: a longer stored list is cut when it is read.
    Tandem::StoredValueRules::SetMaxItems("FactoryDataMgr_HeroIDs",
                                          static_cast<size_t>(std::max(MaxHeroNum, 1)));
    mKeyHeroIDs = std::make_unique<Tandem::IntListCfgKey>("FactoryDataMgr_HeroIDs",
                                                          Tandem::IntListCfgKey::List{});
    mKeyPendingReward = std::make_unique<Tandem::DoubleCfgKey>("FactoryDataMgr_FightReward", 0.0);
    mFloorRow = RefFloor::GetRef(mMainLV());
    LoadHeroes();
    // Paid before the first-run block, whose ForceSetCoins sets the balance outright instead of
    // adding to it.
    PayLeftReward();
    ListenFlyRewards();
    if (!mKeyInited->Val()) {
        // Marked before the gifts are given, so the starting hero and coins are handed out once at
        // most. The free summon still counts in mSummonLV, so the first paid one is priced as the
        // second.
        mKeyInited->Val(true);
        OnSuccessUpSummon(0, 0);
        ForceSetCoins(kFirstRunCoins);
    }
}

void FactoryDataMgr::PayLeftReward() {
    const double left = PendingReward();
    if (left == 0) return;
    // Zeroed before the coins are added: if the game stops between the two steps the reward is
    // lost, but it can never be paid twice.
    mKeyPendingReward->Val(0);
    // Written as !(left > 0) so that a NaN fails it too, as NaN makes every comparison false.
    // Negative and infinite values are dropped as well; added to the balance, a NaN or an infinity
    // would spoil it for good.
    if (!(left > 0) || !std::isfinite(left)) {
        Platform::Log::Error("FactoryDataMgr_FightReward {0} is no reward; dropped", left);
        return;
    }
    Platform::Log::Info("FactoryDataMgr pays the fight reward left unpaid: {0}", left);
    AddCoins(left);
}

void FactoryDataMgr::SetPendingReward(double coins) {
    // Does nothing before Init has created the key.
    if (mKeyPendingReward) mKeyPendingReward->Val(coins);
}

void FactoryDataMgr::ReadLauncherSettings() {
    if (GameLaunch* launch = GameSetup::Launcher()) {
        MaxHeroNum = launch->MaxHeroNum;
        mLevelForBoss = launch->mLevelForBoss;
        mHeroMaxLevelRelateType = launch->mHeroMaxLevelRelateType;
    }
    // The boss spacing goes into most of the level rules, so it is held at 1 or more before any of
    // them runs.
    if (mLevelForBoss < 1) {
        Platform::Log::Error("FactoryDataMgr mLevelForBoss {0} is below 1; using 1", mLevelForBoss);
        mLevelForBoss = 1;
    }
    if (MaxHeroNum < 0) {
        Platform::Log::Error("FactoryDataMgr MaxHeroNum {0} is negative; using 0", MaxHeroNum);
        MaxHeroNum = 0;
    }
}

void FactoryDataMgr::LoadHeroes() {
    // A stored list may repeat an id (a damaged save); two heroes would then share one pair of
    // keys. Keep the first and rewrite the list.
    std::vector<int32_t>& ids = mKeyHeroIDs->Edit();
    std::set<int32_t> seen;
    std::vector<int32_t> unique;
    for (int32_t id : ids) {
        if (seen.insert(id).second) {
            unique.push_back(id);
        } else {
            Platform::Log::Error("FactoryDataMgr_HeroIDs repeats hero {0}; the copy is dropped",
                                 id);
        }
    }
    const bool repaired = unique.size() != ids.size();
    ids = std::move(unique);
    if (repaired) mKeyHeroIDs->Save();
    // Heroes are created in stored order, which also decides who keeps a disputed slot in
    // RepairSlots.
    for (int32_t id : ids) mHeroList.push_back(std::make_shared<HeroInfo>(this, id));
    RepairSlots();
}

void FactoryDataMgr::RepairSlots() {
    // The floor indexes its slot colliders by a hero's slot: a slot outside the floor, or one
    // already held by an earlier hero, would break it. Move such heroes to free slots.
    std::vector<int32_t> held;
    std::vector<HeroInfo*> misplaced;
    // The first pass settles all heroes with a valid slot and only then are the others placed, so
    // a misplaced hero cannot take a slot that a later one rightly holds. Example: with 6 slots
    // and heroes on 2, 2, 9 and 4, the first and last stay and the middle two move.
    for (const HeroPtr& hero : mHeroList) {
        const int32_t slot = hero->mHeroPos();
        const bool inside = slot >= 0 && slot < MaxHeroNum;
        if (inside && std::find(held.begin(), held.end(), slot) == held.end()) {
            held.push_back(slot);
        } else {
            misplaced.push_back(hero.get());
        }
    }
    for (HeroInfo* hero : misplaced) {
        // Worked out again for each hero, because the one placed just before has used up a slot.
        const std::vector<int32_t> free = RosterRules::FreeSlots(held, MaxHeroNum);
        if (free.empty()) {
            Platform::Log::Error("FactoryDataMgr hero {0} has no free slot (slot {1})",
                                 hero->mHeroID, hero->mHeroPos());
            continue;
        }
        Platform::Log::Error("FactoryDataMgr hero {0} on slot {1} moved to slot {2}", hero->mHeroID,
                             hero->mHeroPos(), free.front());
        hero->mHeroPos(free.front());
        // Marks the slot as taken for the next hero in the loop.
        held.push_back(free.front());
    }
}

// The flying rewards' events reach whichever roster is current; a roster made again (a new
// run in tests) replaces this one, whose subscriptions then go.
void FactoryDataMgr::ListenFlyRewards() {
    mSubscriptions += Tandem::EventManager::Subscribe<Tandem::UIEventSummonHeroByAD>(
        [](const Tandem::UIEventSummonHeroByAD&) {
            if (FactoryDataMgr* roster = Instance()) roster->SummonHeroByAD();
        });
    mSubscriptions += Tandem::EventManager::Subscribe<Tandem::LGEventAutoCollectTrigger>(
        [](const Tandem::LGEventAutoCollectTrigger&) {
            if (FactoryDataMgr* roster = Instance()) roster->AutoCollectIncome();
        });
}

// ---- values -----------------------------------------------------------------------------

bool FactoryDataMgr::mIsBossLV() const {
    return RosterRules::IsBossLV(mMainLV(), mLevelForBoss);
}

int32_t FactoryDataMgr::mSummonDefaultLV() const {
    // Capped by the same level limit that stops merges.
    return RosterRules::SummonDefaultLV(mMainLV(), mLevelForBoss, MaxSummonHeroLevel());
}

int32_t FactoryDataMgr::StrengthLevel() const {
    return RosterRules::StrengthLevel(mMainLV(), mLevelForBoss, MaxSummonHeroLevel());
}

RosterRules::EnemyScale FactoryDataMgr::EnemyScale() const {
    const int32_t top = MaxRefHeroLevel();
    // The rules may ask for a level beyond the hero table, so the lookup is held at its last row:
    // with 40 levels, level 43 reads the health of level 40. A missing row counts as 0 health.
    return RosterRules::EnemyScaleFor(StrengthLevel(), mLevelForBoss, [top](int32_t level) {
        RefPtr<RefHero> row = RefHero::GetRef(std::min(level, top));
        return row ? static_cast<double>(row->MaxHP) : 0.0;
    });
}

std::pair<int32_t, int32_t> FactoryDataMgr::EnemyStrength(const RefEnemy& row) const {
    // Health and attack are taken from one scale, and the pair holds them in that order.
    const RosterRules::EnemyScale scale = EnemyScale();
    return {RosterRules::Scaled(row.MaxHP, scale.mHP),
            RosterRules::Scaled(row.Attack, scale.mAttack)};
}

int32_t FactoryDataMgr::MaxSummonHeroLevel() const {
    return RosterRules::MaxSummonHeroLevel(mHeroMaxLevelRelateType, Layout2MaxHeroLevel(),
                                           MaxRefHeroLevel());
}

int32_t FactoryDataMgr::CurMaxHeroLevel() const {
    // An empty army counts as level 1. MergeHero relies on this when the two heroes it merges were
    // the only ones.
    if (mHeroList.empty()) return 1;
    int32_t best = mHeroList.front()->mLevel();
    for (const HeroPtr& hero : mHeroList) best = std::max(best, hero->mLevel());
    return best;
}

double FactoryDataMgr::SummonTimesUpCost() const {
    // The price depends on the summons made since the last level rise, as UpMainLevel sets that
    // count back to 0.
    return RosterRules::SummonTimesUpCost(mMainLV(), mSummonLV());
}

bool FactoryDataMgr::CheckSummonUpCoin() const {
    return CoinBalance() >= SummonTimesUpCost();
}

CheckResult FactoryDataMgr::CanSummonUp() const {
    // The order decides which reason is reported: locked, then full, then too few coins. A full
    // floor is named even when the player could not pay either.
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mHeroNum() >= mHeroMaxNum()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    if (CheckSummonUpCoin()) return CheckResult::DefaultSuccess;
    return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
}

CheckResult FactoryDataMgr::CanADSummonUp() const {
    // The same limits without the price; OnSuccessUpSummon uses it as its own guard, since payment
    // is settled before that call.
    if (!IsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Locked);
    if (mHeroNum() >= mHeroMaxNum()) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    return CheckResult::DefaultSuccess;
}

double FactoryDataMgr::IncomeBasePerSec() const {
    // Income upgrades ("Income {0}", common and epic) raise the base every reward scales by.
    const double revenue = std::max(0.0, Tandem::UpgradeMgr::ProfitOf(Tandem::ProfitType::Revenue));
    // The upgrade share is added to 1: a revenue of 0.25 gives 1.25 times the level's base, and a
    // negative one is treated as 0.
    return RosterRules::IncomeBasePerSec(mMainLV()) * (1.0 + revenue);
}

double FactoryDataMgr::HP2Reward(double attack) {
    // Completed achievements raise what every hit pays (when achievements are on), and a
    // running profit buff (bought in the shop or from a flying reward) doubles it.
    double profit = 0;
    const GameLaunch* launch = GameSetup::Launcher();
    if (launch && launch->mEnableAchievement) {
        if (const Tandem::AchievementMgr* achievements = Tandem::AchievementMgr::Instance())
            profit = achievements->GetProfit(kFactoryID);
    }
    // Upgrades of the hit value ("Every hit is worth {0} more") add to it.
    profit += Tandem::UpgradeMgr::ProfitOf(Tandem::ProfitType::ProductPrice);
    const Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    // Without a data manager the factor is 1, which leaves the reward as it is.
    const double multi = data ? data->QueryProfitMulti() : 1.0;
    return RosterRules::HP2Reward(attack, profit) * multi;
}

std::string FactoryDataMgr::CurMaxHeroShowModel() const {
    RefPtr<RefHero> row = RefHero::GetRef(CurMaxHeroLevel());
    // An empty path tells the caller that there is no model to show.
    if (!row) return {};
    return GameSetup::ProjectResPath("Hero/" + row->ShowPrefab);
}

void FactoryDataMgr::UnlockCurWorld() {
    // Only logs: there is no further world to open.
    Platform::Log::Warning("UnlockCurWorld: world {0} is the last, there is no next world",
                           kFactoryID);
}

HeroPtr FactoryDataMgr::HeroOfID(int32_t id) const {
    for (const HeroPtr& hero : mHeroList) {
        if (hero->mHeroID == id) return hero;
    }
    return nullptr;
}

HeroPtr FactoryDataMgr::HeroOfPos(int32_t slot) const {
    for (const HeroPtr& hero : mHeroList) {
        // Null means that the slot is free; SummonHero and MoveHero use it as that test.
        if (hero->mHeroPos() == slot) return hero;
    }
    return nullptr;
}

// ---- summon -----------------------------------------------------------------------------

void FactoryDataMgr::UpSummon() {
    if (CanSummonUp().mSuccess) {
        // Charged before the summon, because OnSuccessUpSummon raises the count that the price is
        // computed from. Charging afterwards would take the price of the next summon.
        AddCoins(-SummonTimesUpCost());
        OnSuccessUpSummon(0, 0);
    } else {
        ShowCheckFailedTip();
    }
}

HeroPtr FactoryDataMgr::OnSuccessUpSummon(int32_t summonLV, int32_t /*showRate*/) {
    if (!CanADSummonUp().mSuccess) {
        Platform::Log::Warning("OnSuccessUpSummon fail ");
        return nullptr;
    }
    mKeySummonLV->Val(mSummonLV() + 1);
    // Level 0 stands for the default level of the current main level; any other value is used as
    // given.
    if (summonLV == 0) summonLV = mSummonDefaultLV();
    HeroPtr hero = SummonHero(summonLV);
    if (!hero) {
        Platform::Log::Warning("OnSuccessUpSummon fail ");
        return nullptr;
    }
    Platform::Log::Info("OnSuccessUpSummon heroInfo {0}", hero->mHeroID);
    // Sent once the hero is in the list and saved, so a listener can look it up by its id.
    Tandem::EventManager::Broadcast(Tandem::LGEventAddHero(0, hero->mHeroID));
    return hero;
}

HeroPtr FactoryDataMgr::SummonHeroByAD() {
    if (!CanADSummonUp().mSuccess) {
        Tandem::Toast::Show(kFloorFullTip);
        return nullptr;
    }
    // The offer shows the best hero owned and promises its level: the video pays exactly that.
    HeroPtr hero = SummonHero(std::max(CurMaxHeroLevel(), mSummonDefaultLV()));
    if (!hero) return nullptr;
    Platform::Log::Info("SummonHeroByAD heroInfo {0}", hero->mHeroID);
    // A hero standing idle on the floor during a fight would keep it from ever being lost:
    // outside the ready status it joins when the next floor is built.
    if (Tandem::DataMgr::Instance()->SubStatus() == Tandem::GameSubStatus::Ready) {
        Tandem::EventManager::Broadcast(Tandem::LGEventAddHero(0, hero->mHeroID));
    }
    return hero;
}

void FactoryDataMgr::AutoCollectIncome() {
    // Pays one whole interval at the current rate: 2 coins a second over 60 seconds would give
    // 120.
    AddCoins(IncomeBasePerSec() * Tandem::DataMgr::Instance()->IntervalOfAutoCollectSecs);
}

HeroPtr FactoryDataMgr::SummonHero(int32_t level) {
    int32_t slot = TakeHeroPos();
    // Left before an id is drawn or anything is stored, so a full floor changes nothing.
    if (slot < 0) return nullptr;
    // The tutorial's slots on level 1, as long as they are free: a hero moved there first
    // keeps its slot to itself.
    const int32_t tutorialSlot = RosterRules::SummonSlot(mMainLV(), mHeroNum(), slot);
    if (!HeroOfPos(tutorialSlot)) slot = tutorialSlot;

    const int32_t id = NewHeroID();
    auto hero = std::make_shared<HeroInfo>(this, id);
    // Level and slot are set before the hero enters the list, so HeroOfPos and CurMaxHeroLevel
    // never meet a half-made hero.
    hero->mLevel(level);
    hero->mHeroPos(slot);
    mHeroList.push_back(hero);
    // The id list has to follow mHeroList: LoadHeroes rebuilds the army from it, and a hero
    // missing there would be gone at the next start.
    mKeyHeroIDs->Edit().push_back(id);
    mKeyHeroIDs->Save();
    Platform::Log::Info("SummonHero=>heroID:{0},pos:{1},level:{2}", id, slot, level);
    return hero;
}

int32_t FactoryDataMgr::TakeHeroPos() const {
    std::vector<int32_t> held;
    for (const HeroPtr& hero : mHeroList) held.push_back(hero->mHeroPos());
    const std::vector<int32_t> free = RosterRules::FreeSlots(held, MaxHeroNum);
    // Minus 1 reports a full floor. The slot is only chosen here, not reserved; it becomes taken
    // when a hero in the list carries it.
    if (free.empty()) return -1;
    // The upper bound is left out, so 3 free slots give an index from 0 to 2.
    const int index = Platform::Random::Range(0, static_cast<int>(free.size()));
    return free[static_cast<size_t>(index)];
}

int32_t FactoryDataMgr::NewHeroID() const {
    // Ids are never reused. A counter that fell behind the stored heroes (a damaged save)
    // would hand out an owned id and make two heroes share keys: draw past those.
    Tandem::DataMgr* data = Tandem::DataMgr::Instance();
    int32_t id = data->NewItemID();
    while (HeroOfID(id)) id = data->NewItemID();
    return id;
}

// ---- merge, move, delete ----------------------------------------------------------------

CheckResult FactoryDataMgr::MergeHero(HeroInfo* from, HeroInfo* target) {
    // All refusals come before the first deletion, so a failed check leaves both heroes as they
    // were.
    if (!from || !target) return CheckResult::BuildFail(CheckStatus::Fail_NotExisted);
    if (from->mHeroID == target->mHeroID) return CheckResult::DefaultFail;
    if (from->mLevel() != target->mLevel()) {
        return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    }
    // At the cap no higher level exists to merge into, so two heroes of the top level stay apart.
    if (target->mLevel() >= MaxSummonHeroLevel()) {
        return CheckResult::BuildFail(CheckStatus::Fail_MAX);
    }

    // Copied now because DeleteHero clears both heroes and may free them; from and target must not
    // be read after that.
    const int32_t level = target->mLevel();
    const int32_t slot = target->mHeroPos();
    const int32_t fromID = from->mHeroID;
    const int32_t targetID = target->mHeroID;
    DeleteHero(from);
    DeleteHero(target);
    // DeleteHero does not save the list itself, so one save covers both removals.
    mKeyHeroIDs->Save();

    // Taken after the deletions, so it is the best level among the remaining heroes. Merging two
    // of level 3 opens the new-hero window if the others reach 3 at most, but not if one already
    // has level 4.
    const int32_t before = CurMaxHeroLevel();
    HeroPtr merged = SummonHero(level + 1);
    if (!merged) {  // cannot happen: two slots were just freed
        Platform::Log::Error("MergeHero found no slot for the merged hero");
        return CheckResult::DefaultFail;
    }
    // SummonHero picked a slot of its own; the merged hero belongs where the target stood, which
    // is free by now. Example: level 3 on slot 2 dropped on level 3 on slot 5 gives level 4 on
    // slot 5.
    merged->mHeroPos(slot);
    if (before < level + 1 && merged->mRefHero) {
        OpenNewHeroWindow(GameSetup::ProjectResPath("Hero/" + merged->mRefHero->PrefabName));
    }
    // Both old ids travel with the event, since their heroes can no longer be looked up in the
    // roster.
    Tandem::EventManager::Broadcast(
        Tandem::LGEventMergeHero(0, merged->mHeroID, {fromID, targetID}));
    return CheckResult::DefaultSuccess;
}

void FactoryDataMgr::DeleteHero(HeroInfo* hero) {
    if (!hero) return;
    // Matched by address, not by id: a pointer to a hero that this roster does not own is ignored.
    auto it = std::find_if(mHeroList.begin(), mHeroList.end(),
                           [hero](const HeroPtr& owned) { return owned.get() == hero; });
    if (it == mHeroList.end()) return;
    HeroPtr keep = *it;  // the caller's pointer stays valid until we are done with it
    mHeroList.erase(it);
    keep->ClearData();
    RemoveHeroID(keep->mHeroID);
}

void FactoryDataMgr::RemoveHeroID(int32_t id) {
    std::vector<int32_t>& ids = mKeyHeroIDs->Edit();
    // Changes the list in memory only; the caller saves when it has finished its removals.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

CheckResult FactoryDataMgr::MoveHero(HeroInfo* hero, int32_t slot) {
    if (!hero) return CheckResult::BuildFail(CheckStatus::Fail_NotExisted);
    // The floor indexes its slot colliders by this number, so a slot outside the range must never
    // be stored.
    if (slot < 0 || slot >= MaxHeroNum) {
        return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
    }
    // A hero's own slot counts as taken too, so a move to where it already stands is refused and
    // no event is sent.
    if (HeroOfPos(slot)) return CheckResult::BuildFail(CheckStatus::Fail_Existed);
    hero->mHeroPos(slot);
    Platform::Log::Info("MoveHero success {0} {1}", hero->mHeroID, slot);
    Tandem::EventManager::Broadcast(LGEventReloadHero(hero->mHeroID));
    return CheckResult::DefaultSuccess;
}

// ---- level rise -------------------------------------------------------------------------

void FactoryDataMgr::UpMainLevel() {
    const int32_t level = mMainLV() + 1;
    // The new level is stored before anything below is computed: the default summon level, the
    // wave rules and the strength level all read it back through mMainLV.
    mKeyMainLV->Val(level);
    // Summon prices start again from the first step on the new level.
    mKeySummonLV->Val(0);
    Platform::Log::Info("UpMainLevel {0}", level);
    // The row must follow the level, since the next floor is built from it.
    mFloorRow = RefFloor::GetRef(level);

    // Already the default of the new level. Every hero is offered it as a minimum, so the old army
    // does not fall behind what a fresh summon would bring.
    const int32_t minLV = mSummonDefaultLV();
    const std::vector<HeroPtr> heroes = mHeroList;  // listeners may touch the roster
    for (const HeroPtr& hero : heroes) hero->TryUpgradeHero(minLV);

    SendDesignEvent(RosterRules::FactoryUnlockEvent(level));
    Tandem::EventManager::Broadcast(Tandem::LGEventFloorUnlock(1, level));
    // An exact match, so the prompt comes with the rise to level 3 and not with each one after it.
    if (level == 3) ShowRatePrompt();
    // Only while the default summon still rises: past the top hero there is nothing to show.
    const int32_t k = RosterRules::LevelUpWindowLevel(level, mLevelForBoss);
    // Example: with k at 4 the window compares levels 4 and 5, and opens only if the default
    // summon level has reached 5. A k of 0 means that this level has no window.
    if (k > 0 && k + 1 <= minLV) OpenUpgradeLevelWindow(RefHero::GetRef(k), RefHero::GetRef(k + 1));
}

// ---- waves ------------------------------------------------------------------------------

std::vector<int32_t> FactoryDataMgr::RondomLevels() const {
    // Only the id and base health of each enemy row go into the choice; the rules pick the wave
    // from them by main level and strength level, with the random source passed in.
    std::vector<RosterRules::WaveCandidate> rows;
    for (const auto& [id, row] : RefEnemy::cacheMap) rows.push_back({row.EnemyID, row.MaxHP});
    return RosterRules::RondomLevels(rows, mMainLV(), StrengthLevel(), RosterRules::RandomPicker());
}

std::pair<int32_t, RefPtr<RefEnemy>> FactoryDataMgr::mBossEnemy() {
    // One to three, as the upper bound is left out. The number is drawn first because the strength
    // of the bosses depends on how many there are.
    const int32_t count = Platform::Random::Range(1, 4);
    RefPtr<RefEnemy> row = RefEnemy::GetBossRef(mMainLV(), mLevelForBoss);
    if (row) {
        const RosterRules::BossStrength strength =
            RosterRules::BossStrengthFor(StrengthLevel(), count);
        const RosterRules::EnemyScale scale = EnemyScale();
        // Both values are assigned from the computed strength and not multiplied onto the row's
        // own, so calling this again for the same row does not make the boss stronger each time.
        row->MaxHP = RosterRules::Scaled(strength.mMaxHP, scale.mHP);
        row->Attack = RosterRules::Scaled(strength.mAttack, scale.mBossAttack);
    }
    // The row is null when the level has no boss row, while the count is still filled in; callers
    // have to test the row.
    return {count, row};
}

void FactoryDataMgr::AccumulateHP(int32_t hp) {
    // In 64 bits: strong heroes of a long fight land more than the int32 range.
    mTotalAttack += hp;
}

// ---- the outside world ------------------------------------------------------------------

double FactoryDataMgr::CoinBalance() const {
    Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance();
    // Without a coin manager the balance reads as 0, so a summon that costs anything is refused.
    return coins ? coins->mCoin() : 0.0;
}

void FactoryDataMgr::AddCoins(double amount) const {
    // A negative amount spends: UpSummon pays this way. The balance is not checked here, so the
    // caller has to do that first.
    if (Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance()) coins->AddCoin(amount);
}

void FactoryDataMgr::ForceSetCoins(double amount) const {
    if (Tandem::CoinMgr* coins = Tandem::CoinMgr::Instance()) {
        // Replaces the balance instead of adding to it, and is used for the starting coins only.
        coins->mCoinBean().ForceSetCoin(amount);
    }
}

void FactoryDataMgr::ShowCheckFailedTip() const {
    Tandem::Toast::Show(Tandem::DataMgr::Instance()->Strings.CheckFailed);
}

void FactoryDataMgr::SendDesignEvent(const std::string& text) const {
    Platform::Analytics::SendDesignEvent(text);
}

void FactoryDataMgr::ShowRatePrompt() const {
    // The rating manager exists only under the launcher's flag (the game switches it on; a
    // roster without a launcher, as in tools, counts it as on).
    const GameLaunch* launch = GameSetup::Launcher();
    if (launch && !launch->mEnableRate) return;
    if (Tandem::RateMgr* rate = Tandem::RateMgr::Instance()) rate->ShowRateWindow();
}

void FactoryDataMgr::OpenNewHeroWindow(const std::string& modelPath) const {
    if (Tandem::NewFloorWindow* win = Tandem::NewFloorWindow::Instance()) {
        win->OpenWindow(modelPath, false);
    }
}

void FactoryDataMgr::OpenUpgradeLevelWindow(const RefPtr<RefHero>& cur,
                                            const RefPtr<RefHero>& next) const {
    UpgradeLevelWindow::OpenWindow(cur, next);
}

}  // namespace Pylon
