#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Send.h"

namespace Tandem::CoreTest {

class SendTest : public ::testing::Test {
protected:
    void SetUp() override { BaseSend::DestroyInstance(); }  // a fresh, empty table
    void TearDown() override { BaseSend::DestroyInstance(); }

    BroadcastCallBack Journal(int id, std::string text) {
        return BroadcastCallBack(this, id, [this, text](MsgArgs) { mJournal.push_back(text); });
    }

    std::vector<std::string> mJournal;
};

TEST_F(SendTest, MessageWithoutReceiversIsDropped) {
    Send::SendMsg(SendType::ShowFlyReward);
    Send::SendMsg(SendType::SpeedBoostOpen, true);
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowFlyReward), 0u);
}

TEST_F(SendTest, EqualCallbackIsRegisteredOnceAndOrderIsKept) {
    Send::RegisterMsg(SendType::ShowFlyReward, Journal(1, "one"));
    Send::RegisterMsg(SendType::ShowFlyReward, Journal(1, "one again"));  // same owner and id
    Send::RegisterMsg(SendType::ShowFlyReward, Journal(2, "two"));
    int otherOwner = 0;
    Send::RegisterMsg(SendType::ShowFlyReward, BroadcastCallBack(&otherOwner, 1, [this](MsgArgs) {
                          mJournal.push_back("other");
                      }));
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"one", "two", "other"}));

    mJournal.clear();
    Send::UnregisterMsg(SendType::ShowFlyReward, BroadcastCallBack(this, 1));
    Send::UnregisterMsg(SendType::ShowFlyReward, BroadcastCallBack(this, 9));    // not registered
    Send::UnregisterMsg(SendType::ResearchRefresh, BroadcastCallBack(this, 1));  // no list
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"two", "other"}));
}

TEST_F(SendTest, EveryCallbackGetsTheSameArguments) {
    std::vector<std::string> seen;
    auto reader = [&seen](MsgArgs args) {
        const int* kind = BroadcastCallBack::Arg<int>(args, 0);
        const bool* open = BroadcastCallBack::Arg<bool>(args, 1);
        seen.push_back(std::to_string(args.size()) + ":" + (kind ? std::to_string(*kind) : "-") +
                       ":" + (open ? (*open ? "open" : "closed") : "-"));
    };
    Send::RegisterMsg(SendType::ShowFlyBtn, BroadcastCallBack(this, 1, reader));
    Send::RegisterMsg(SendType::ShowFlyBtn, BroadcastCallBack(this, 2, reader));
    Send::SendMsg(SendType::ShowFlyBtn, 2, true);
    Send::SendMsg(SendType::ShowFlyBtn, std::string("wrong"));  // mistyped and missing arguments
    std::vector<std::any> packed{std::any(4), std::any(false)};
    Send::SendMsg(SendType::ShowFlyBtn, packed);
    EXPECT_EQ(seen, (std::vector<std::string>{"2:2:open", "2:2:open", "1:-:-", "1:-:-",
                                              "2:4:closed", "2:4:closed"}));
}

TEST_F(SendTest, ChangesDuringDeliveryAffectOnlyLaterMessages) {
    Send::RegisterMsg(SendType::BuffChange, BroadcastCallBack(this, 1, [this](MsgArgs) {
                          mJournal.push_back("first");
                          Send::UnregisterMsg(SendType::BuffChange, BroadcastCallBack(this, 1));
                          Send::UnregisterMsg(SendType::BuffChange, BroadcastCallBack(this, 2));
                          Send::RegisterMsg(SendType::BuffChange, Journal(3, "third"));
                      }));
    Send::RegisterMsg(SendType::BuffChange, Journal(2, "second"));
    Send::SendMsg(SendType::BuffChange, true);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first", "second"}));

    mJournal.clear();
    Send::SendMsg(SendType::BuffChange, false);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"third"}));
}

TEST_F(SendTest, CallbackWithoutActionIsHarmless) {
    Send::RegisterMsg(SendType::ResearchRefresh, BroadcastCallBack(this, 1));
    Send::RegisterMsg(SendType::ResearchRefresh, Journal(2, "ran"));
    Send::SendMsg(SendType::ResearchRefresh);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"ran"}));
}

TEST(SendTypeTest, ValuesAreTheMessageNumbers) {
    struct Case {
        SendType type;
        int value;
    };
    const Case cases[] = {
        {SendType::LoadingProgress, 1},        {SendType::UnlockAllView, 2},
        {SendType::SpeedBoostOpen, 3},         {SendType::BuffChange, 4},
        {SendType::AutoCollectOpen, 5},        {SendType::ShowTip, 6},
        {SendType::ShowFlyReward, 7},          {SendType::ShowFlyBtn, 8},
        {SendType::AchievementCanComplete, 9}, {SendType::AchievementProfitChange, 10},
        {SendType::ResearchRefresh, 11},       {SendType::FactoryChange, 12},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value);
}

TEST_F(SendTest, ASubscribedActionReceivesUntilItsSubscriptionGoes) {
    Subscription first = Send::Subscribe(SendType::ShowTip, [this](MsgArgs args) {
        const int* n = BroadcastCallBack::Arg<int>(args, 0);
        mJournal.push_back("first:" + std::to_string(n ? *n : -1));
    });
    Send::RegisterMsg(SendType::ShowTip, Journal(1, "registered"));
    {
        Subscription second =
            Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("second"); });
        EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), 3u);
        Send::SendMsg(SendType::ShowTip, 4);
    }
    Send::UnregisterMsg(SendType::ShowTip, BroadcastCallBack(this, 1));
    Send::SendMsg(SendType::ShowTip, 5);
    first.Reset();
    Send::SendMsg(SendType::ShowTip, 6);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first:4", "registered", "second", "first:5"}));
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), 0u);
}

TEST_F(SendTest, ASubscriptionResetDuringDeliveryAffectsLaterMessagesOnly) {
    Subscription later;
    Subscription own = Send::Subscribe(SendType::ShowTip, [&, this](MsgArgs) {
        mJournal.push_back("own");
        own.Reset();
        later.Reset();
    });
    later = Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("later"); });
    Send::SendMsg(SendType::ShowTip);
    Send::SendMsg(SendType::ShowTip);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"own", "later"}));
}

TEST_F(SendTest, ASubscriptionOutlivingAForgottenTableIsHarmless) {
    Subscription old =
        Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("old"); });
    BaseSend::DestroyInstance();
    Subscription fresh =
        Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("fresh"); });
    old.Reset();  // unregisters from the forgotten table, not from the new one
    Send::SendMsg(SendType::ShowTip);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"fresh"}));
}

}  // namespace Tandem::CoreTest
