#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameSetup.h"
#include "battle/roster/FactoryDataMgr.h"
#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Simulation.h"
#include "core/Toast.h"
#include "economy/CoinBean.h"
#include "economy/CoinMgr.h"
#include "economy/DataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/IModeHero.h"
#include "economy/IModeIncome.h"
#include "launch/Launch.h"
#include "meta/ads/NoAdMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/shop/ShopMgr.h"
#include "meta/spin/SpinMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "support/BattleTables.h"
#include "support/FixedProviders.h"
#include "support/GameUiFixture.h"
#include "support/MetaTables.h"
#include "support/ProbeWindows.h"
#include "support/TipTestSupport.h"
#include "ui/base/WindowMgr.h"
#include "ui/base/ZrButton.h"

namespace PylonTest {

// A launcher that only carries the feature flags (its start-up is not run).
class FlagLaunch : public Tandem::Launch {
public:
    void Start() override {}
};

// The game mode as the flying rewards see it: an income per second and a best hero with a
// display model (a real pooled template).
class FlyTestMode : public Tandem::IModeIncome, public Tandem::IModeHero {
public:
    static constexpr const char* kShowModel = "Test/HeroShow_3";

    double IncomeBasePerSec() const override { return mIncome; }
    int32_t CurMaxHeroLevel() const override { return mLevel; }
    std::string CurMaxHeroShowModel() const override { return kShowModel; }

    static void RegisterModel() {
        Platform::Templates::Register(kShowModel, [](Platform::Transform* parent) {
            Platform::GameObject* go = Platform::GameObject::Create("HeroShow_3", parent);
            go->AddComponent<Platform::MeshRenderer>()->SetShape(Platform::MeshShape::Capsule);
            return go;
        });
    }

    double mIncome = 2.0;
    int32_t mLevel = 3;
};

// What a window world starts with. A test's fixture sets it in its constructor.
struct WindowWorldSetup {
    // The roster's level-1 income: 1.1 computed in single precision, then widened.
    static constexpr double kLevel1Income = static_cast<double>(1.1f);

    bool adsReady = true;                // the run's --ads setting
    std::optional<uint32_t> seed;        // the random generator's seed, where the tests need one
    std::optional<double> income = 1.1;  // an income provider of this many coins a second
    bool factory = false;                // a factory provider (id 1, FixedFactory)
    bool coinsAtStart = true;   // the coin account is made at set-up; else MakeMissions makes it
    bool recordHints = false;   // the mission hints (LGMissionHint) are recorded
    bool battleTables = false;  // the small battle tables (heroes 1..20, floors 1..12)
    bool tips = false;          // small tip tables, a tip manager, probes for guided windows
    bool fly = false;           // the launcher's fly flag, the fly manager and FlyTestMode
    bool coinUpdates = true;    // frames run the coin account's update (its income accrues)
    bool windowUpdates = true;  // frames run the window manager's update

    // The worlds the tests share, by what they show:
    // the economy's windows: an income of 1.1 a second and factory 1;
    static WindowWorldSetup Economy() {
        WindowWorldSetup s;
        s.factory = true;
        return s;
    }
    // the spin, shop and offer windows: an income of 2.5 a second, a seeded generator;
    static WindowWorldSetup ShopSpin() {
        WindowWorldSetup s;
        s.seed = 2199032;
        s.income = 2.5;
        return s;
    }
    // the missions as the launcher makes them (MakeMissions), over the roster's level-1 income;
    static WindowWorldSetup Missions() {
        WindowWorldSetup s;
        s.seed = 2199032;
        s.income = kLevel1Income;
        s.factory = true;
        s.coinsAtStart = false;
        s.recordHints = true;
        return s;
    }
    // the fight windows over the small battle tables and the roster (no other income);
    static WindowWorldSetup Fight() {
        WindowWorldSetup s;
        s.income.reset();
        s.battleTables = true;
        return s;
    }
    // the tip windows: an income of 2 a second, no frame updates of the managers;
    static WindowWorldSetup Tips() {
        WindowWorldSetup s;
        s.seed = 11;
        s.income = 2.0;
        s.tips = true;
        s.coinUpdates = false;
        s.windowUpdates = false;
        return s;
    }
    // the flying rewards: the fly flag, the fly manager, FlyTestMode; coins not updated.
    static WindowWorldSetup Fly() {
        WindowWorldSetup s;
        s.fly = true;
        s.coinUpdates = false;
        return s;
    }
};

// The game's windows in a headless world with their templates (GameUiFixture): the data manager,
// the ad-free manager and the coin account as the launcher makes them, a local ad service
// (an ad stays on screen until EndAd), the providers and features `setup` asks for, and every
// frame the launcher's updates of the coin account, the fly manager and the window manager
// (those `setup` keeps on).
// Toasts and coin flights (and mission hints, if asked) are recorded; clicks go through the
// pointer.
//
// With `setup.tips`: gifts 1 Cash, 2 Cash, 3 GoldProduct; guides 1 Mission, 2 Spin, 3 Farm,
// 4 Research (rest 100 s each); news 1, 2; every picture of those rows; probes standing in
// for the mission and spin windows that guides open.
class WindowWorld : public GameUiFixture {
protected:
    struct Flight {
        Tandem::CurrencyType currency;
        int count;
        bool operator==(const Flight&) const = default;
    };

    static constexpr double kLevel1Income = WindowWorldSetup::kLevel1Income;

    void SetUp() override {
        GameUiFixture::SetUp();
        if (setup.seed) Platform::Random::InitState(*setup.seed);
        if (setup.battleTables) Pylon::Tables::LoadSmallBattleTables();
        Platform::AdService::Start(setup.adsReady);
        if (setup.fly) {
            flyFlags = Platform::GameObject::Create("Launch")->AddComponent<FlagLaunch>();
            flyFlags->mEnableFly = true;
        }
        Tandem::DataMgr::Instance()->Init();
        Tandem::NoAdMgr::Create();
        if (setup.coinsAtStart) Tandem::CoinMgr::Create();
        StartProviders();
        if (setup.tips) StartTips();
        Platform::Application::Get().AddAfterUpdateHook([this] {
            if (!mLive) return;
            if (setup.coinUpdates && Tandem::CoinMgr::HasInstance())
                Tandem::CoinMgr::Instance()->LogicUpdate();
            if (setup.fly && Tandem::FlyMgr::HasInstance())
                Tandem::FlyMgr::Instance()->LogicUpdate();
            if (setup.windowUpdates) Tandem::WindowMgr::Instance().LogicUpdate();
        });
        mLive = true;
        // A test may run TearDown and SetUp again between its cases: the records start empty.
        toasts.clear();
        flights.clear();
        hints.clear();
        Tandem::Toast::SetHandler([this](const std::string& text) { toasts.push_back(text); });
        mListening +=
            Tandem::EventManager::Subscribe<Tandem::LGCoinFly>([this](const Tandem::LGCoinFly& e) {
                flights.push_back({e.mCurrencyType, e.mCount});
            });
        if (setup.recordHints) {
            mListening += Tandem::EventManager::Subscribe<Tandem::LGMissionHint>(
                [this](const Tandem::LGMissionHint& e) { hints.push_back(e.mNum); });
        }
    }

    void TearDown() override {
        mLive = false;
        mListening.Clear();
        EndMissions();
        mRoster = nullptr;
        mPictures.reset();
        if (setup.tips) Tips::ClearTables();
        Tandem::FactoryMgr::Instance().RegIncome(nullptr);
        Tandem::FactoryMgr::Instance().RegFactory(nullptr);
        GameUiFixture::TearDown();
    }

    static Tandem::DataMgr* Data() { return Tandem::DataMgr::Instance(); }
    static double Coins() { return Tandem::CoinMgr::Instance()->mCoin(); }
    static void SetCoins(double coins) {
        Tandem::CoinMgr::Instance()->mCoinBean().ForceSetCoin(coins);
    }
    static double Diamonds() { return Data()->mDiamond(); }
    static void SetDiamonds(double diamonds) { Data()->AddDiamond(diamonds - Data()->mDiamond()); }

    // Opens window T and lets its show effect and its buttons' start-up run.
    template <class T>
    T* Open() {
        Mgr().OpenWindow<T>();
        RunFor(0.35f);
        return T::Instance();
    }

    // A pointer click at the centre of `button` as it is drawn now.
    void Click(const Platform::Component* button) {
        ASSERT_NE(button, nullptr);
        const auto* rect = button->gameObject().GetComponent<Platform::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Platform::Vector3 c = rect->WorldCenter();
        Tap({c.x, c.y});
        Frames(1);
    }
    // A click on `button` once the window's pop-in has ended.
    void ClickWhenShown(const Platform::Component* button) {
        ASSERT_NE(button, nullptr);
        RunFor(0.5f);
        Click(button);
    }

    // The counts the coin flights carried, in order; and all of them together.
    std::vector<int> FlightCounts() const {
        std::vector<int> counts;
        for (const Flight& f : flights) counts.push_back(f.count);
        return counts;
    }
    int FlownCoins() const {
        int sum = 0;
        for (const Flight& f : flights) sum += f.count;
        return sum;
    }

    // ---- battle (setup.battleTables)

    // The roster's first run: one level-1 hero and 75 coins.
    Pylon::FactoryDataMgr& Roster() {
        if (!mRoster) mRoster = &Pylon::FactoryDataMgr::Create();
        return *mRoster;
    }

    // ---- spin and shop

    // The spin manager over rows "Index RewardType Value Probability".
    static Tandem::SpinMgr& MakeSpin(const std::string& rows) {
        Meta::LoadSpin(rows);
        return Tandem::SpinMgr::Create();
    }
    // The shop manager over rows "ItemId ItemType Param Value Desc".
    static Tandem::ShopMgr& MakeShop(const std::string& rows) {
        Meta::LoadShop(rows);
        return Tandem::ShopMgr::Create();
    }

    // ---- missions

    // Fills the mission table from `rows` (data lines under the standard header).
    static void LoadMissions(const std::string& rows) { Meta::LoadMissions(rows); }

    // Creates the mission manager (and the coin account after it, when set-up has not) with
    // `rewardType` as the generated missions' reward; `kinds`, when given, replaces the
    // generator's kinds before the slots are built. `beforeSlots` runs after the creation and
    // before the scheduler tick that builds the slots, where the rest of the launcher's
    // start-up runs.
    static Tandem::MissionMgr& MakeMissions(
        Tandem::RewardType rewardType = Tandem::RewardType::Coin,
        const std::vector<Tandem::MissionType>& kinds = {},
        const std::function<void()>& beforeSlots = {}) {
        Tandem::MissionMgr& missions = Tandem::MissionMgr::Create();
        missions.mDefaultRewardType = rewardType;
        if (!kinds.empty()) missions.mRandomTypeList = kinds;
        if (!Tandem::CoinMgr::HasInstance()) Tandem::CoinMgr::Create();
        if (beforeSlots) beforeSlots();
        Tandem::Simulation::Tick();
        return missions;
    }

    // Stops the current mission manager listening, as a process end would.
    static void EndMissions() {
        if (Tandem::MissionMgr* missions = CurrentMissions()) missions->ClearMsg();
        Tandem::MissionMgr::DestroyInstance();
    }

    // The mission manager, without the lookup's error when there is none.
    static Tandem::MissionMgr* CurrentMissions() { return Tandem::MissionMgr::Find(); }

    static Tandem::MissionInfo& Slot(int index) {
        return *Tandem::MissionMgr::Instance()->mCurMissionList.at(static_cast<size_t>(index));
    }

    // ---- tips (setup.tips)

    Tandem::TipGiftInfo* Gift(size_t i) const { return mTips->tipGift.infoList[i].get(); }
    Tandem::TipGuideInfo* Guide(size_t i) const { return mTips->tipGuide.infoList[i].get(); }
    Tandem::TipNewsInfo* News(size_t i) const { return mTips->tipNews.infoList[i].get(); }

    // Puts a tip on offer as its part's draw would: counted, and taken if its kind says so.
    static Tandem::TipInfo* Offer(Tandem::TipGiftInfo* tip) {
        tip->tipGift->ChangeShowCount(1);
        return tip;
    }
    static Tandem::TipInfo* Offer(Tandem::TipGuideInfo* tip) {
        tip->Use();
        tip->tipGuide->ChangeShowCount(1);
        return tip;
    }
    static Tandem::TipInfo* Offer(Tandem::TipNewsInfo* tip) {
        tip->Use();
        tip->tipNews->ChangeShowCount(1);
        return tip;
    }

    WindowWorldSetup setup;
    FixedIncome mIncome;
    FixedFactory mFactory;
    FlyTestMode mode;                             // the income and best hero with setup.fly
    FlagLaunch* flyFlags = nullptr;               // with setup.fly: the launcher's flags
    Tandem::FlyMgr* fly = nullptr;                // with setup.fly
    Tandem::TipMgr* mTips = nullptr;              // with setup.tips
    std::vector<std::string> toasts;              // toasts shown
    std::vector<Flight> flights;                  // LGCoinFly events
    std::vector<int> hints;                       // with setup.recordHints: LGMissionHint counts
    std::unique_ptr<Tips::IconFolder> mPictures;  // with setup.tips: every picture of the tables

private:
    void StartProviders() {
        Tandem::FactoryMgr& factories = Tandem::FactoryMgr::Instance();
        if (setup.fly) {
            fly = &Tandem::FlyMgr::Create();
            FlyTestMode::RegisterModel();
            factories.RegIncome(&mode);
            factories.RegHero(&mode);
        } else if (setup.income) {
            mIncome.mPerSec = *setup.income;
            factories.RegIncome(&mIncome);
        }
        if (setup.factory) factories.RegFactory(&mFactory);
    }

    void StartTips() {
        Tips::LoadGift(Tips::GiftTable({"Cash", "Cash", "GoldProduct"}));
        Tips::LoadGuide(
            Tips::GuideTable({{"Mission", 100}, {"Spin", 100}, {"Farm", 100}, {"Research", 100}}));
        Tips::LoadNews(Tips::NewsTable(2));
        mTips = &Tandem::TipMgr::Create();
        mPictures = std::make_unique<Tips::IconFolder>(std::initializer_list<std::string>{
            "GiftIcon1", "GiftIcon2", "GiftIcon3", "Title1", "Title2", "Title3", "Title4",
            "GuideIcon1", "GuideIcon2", "GuideIcon3", "GuideIcon4", "NewsIcon1", "NewsIcon2"});
        RegisterProbe<AlphaWindow>({}, "ui/Win_MissionWindow");
        RegisterProbe<BetaWindow>({}, "ui/Win_SpinWindow");
    }

    bool mLive = false;  // the managers exist (the frame hook may run them)
    Pylon::FactoryDataMgr* mRoster = nullptr;
    Platform::Subscriptions mListening;  // the recordings above
};

}  // namespace PylonTest
