#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "support/RosterFixture.h"

namespace Pylon {
namespace {

// The roster over a real save file: a run, a restart with a fresh process state (new managers,
// the store reopened from disk), and the roster must come back as it was.
class RosterPersistenceTest : public Tables::RosterTest {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("pylon_roster_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        RosterTest::SetUp();
        // Start the services again over the file store.
        Tandem::CoinMgr::DestroyInstance();
        Platform::Scene::Active().Clear();
        OpenStore();
        StartServices();
    }
    void TearDown() override {
        RosterTest::TearDown();
        CloseStore();
        std::filesystem::remove_all(mDir);
    }

    void OpenStore() {
        mStore = std::make_unique<Platform::KeyValueStore>();
        ASSERT_TRUE(mStore->Open(mDir.string()).Ok());
        Platform::Prefs::Use(mStore.get());
    }
    void CloseStore() {
        Platform::Prefs::Use(nullptr);
        if (mStore) mStore->Close();
        mStore.reset();
    }
    // Saves, drops every manager and the store, and starts again from the file.
    FactoryDataMgr& Restart() {
        ASSERT_SAVE();
        FactoryDataMgr::DestroyInstance();
        Tandem::CoinMgr::DestroyInstance();
        Platform::Scene::Active().Clear();
        CloseStore();
        OpenStore();
        StartServices();
        return MakeRoster();
    }
    void ASSERT_SAVE() { EXPECT_TRUE(mStore->Save()); }

    std::filesystem::path mDir;
    std::unique_ptr<Platform::KeyValueStore> mStore;
};

TEST_F(RosterPersistenceTest, RosterSurvivesARestart) {
    FactoryDataMgr& first = MakeRoster();
    first.OnSuccessUpSummon(0, 0);  // slot 1
    HeroPtr a = first.OnSuccessUpSummon(3, 0);
    HeroPtr b = first.OnSuccessUpSummon(3, 0);
    ASSERT_TRUE(first.MergeHero(a.get(), b.get()).mSuccess);  // a level 4 on b's slot
    first.UpMainLevel();
    first.OnSuccessUpSummon(0, 0);
    HeroPtr moved = first.mHeros().front();
    ASSERT_TRUE(first.MoveHero(moved.get(), 14).mSuccess);
    SetCoins(123.5);

    struct Snapshot {
        int32_t id, level, slot;
    };
    std::vector<Snapshot> before;
    for (const HeroPtr& hero : first.mHeros()) {
        before.push_back({hero->mHeroID, hero->mLevel(), hero->mHeroPos()});
    }
    const int32_t counter = first.mSummonLV();
    const int32_t lastID = first.mHeros().back()->mHeroID;
    added.clear();

    FactoryDataMgr& second = Restart();
    EXPECT_EQ(second.mMainLV(), 2);
    EXPECT_EQ(second.mSummonLV(), counter);
    EXPECT_DOUBLE_EQ(Coins(), 123.5);  // not a first run: no reset to 75
    EXPECT_TRUE(added.empty());
    ASSERT_EQ(second.mHeros().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const HeroPtr& hero = second.mHeros()[i];
        EXPECT_EQ(hero->mHeroID, before[i].id);
        EXPECT_EQ(hero->mLevel(), before[i].level);
        EXPECT_EQ(hero->mHeroPos(), before[i].slot);
        ASSERT_TRUE(hero->mRefHero);
        EXPECT_EQ(hero->mRefHero->HeroLevel, before[i].level);
    }
    EXPECT_EQ(second.mRefFloor()->PrefabName, "F2");
    // Ids go on from where they were; merged-away ids never come back.
    HeroPtr next = second.OnSuccessUpSummon(0, 0);
    ASSERT_TRUE(next);
    EXPECT_GT(next->mHeroID, lastID);
}

TEST_F(RosterPersistenceTest, MergedHeroKeysAreGoneFromTheFile) {
    FactoryDataMgr& first = MakeRoster();
    HeroPtr a = first.mHeros().front();
    HeroPtr b = first.OnSuccessUpSummon(0, 0);
    ASSERT_TRUE(first.MergeHero(a.get(), b.get()).mSuccess);
    const int32_t goneA = a->mHeroID, goneB = b->mHeroID;
    Restart();
    for (int32_t id : {goneA, goneB}) {
        EXPECT_FALSE(Tandem::LocalSave::HasKey(fmt::format("Hero_{0}_LV", id)));
        EXPECT_FALSE(Tandem::LocalSave::HasKey(fmt::format("Hero_{0}_Pos", id)));
    }
    EXPECT_EQ(FactoryDataMgr::Instance()->mHeroNum(), 1);
}

}  // namespace
}  // namespace Pylon
