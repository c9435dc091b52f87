/*
 * Exercises message delivery through Send: who receives a SendType message, in which order, with
 * which arguments, and what happens when subscriptions change or end. Subscribe puts an action
 * into the table held by BaseSend and returns a Subscription that takes it out again on Reset or
 * at the end of its scope. SendMsg packs its arguments into a MsgArgs list and hands it to the
 * actions for that type. Most tests let those actions write into mJournal and compare the journal
 * with the expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Send.h"

namespace Tandem::CoreTest {

class SendTest : public ::testing::Test {
protected:
    // The table is shared through BaseSend::Instance(), so callbacks left by one test would
    // otherwise be counted and called in the next.
    void SetUp() override { BaseSend::DestroyInstance(); }  // a fresh, empty table
    void TearDown() override { BaseSend::DestroyInstance(); }

    // An action that writes `text` into the journal.
    BroadcastCallBack::Action Journal(std::string text) {
        // The text is captured by value because the parameter is gone by the time a message
        // arrives. The fixture is captured by pointer and must outlive the delivery.
        return [this, text](MsgArgs) { mJournal.push_back(text); };
    }

    std::vector<std::string> mJournal;
};

TEST_F(SendTest, MessageWithoutReceiversIsDropped) {
    Send::SendMsg(SendType::ShowFlyReward);
    Send::SendMsg(SendType::SpeedBoostOpen, true);
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowFlyReward), 0u);
}

TEST_F(SendTest, ReceiversHearInOrderUntilTheirSubscriptionGoes) {
    Subscription one = Send::Subscribe(SendType::ShowFlyReward, Journal("one"));
    Subscription two = Send::Subscribe(SendType::ShowFlyReward, Journal("two"));
    Subscription other = Send::Subscribe(SendType::ShowFlyReward, Journal("other"));
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"one", "two", "other"}));

    mJournal.clear();
    one.Reset();
    one.Reset();        // already gone: nothing happens
    Subscription none;  // holds nothing
    none.Reset();
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"two", "other"}));
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowFlyReward), 2u);
}

TEST_F(SendTest, EveryCallbackGetsTheSameArguments) {
    std::vector<std::string> seen;
    // Writes count:kind:open for each call. Arg gives a null pointer when the argument is missing
    // or has another type, and that shows as "-".
    auto reader = [&seen](MsgArgs args) {
        const int* kind = BroadcastCallBack::Arg<int>(args, 0);
        const bool* open = BroadcastCallBack::Arg<bool>(args, 1);
        seen.push_back(std::to_string(args.size()) + ":" + (kind ? std::to_string(*kind) : "-") +
                       ":" + (open ? (*open ? "open" : "closed") : "-"));
    };
    Subscriptions subs;
    subs += Send::Subscribe(SendType::ShowFlyBtn, reader);
    subs += Send::Subscribe(SendType::ShowFlyBtn, reader);
    Send::SendMsg(SendType::ShowFlyBtn, 2, true);
    Send::SendMsg(SendType::ShowFlyBtn, std::string("wrong"));  // mistyped and missing arguments
    // A vector of std::any is taken as the argument list itself, not as one argument, so the
    // reader sees a count of 2 and the text "2:4:closed".
    std::vector<std::any> packed{std::any(4), std::any(false)};
    Send::SendMsg(SendType::ShowFlyBtn, packed);
    // Three messages reach two receivers each, which makes six entries in pairs.
    EXPECT_EQ(seen, (std::vector<std::string>{"2:2:open", "2:2:open", "1:-:-", "1:-:-",
                                              "2:4:closed", "2:4:closed"}));
}

TEST_F(SendTest, ChangesDuringDeliveryAffectOnlyLaterMessages) {
    // Declared before any action is registered, since the first action refers to all three by
    // reference and changes them while it runs.
    Subscription first, second, third;
    first = Send::Subscribe(SendType::BuffChange, [&, this](MsgArgs) {
        mJournal.push_back("first");
        first.Reset();
        second.Reset();
        // Adding a receiver during delivery must not extend the message under way: "third" is
        // absent from the first journal and alone in the next one. "second" is the reverse case,
        // removed before its turn but still called once.
        third = Send::Subscribe(SendType::BuffChange, Journal("third"));
    });
    second = Send::Subscribe(SendType::BuffChange, Journal("second"));
    Send::SendMsg(SendType::BuffChange, true);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first", "second"}));

    mJournal.clear();
    Send::SendMsg(SendType::BuffChange, false);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"third"}));
}

TEST_F(SendTest, CallbackWithoutActionIsHarmless) {
    // The empty braces make an action with nothing to call. Delivery has to pass over it and still
    // reach the receiver behind it.
    Subscription empty = Send::Subscribe(SendType::ResearchRefresh, {});
    Subscription ran = Send::Subscribe(SendType::ResearchRefresh, Journal("ran"));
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
    // Pins each enumerator to its number, so inserting or reordering one in the middle of the enum
    // fails here.
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value);
}

TEST_F(SendTest, ASubscribedActionReceivesUntilItsSubscriptionGoes) {
    Subscription first = Send::Subscribe(SendType::ShowTip, [this](MsgArgs args) {
        const int* n = BroadcastCallBack::Arg<int>(args, 0);
        mJournal.push_back("first:" + std::to_string(n ? *n : -1));
    });
    Subscription registered = Send::Subscribe(SendType::ShowTip, Journal("registered"));
    {
        // Lives just for this block, so it hears message 4 and is gone before message 5 without an
        // explicit Reset.
        Subscription second =
            Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("second"); });
        EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), 3u);
        Send::SendMsg(SendType::ShowTip, 4);
    }
    registered.Reset();
    Send::SendMsg(SendType::ShowTip, 5);
    first.Reset();
    Send::SendMsg(SendType::ShowTip, 6);
    // Message 4 reaches all three in subscription order, message 5 just the first, and message 6
    // nobody.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"first:4", "registered", "second", "first:5"}));
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), 0u);
}

TEST_F(SendTest, ASubscriptionResetDuringDeliveryAffectsLaterMessagesOnly) {
    Subscription later;
    // The action refers to own inside own's initializer. That works because it runs on a later
    // SendMsg, when own already holds the subscription.
    Subscription own = Send::Subscribe(SendType::ShowTip, [&, this](MsgArgs) {
        mJournal.push_back("own");
        own.Reset();
        later.Reset();
    });
    later = Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("later"); });
    Send::SendMsg(SendType::ShowTip);
    Send::SendMsg(SendType::ShowTip);
    // Two messages were sent but each name appears once: both resets happen during the first
    // delivery, which still completes, and the second finds no receiver.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"own", "later"}));
}

TEST_F(SendTest, ASubscriptionOutlivingAForgottenTableIsHarmless) {
    Subscription old =
        Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("old"); });
    // Drops the table while old still refers to it; the next Subscribe then goes into a new table.
    BaseSend::DestroyInstance();
    Subscription fresh =
        Send::Subscribe(SendType::ShowTip, [this](MsgArgs) { mJournal.push_back("fresh"); });
    old.Reset();  // unregisters from the forgotten table, not from the new one
    Send::SendMsg(SendType::ShowTip);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"fresh"}));
}

}  // namespace Tandem::CoreTest
