/*
 * Drives the window manager through opening, closing, grouping, backdrops, effects, input
 * blocking, updates and scene unloads. RegisterProbe supplies window assets whose hooks write
 * "Class:Hook" lines to a shared HookLog, while WindowEvents gathers the open and close notices
 * from the event bus. Most cases set up their windows, empty the log, take one step and compare
 * the log, the notices and the list of open windows. Windows are built on first request and kept
 * after closing, so the cases tell building (InitCtrl) apart from opening.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameEvents.h"
#include "core/Send.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "support/ProbeWindows.h"
#include "support/UiFixture.h"
#include "ui/base/MaskItemView.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/WindowMgr.h"

namespace PylonTest {
namespace {

using Tandem::OpenAnimType;
using Tandem::UIMaskState;
using Tandem::WindowInfo;
using Tandem::WindowType;

// Opens and closes as the bus reports them: "open:Name" / "close:Name".
class WindowEvents {
public:
    // Both listeners write to this object through this, so it has to stay in place while it
    // listens. A case creates it just before the step it watches, since earlier notices are not
    // recorded.
    WindowEvents() {
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventOpenWindow>(
            [this](const Tandem::LGEventOpenWindow& e) { mSeen.push_back("open:" + e.mName); });
        mListening += Tandem::EventManager::Subscribe<Tandem::LGEventCloseWindow>(
            [this](const Tandem::LGEventCloseWindow& e) { mSeen.push_back("close:" + e.mName); });
    }
    std::vector<std::string> mSeen;
    // Declared after mSeen, so it is destroyed first and the vector outlives the subscriptions
    // that write to it.
    Platform::Subscriptions mListening;
};

class WindowMgrTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The log is shared between tests, so lines left by an earlier one would break the exact
        // comparisons below.
        HookLog().clear();
    }

    // Looked up anew at every call, because the root goes away with its scene and a stored pointer
    // would then dangle.
    static Tandem::UIRootTwoD* Root() { return Tandem::UIRootTwoD::Instance(); }
};

using Hooks = std::vector<std::string>;

TEST_F(WindowMgrTest, InstanceOfANeverOpenedWindowIsHiddenInitialisedAndOnItsLayer) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.windowType = WindowType::Modal; });
    AlphaWindow* win = AlphaWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->hasOpen);
    EXPECT_FALSE(win->gameObject().ActiveSelf());
    EXPECT_EQ(win->gameObject().Name(), "Win_AlphaWindow");
    EXPECT_EQ(win->transform().Parent(), &Root()->modalCanvas->transform());
    EXPECT_NE(win->GetComponent<Platform::CanvasGroup>(), nullptr) << "opacity group added";
    // Building a window runs InitCtrl alone; the opening hooks wait for OpenWindow.
    EXPECT_EQ(HookLog(), (Hooks{"AlphaWindow:InitCtrl"}));
    EXPECT_EQ(AlphaWindow::Instance(), win) << "one instance per class";
    EXPECT_EQ(Mgr().GetWindow("AlphaWindow"), win);
    EXPECT_EQ(HookLog().size(), 1u) << "set up once";
}

TEST_F(WindowMgrTest, EachWindowTypeParentsToItsLayerCanvas) {
    struct Case {
        int type;
        const char* canvas;  // name of the layer canvas, or null when unparented
    };
    // The types 7 and -1 match no layer. Such a window is still built, but it gets no parent.
    const Case cases[] = {{0, "NormalCanvas"}, {1, "ModalCanvas"}, {2, "TipCanvas"},
                          {3, "SystemCanvas"}, {7, nullptr},       {-1, nullptr}};
    for (const Case& c : cases) {
        // Both the built window and its template have to go before the next round. Otherwise
        // GetWindow would return the window of the previous type and the new setting would not be
        // read.
        Mgr().Clear();
        Platform::Templates::Clear();
        RegisterProbe<AlphaWindow>(
            [&](WindowInfo& i) { i.windowType = static_cast<WindowType>(c.type); });
        AlphaWindow* win = dynamic_cast<AlphaWindow*>(Mgr().GetWindow("AlphaWindow"));
        ASSERT_NE(win, nullptr);
        Platform::Transform* parent = win->transform().Parent();
        if (c.canvas) {
            // An ASSERT here because the next line reads through the pointer.
            ASSERT_NE(parent, nullptr) << c.type;
            EXPECT_EQ(parent->gameObject().Name(), c.canvas) << c.type;
        } else {
            EXPECT_EQ(parent, nullptr) << c.type;
        }
    }
}

TEST_F(WindowMgrTest, OpenRunsTheHooksInOrderShowsAndBroadcasts) {
    RegisterProbe<AlphaWindow>();
    WindowEvents events;
    Mgr().OpenWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    EXPECT_TRUE(win->hasOpen);
    EXPECT_TRUE(win->gameObject().ActiveSelf());
    // OnPreOpen runs before InitMsg subscribes, and OnOpen comes last. Without an opening effect
    // the whole sequence finishes inside the OpenWindow call.
    EXPECT_EQ(HookLog(), (Hooks{"AlphaWindow:InitCtrl", "AlphaWindow:OnPreOpen",
                                "AlphaWindow:InitMsg", "AlphaWindow:OnOpen"}));
    EXPECT_EQ(events.mSeen, (std::vector<std::string>{"open:AlphaWindow"}));
    EXPECT_EQ(Mgr().mOpenWinNames(), (std::vector<std::string>{"AlphaWindow"}));
}

TEST_F(WindowMgrTest, OpeningAnOpenWindowChangesNothingNotEvenItsPlace) {
    RegisterProbe<AlphaWindow>();
    RegisterProbe<BetaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    Platform::Transform& alpha = AlphaWindow::Instance()->transform();
    const int alphaIndex = alpha.GetSiblingIndex();
    // Alpha has to lie behind Beta at this point; if it were in front already, raising it would
    // not change its index and the check below would prove nothing.
    ASSERT_LT(alphaIndex, BetaWindow::Instance()->transform().GetSiblingIndex());
    HookLog().clear();
    WindowEvents events;
    Mgr().OpenWindow<AlphaWindow>();
    EXPECT_TRUE(HookLog().empty());
    EXPECT_TRUE(events.mSeen.empty());
    EXPECT_EQ(alpha.GetSiblingIndex(), alphaIndex) << "not raised";
    EXPECT_EQ(Mgr().mOpenWinNames(), (std::vector<std::string>{"AlphaWindow", "BetaWindow"}));
}

TEST_F(WindowMgrTest, OpeningRaisesTheWindowInFrontOfItsLayer) {
    RegisterProbe<AlphaWindow>();
    RegisterProbe<BetaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    // The close is needed: opening a window that is still open leaves it where it is.
    Mgr().CloseWindow<AlphaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Platform::Transform* layer = &Root()->normalCanvas->transform();
    // The last child is the front of the layer, so the reopened window must have moved behind no
    // other.
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), &AlphaWindow::Instance()->transform());
}

TEST_F(WindowMgrTest, CloseRunsTheHooksHidesAndBroadcasts) {
    RegisterProbe<AlphaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    HookLog().clear();
    WindowEvents events;
    Mgr().CloseWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    EXPECT_FALSE(win->hasOpen);
    EXPECT_FALSE(win->gameObject().ActiveSelf());
    // The message subscriptions go first, so OnPreClose and OnClose run when the window no longer
    // listens to messages.
    EXPECT_EQ(HookLog(),
              (Hooks{"AlphaWindow:ClearMsg", "AlphaWindow:OnPreClose", "AlphaWindow:OnClose"}));
    EXPECT_EQ(events.mSeen, (std::vector<std::string>{"close:AlphaWindow"}));
    EXPECT_TRUE(Mgr().mOpenWinNames().empty());
}

TEST_F(WindowMgrTest, ClosingAWindowThatIsNotOpenOnlyInstantiatesIt) {
    RegisterProbe<AlphaWindow>();
    WindowEvents events;
    Mgr().CloseWindow<AlphaWindow>();
    // CloseWindow fetches the window before it looks at its state. That builds it and runs
    // InitCtrl, but as it is not open, no closing hook runs and no notice goes out.
    EXPECT_EQ(HookLog(), (Hooks{"AlphaWindow:InitCtrl"}));
    EXPECT_TRUE(events.mSeen.empty());
    ASSERT_NE(AlphaWindow::Instance(), nullptr);
    EXPECT_FALSE(AlphaWindow::Instance()->gameObject().ActiveSelf());
}

TEST_F(WindowMgrTest, MissingAssetIsReportedOnceAndEveryRequestFails) {
    WindowEvents events;
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().CloseWindow<AlphaWindow>();
    // The failed lookup is remembered, so the asset error appears once. The second error counts
    // requests: two opens and one close make 3.
    EXPECT_EQ(log->Count("无法获得窗口AlphaWindow资源！", Platform::LogLevel::Error), 1);
    EXPECT_EQ(log->Count("open window fail window is null AlphaWindow", Platform::LogLevel::Error),
              3);
    EXPECT_EQ(AlphaWindow::Instance(), nullptr);
    EXPECT_TRUE(events.mSeen.empty());
    EXPECT_TRUE(Mgr().mOpenWinNames().empty());
    // Registered later, the asset is still not looked up again.
    RegisterProbe<AlphaWindow>();
    EXPECT_EQ(Mgr().GetWindow("AlphaWindow"), nullptr);
}

TEST_F(WindowMgrTest, AssetWithoutWindowComponentIsNoWindow) {
    Platform::Templates::Register("ui/Win_AlphaWindow", [](Platform::Transform* parent) {
        return Platform::UiFactory::CreateRect("Plain", parent);
    });
    EXPECT_EQ(Mgr().GetWindow("AlphaWindow"), nullptr);
    // This failure is remembered like a missing asset: the asset is instantiated once, found to
    // lack the component, and later requests get null at once.
    EXPECT_EQ(log->Count("预制上没有挂对应的脚本:AlphaWindow", Platform::LogLevel::Error), 1);
    Mgr().OpenWindow<AlphaWindow>();
    EXPECT_EQ(log->Count("open window fail window is null AlphaWindow"), 1);
    // The count matches part of a message, so it would include a second report for whatever window
    // name.
    EXPECT_EQ(log->Count("预制上没有挂对应的脚本:"), 1) << "not instantiated again";
}

TEST_F(WindowMgrTest, AssetLookupPrefersTheRegistryThenTheUIPathThenTheFallback) {
    // Builds a template factory whose window carries the given mark as its tag, so the tag tells
    // which source supplied it. The inner lambda keeps a plain pointer, which is enough because
    // the marks are string literals.
    auto marked = [](const char* mark) {
        return [mark](Platform::Transform* parent) {
            Platform::GameObject* root = Platform::UiFactory::CreateRect(mark, parent);
            root->AddComponent<WindowInfo>();
            root->AddComponent<AlphaWindow>();
            root->SetTag(mark);
            return root;
        };
    };
    Platform::Templates::Register("ui/Win_AlphaWindow", marked("fallback"));
    Platform::Templates::Register("Pylon/UI/Win_AlphaWindow", marked("project"));
    Platform::Templates::Register("ui/Win_BetaWindow", marked("fallback"));
    // Alpha exists under both paths and must come from this one; Beta exists only under ui/ and so
    // shows the fallback.
    Mgr().RegUIPath("Pylon/UI");
    // Registered assets outlive Clear(): a name no other test uses.
    Mgr().RegisterAsset("RegisteredWindow", marked("registered"));
    Mgr().RegisterAsset("RegisteredWindow", marked("second"));  // the first registration stays
    EXPECT_EQ(Mgr().GetWindow("AlphaWindow")->gameObject().Tag(), "project");
    EXPECT_EQ(Mgr().GetWindow("BetaWindow")->gameObject().Tag(), "fallback");
    EXPECT_EQ(Mgr().GetWindow("RegisteredWindow")->gameObject().Tag(), "registered");
    EXPECT_TRUE(Mgr().HasAsset("RegisteredWindow"));
    EXPECT_FALSE(Mgr().HasAsset("DeltaWindow"));
    EXPECT_FALSE(log->Contains("无法获得窗口")) << "HasAsset looks without side effects";
}

TEST_F(WindowMgrTest, OpeningAWindowClosesTheOthersOfItsGroupFirst) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.group = 3; });
    RegisterProbe<BetaWindow>([](WindowInfo& i) { i.group = 3; });
    RegisterProbe<GammaWindow>();
    RegisterProbe<DeltaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<GammaWindow>();
    Mgr().OpenWindow<DeltaWindow>();
    // Builds Beta ahead of time so that its InitCtrl line falls before the log is cleared. The
    // first line afterwards is then the closing of Alpha.
    BetaWindow::Instance();
    WindowEvents events;
    HookLog().clear();
    Mgr().OpenWindow<BetaWindow>();
    // The group is cleared before the new window opens, so two windows of group 3 are not open
    // together and listeners hear the close first.
    EXPECT_EQ(events.mSeen, (std::vector<std::string>{"close:AlphaWindow", "open:BetaWindow"}));
    EXPECT_EQ(HookLog().front(), "AlphaWindow:CloseWindow")
        << "closed through its virtual CloseWindow";
    EXPECT_FALSE(AlphaWindow::Instance()->hasOpen);
    EXPECT_TRUE(GammaWindow::Instance()->hasOpen) << "group 0 windows never close each other";
    EXPECT_TRUE(DeltaWindow::Instance()->hasOpen);
    // The list keeps the opening order: Alpha drops out and Beta joins at the end.
    EXPECT_EQ(Mgr().mOpenWinNames(),
              (std::vector<std::string>{"GammaWindow", "DeltaWindow", "BetaWindow"}));
}

TEST_F(WindowMgrTest, CloseGroupWindowClosesTheGroupInOpeningOrder) {
    RegisterProbe<AlphaWindow>();
    RegisterProbe<BetaWindow>();
    RegisterProbe<GammaWindow>();
    // Opened in the reverse of the order of registration, so the result shows which of the two
    // orders the group close follows.
    Mgr().OpenWindow<GammaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    // Settings may change while open; the group call reads them as they are.
    GammaWindow::Instance()->windowInfo().group = 1;
    AlphaWindow::Instance()->windowInfo().group = 1;
    BetaWindow::Instance()->windowInfo().group = 2;
    WindowEvents events;
    Mgr().CloseGroupWindow(1);
    Mgr().CloseGroupWindow(1);  // nothing of the group is open any more
    // One close notice for each window of group 1, although the group was closed twice.
    EXPECT_EQ(events.mSeen, (std::vector<std::string>{"close:GammaWindow", "close:AlphaWindow"}));
    EXPECT_TRUE(BetaWindow::Instance()->hasOpen);
}

TEST_F(WindowMgrTest, MaskedWindowsEachHaveTheirBackdropRightBehindThem) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.mask = true; });
    RegisterProbe<BetaWindow>([](WindowInfo& i) { i.mask = true; });
    RegisterProbe<GammaWindow>([](WindowInfo& i) { i.mask = true; });
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    // Gives the sibling directly before the window in its layer. The window must not be the first
    // child, or the index would be -1.
    auto behind = [](Tandem::BaseWindow* w) {
        Platform::Transform& t = w->transform();
        return t.Parent()->GetChild(t.GetSiblingIndex() - 1);
    };
    AlphaWindow* a = AlphaWindow::Instance();
    BetaWindow* b = BetaWindow::Instance();
    ASSERT_TRUE(a->mask && b->mask);
    // With two masked windows open at once, each needs a backdrop of its own.
    EXPECT_NE(a->mask, b->mask);
    EXPECT_EQ(behind(a), &a->mask->ItemGO->transform());
    EXPECT_EQ(behind(b), &b->mask->ItemGO->transform());
    EXPECT_EQ(a->mask->ItemGO->Name(), "Mask");
    EXPECT_TRUE(a->mask->ItemGO->ActiveSelf());
    EXPECT_EQ(a->mask->State, UIMaskState::Use);

    // Closing the front one frees its backdrop for the next masked window.
    std::shared_ptr<Tandem::MaskItemView> freed = b->mask;
    Mgr().CloseWindow<BetaWindow>();
    EXPECT_EQ(b->mask, nullptr);
    EXPECT_EQ(freed->State, UIMaskState::None);
    EXPECT_FALSE(freed->ItemGO->ActiveSelf());
    Mgr().OpenWindow<GammaWindow>();
    GammaWindow* g = GammaWindow::Instance();
    EXPECT_EQ(g->mask, freed);
    EXPECT_EQ(behind(g), &freed->ItemGO->transform());
    EXPECT_EQ(behind(a), &a->mask->ItemGO->transform()) << "the other backdrop stays in place";
    // Three masked windows were opened but no more than two at the same time, so the pool stays at
    // 2.
    EXPECT_EQ(Mgr().MaskPoolSize(), 2);
}

TEST_F(WindowMgrTest, BackdropsFollowTheirWindowsAcrossLayers) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.mask = true; });
    RegisterProbe<BetaWindow>([](WindowInfo& i) {
        i.mask = true;
        i.windowType = WindowType::System;
    });
    // Opening and closing Alpha leaves one free backdrop on the normal layer. Beta then needs it
    // on the system layer, so reuse has to move it to another parent as well.
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().CloseWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    BetaWindow* b = BetaWindow::Instance();
    ASSERT_TRUE(b->mask);
    EXPECT_EQ(b->mask->ItemGO->transform().Parent(), &Root()->systemCanvas->transform());
    EXPECT_EQ(Mgr().MaskPoolSize(), 1) << "the freed backdrop was reused";
}

// One parameter of the effect tests. The name becomes the suffix of the test's name, so it has to
// be unique and limited to letters, digits and underscores.
struct EffectCase {
    const char* name;
    OpenAnimType type;
};

class WindowEffectTest : public WindowMgrTest, public ::testing::WithParamInterface<EffectCase> {};

// The effects run on unscaled time: a stopped game still animates its windows.
TEST_P(WindowEffectTest, OpenAndCloseEffectsCompleteAfterAnimTimeAtTimeScaleZero) {
    const OpenAnimType type = GetParam().type;
    // The same effect is used both ways, and the type is captured by value because the setup runs
    // later, when the asset is instantiated. The two positions differ, so a move in either
    // direction shows.
    RegisterProbe<AlphaWindow>([type](WindowInfo& i) {
        i.openAnimType = type;
        i.closeAnimType = type;
        i.animTime = 0.3f;
        i.defaultPos = {0, -500, 0};
        i.openPos = {0, 20, 0};
    });
    Platform::Time::SetTimeScale(0);
    Mgr().OpenWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    // Counts OnOpen lines in the log as it stands at the time of the call. OnOpen marks the end of
    // the opening effect, so 0 means it is still running.
    auto opened = [] {
        return std::count(HookLog().begin(), HookLog().end(), "AlphaWindow:OnOpen");
    };
    EXPECT_EQ(opened(), 0);
    EXPECT_TRUE(win->tweener.IsActive());
    // The time is split around the 0.3 s of the effect: at 0.25 s it must still run, at 0.35 s it
    // must be over.
    RunFor(0.25f);
    EXPECT_EQ(opened(), 0) << "still animating";
    RunFor(0.1f);
    EXPECT_EQ(opened(), 1);
    EXPECT_FALSE(win->tweener.IsActive()) << "the completion forgets the tween";
    // All three properties are checked for every effect type: those an effect does not animate
    // must have their open values too.
    EXPECT_EQ(win->transform().LocalScale(), Platform::Vector3::One());
    EXPECT_FLOAT_EQ(win->canvasGroup().Alpha(), 1.f);
    EXPECT_EQ(win->transform().LocalPosition(), Platform::Vector3(0, 20, 0));

    Mgr().CloseWindow<AlphaWindow>();
    // The flag drops at once while the object stays active, so hasOpen and ActiveSelf differ for
    // the length of the effect.
    EXPECT_FALSE(win->hasOpen) << "closed from the start of the effect";
    RunFor(0.25f);
    EXPECT_TRUE(win->gameObject().ActiveSelf()) << "visible while it animates out";
    RunFor(0.1f);
    EXPECT_FALSE(win->gameObject().ActiveSelf());
    // A finished close leaves the animated property in its away state: the position at defaultPos,
    // scale and opacity at zero.
    switch (type) {
        case OpenAnimType::Position:
            EXPECT_EQ(win->transform().LocalPosition(), Platform::Vector3(0, -500, 0));
            break;
        case OpenAnimType::Scale:
            EXPECT_EQ(win->transform().LocalScale(), Platform::Vector3::Zero());
            break;
        case OpenAnimType::Alpha:
            EXPECT_FLOAT_EQ(win->canvasGroup().Alpha(), 0.f);
            break;
        case OpenAnimType::ScaleAndAlpha:
            EXPECT_EQ(win->transform().LocalScale(), Platform::Vector3::Zero());
            EXPECT_FLOAT_EQ(win->canvasGroup().Alpha(), 0.f);
            break;
        default:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, WindowEffectTest,
                         ::testing::Values(EffectCase{"Position", OpenAnimType::Position},
                                           EffectCase{"Scale", OpenAnimType::Scale},
                                           EffectCase{"Alpha", OpenAnimType::Alpha},
                                           EffectCase{"ScaleAndAlpha",
                                                      OpenAnimType::ScaleAndAlpha}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(WindowMgrTest, EffectsStartFromTheirAwayState) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) {
        i.openAnimType = OpenAnimType::ScaleAndAlpha;
        i.animTime = 0.3f;
    });
    Mgr().OpenWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    // Read before a frame has passed: the window must be away as soon as OpenWindow returns, or it
    // would flash at full size first.
    EXPECT_EQ(win->transform().LocalScale(), Platform::Vector3::Zero());
    EXPECT_FLOAT_EQ(win->canvasGroup().Alpha(), 0.f);
    // Half of the 0.3 s. The scale is checked only to lie between 0 and 1, so the case does not
    // depend on the curve the effect uses.
    RunFor(0.15f);
    const float s = win->transform().LocalScale().x;
    EXPECT_GT(s, 0.f);
    EXPECT_LT(s, 1.f);
    EXPECT_GT(win->canvasGroup().Alpha(), 0.f);
}

TEST_F(WindowMgrTest, ReopeningDuringTheCloseEffectCancelsTheClose) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) {
        i.closeAnimType = OpenAnimType::ScaleAndAlpha;
        i.mask = true;
    });
    Mgr().OpenWindow<AlphaWindow>();
    AlphaWindow* win = AlphaWindow::Instance();
    std::shared_ptr<Tandem::MaskItemView> held = win->mask;
    Mgr().CloseWindow<AlphaWindow>();
    EXPECT_EQ(win->mask, held) << "the backdrop is released by OnClose, after the effect";
    // The reopening has to fall inside the close effect, so this wait must stay shorter than the
    // default animTime, which this setup leaves unchanged.
    RunFor(0.1f);
    HookLog().clear();
    Mgr().OpenWindow<AlphaWindow>();
    // Long enough for a surviving close effect to show itself by running OnClose or by shrinking
    // and fading the window again.
    RunFor(0.5f);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "AlphaWindow:OnClose"), 0);
    EXPECT_TRUE(win->hasOpen);
    EXPECT_TRUE(win->gameObject().ActiveSelf());
    EXPECT_EQ(win->transform().LocalScale(), Platform::Vector3::One());
    EXPECT_FLOAT_EQ(win->canvasGroup().Alpha(), 1.f) << "the old fade no longer runs";
    ASSERT_TRUE(win->mask);
    EXPECT_EQ(win->mask->State, UIMaskState::Use);
    // The backdrop was still held when the window reopened, so a second one must not be made.
    EXPECT_EQ(Mgr().MaskPoolSize(), 1);
}

TEST_F(WindowMgrTest, CustomEffectCompletesAtOnceWithAnError) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) {
        i.openAnimType = OpenAnimType::Custom;
        i.closeAnimType = OpenAnimType::Custom;
    });
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().CloseWindow<AlphaWindow>();
    // No frame is run in between, so the full list proves that opening and closing both complete
    // inside their calls.
    EXPECT_EQ(HookLog(), (Hooks{"AlphaWindow:InitCtrl", "AlphaWindow:OnPreOpen",
                                "AlphaWindow:InitMsg", "AlphaWindow:OnOpen", "AlphaWindow:ClearMsg",
                                "AlphaWindow:OnPreClose", "AlphaWindow:OnClose"}));
    // One error from the opening effect and one from the closing effect.
    EXPECT_EQ(log->Count("未实现", Platform::LogLevel::Error), 2);
    EXPECT_FALSE(AlphaWindow::Instance()->gameObject().ActiveSelf());
}

TEST_F(WindowMgrTest, ResetWindowRestoresPoseAndOpacityAtEveryOpen) {
    RegisterProbe<AlphaWindow>([](WindowInfo& i) { i.openPos = {5, 6, 0}; });
    RegisterProbe<BetaWindow>([](WindowInfo& i) { i.ResetWindow = false; });
    // GetWindow builds both windows without opening them. Their scale and opacity are then
    // disturbed, so the next open has something to restore.
    for (Tandem::BaseWindow* w : {Mgr().GetWindow("AlphaWindow"), Mgr().GetWindow("BetaWindow")}) {
        w->transform().SetLocalScale({2, 2, 2});
        w->canvasGroup().SetAlpha(0.5f);
    }
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    EXPECT_EQ(AlphaWindow::Instance()->transform().LocalPosition(), Platform::Vector3(5, 6, 0));
    EXPECT_EQ(AlphaWindow::Instance()->transform().LocalScale(), Platform::Vector3::One());
    EXPECT_FLOAT_EQ(AlphaWindow::Instance()->canvasGroup().Alpha(), 1.f);
    // With ResetWindow off, the window opens with the scale and opacity it had before.
    EXPECT_EQ(BetaWindow::Instance()->transform().LocalScale(), Platform::Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(BetaWindow::Instance()->canvasGroup().Alpha(), 0.5f);
}

TEST_F(WindowMgrTest, BlockCtrlFollowsTheOpenWindowsThatBlock) {
    RegisterProbe<AlphaWindow>();  // blocks by default
    RegisterProbe<BetaWindow>([](WindowInfo& i) { i.mBlockCtrl = false; });
    RegisterProbe<GammaWindow>([](WindowInfo& i) { i.closeAnimType = OpenAnimType::Scale; });
    // Asked before a window is open, when nothing can block.
    EXPECT_FALSE(Mgr().mBlockCtrl());
    Mgr().OpenWindow<BetaWindow>();
    EXPECT_FALSE(Mgr().mBlockCtrl()) << "a window that lets input through";
    Mgr().OpenWindow<AlphaWindow>();
    EXPECT_TRUE(Mgr().mBlockCtrl());
    Mgr().CloseWindow<AlphaWindow>();
    EXPECT_FALSE(Mgr().mBlockCtrl());
    Mgr().OpenWindow<GammaWindow>();
    Mgr().CloseWindow<GammaWindow>();
    // Blocking follows hasOpen and not visibility: Gamma is still on screen here.
    EXPECT_FALSE(Mgr().mBlockCtrl()) << "unblocked from the start of the close, while it animates";
    Mgr().OpenWindow<DeltaWindow>();  // no asset: recorded empty, skipped
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

// The answer is kept between questions: it must still follow a second blocker, the close of
// one of two, a blocking window that goes away while open and a new window opened after that.
TEST_F(WindowMgrTest, BlockCtrlFollowsBlockersThatComeAndGoBetweenQuestions) {
    RegisterProbe<AlphaWindow>();
    RegisterProbe<GammaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    ASSERT_TRUE(Mgr().mBlockCtrl());
    Mgr().OpenWindow<GammaWindow>();
    EXPECT_TRUE(Mgr().mBlockCtrl());
    Mgr().CloseWindow<AlphaWindow>();
    EXPECT_TRUE(Mgr().mBlockCtrl()) << "Gamma still blocks";
    Mgr().OpenWindow<AlphaWindow>();
    EXPECT_TRUE(Mgr().mBlockCtrl());
    // Clearing the scene destroys the windows without CloseWindow, so no closing step can tell the
    // manager that the blockers are gone. The answer has to notice it on its own.
    Platform::Scene::Active().Clear();  // both gone while open, without a close
    EXPECT_FALSE(Mgr().mBlockCtrl());
    Mgr().OpenWindow<AlphaWindow>();  // built again
    EXPECT_TRUE(Mgr().mBlockCtrl());
    Mgr().CloseWindow<AlphaWindow>();
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

TEST_F(WindowMgrTest, LogicUpdateReachesOnlyOpenWindowsAndSurvivesChangesOnTheWay) {
    RegisterProbe<AlphaWindow>();
    RegisterProbe<BetaWindow>();
    RegisterProbe<GammaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Mgr().OpenWindow<BetaWindow>();
    // Built but not opened, so Gamma's update line below can come only from being opened during
    // the update.
    Mgr().GetWindow("GammaWindow");
    // Alpha closes Beta and opens Gamma from its update.
    AlphaWindow::Instance()->mOnUpdate = [] {
        Mgr().CloseWindow<BetaWindow>();
        Mgr().OpenWindow<GammaWindow>();
    };
    HookLog().clear();
    Mgr().LogicUpdate();
    // A reference to the live log, not a copy; it is empty again after the clear below.
    const Hooks& h = HookLog();
    EXPECT_EQ(std::count(h.begin(), h.end(), "AlphaWindow:LogicUpdate"), 1);
    EXPECT_EQ(std::count(h.begin(), h.end(), "BetaWindow:LogicUpdate"), 0)
        << "closed before its turn";
    EXPECT_EQ(std::count(h.begin(), h.end(), "GammaWindow:LogicUpdate"), 1) << "open by its turn";
    // Without this, the second update would close Beta and open Gamma again. With it, the second
    // pass shows the settled order: Alpha, then Gamma.
    AlphaWindow::Instance()->mOnUpdate = nullptr;
    HookLog().clear();
    Mgr().LogicUpdate();
    EXPECT_EQ(HookLog(), (Hooks{"AlphaWindow:LogicUpdate", "GammaWindow:LogicUpdate"}));
}

TEST_F(WindowMgrTest, WindowsOfAnUnloadedSceneAreBuiltAgain) {
    RegisterProbe<AlphaWindow>();
    Mgr().OpenWindow<AlphaWindow>();
    Platform::Scene::Active().Clear();
    // The UI root is destroyed with the scene, so the next open has to build the root as well as
    // the window.
    EXPECT_EQ(Tandem::UIRootTwoD::Instance(), nullptr);
    HookLog().clear();
    Mgr().OpenWindow<AlphaWindow>();
    ASSERT_NE(AlphaWindow::Instance(), nullptr);
    EXPECT_TRUE(AlphaWindow::Instance()->hasOpen);
    // InitCtrl in first place shows a new instance; a reused window would start with OnPreOpen.
    EXPECT_EQ(HookLog().front(), "AlphaWindow:InitCtrl");
    // One entry, not two: the destroyed window has left the list of open windows.
    EXPECT_EQ(Mgr().mOpenWinNames(), (std::vector<std::string>{"AlphaWindow"}));
}

// Listens to the open notices from InitMsg until its ClearMsg hook.
class ListeningWindow : public Tandem::BaseWindowWrapper<ListeningWindow> {
public:
    void InitMsg() override {
        mListening = Tandem::EventManager::Subscribe<Tandem::LGEventOpenWindow>(
            this, &ListeningWindow::OnAny);
    }
    void ClearMsg() override { mListening.Reset(); }
    void OnAny(const Tandem::LGEventOpenWindow&) { ++mHeard; }
    // Counts the open notices that reached this window.
    int mHeard = 0;
    Platform::Subscription mListening;
};

TEST_F(WindowMgrTest, AnOpenWindowGoneWithItsSceneUnsubscribes) {
    RegisterProbe<ListeningWindow>();
    Mgr().OpenWindow<ListeningWindow>();
    // An exact count of 1 requires that nothing else in this setup listens to open notices.
    ASSERT_EQ(Tandem::EventManager::ListenerCount<Tandem::LGEventOpenWindow>(), 1u);
    Platform::Scene::Active().Clear();
    EXPECT_EQ(Tandem::EventManager::ListenerCount<Tandem::LGEventOpenWindow>(), 0u);
    Tandem::EventManager::Broadcast(Tandem::LGEventOpenWindow("Other"));  // reaches no dead window
}

// Listens through its subscription lists: the bus and the message sender while open, its
// own button for its whole life.
class SubscribingWindow : public Tandem::BaseWindowWrapper<SubscribingWindow> {
public:
    // The button belongs to the window, so its listener goes into mWhileAlive, which a close
    // leaves alone. InitCtrl runs once per instance, so the listener is not added twice.
    void InitCtrl() override {
        button = Platform::UiFactory::CreateButton("Btn", &transform());
        mWhileAlive += button->OnClick().AddListener([this] { ++mHeard; });
    }
    // Runs at every open, so these subscriptions go into mWhileOpen, which is emptied at close. In
    // a list that survived the close they would pile up with each opening.
    void InitMsg() override {
        mWhileOpen += Tandem::EventManager::Subscribe<Tandem::LGEventCloseWindow>(
            this, &SubscribingWindow::OnClose);
        mWhileOpen += Tandem::Send::Subscribe(Tandem::SendType::ShowTip,
                                              [this](Tandem::MsgArgs) { ++mHeard; });
    }
    void OnClose(const Tandem::LGEventCloseWindow&) { ++mHeard; }
    Platform::Handle<Platform::Button> button;
    int mHeard = 0;
};

TEST_F(WindowMgrTest, AWindowsSubscriptionsGoAtCloseAndWithItsScene) {
    using Tandem::BaseSend;
    using Tandem::EventManager;
    using Tandem::LGEventCloseWindow;
    using Tandem::SendType;
    RegisterProbe<SubscribingWindow>();
    // Other listeners may already be there, so the later checks compare with these counts instead
    // of fixed numbers.
    const size_t busBefore = EventManager::ListenerCount<LGEventCloseWindow>();
    const size_t sendBefore = BaseSend::Instance().CallbackCount(SendType::ShowTip);

    Mgr().OpenWindow<SubscribingWindow>();
    SubscribingWindow* win = SubscribingWindow::Instance();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(EventManager::ListenerCount<LGEventCloseWindow>(), busBefore + 1);
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), sendBefore + 1);
    EXPECT_EQ(win->button->OnClick().ListenerCount(), 1);

    Mgr().CloseWindow<SubscribingWindow>();  // the close notice comes after the close started
    // The window listens for close notices and its own close sends one. A count of 0 shows that it
    // had unsubscribed before the notice went out.
    EXPECT_EQ(win->mHeard, 0);
    EXPECT_EQ(EventManager::ListenerCount<LGEventCloseWindow>(), busBefore);
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), sendBefore);
    EXPECT_EQ(win->button->OnClick().ListenerCount(), 1) << "the button's stays while it lives";

    Mgr().OpenWindow<SubscribingWindow>();
    Tandem::Send::SendMsg(SendType::ShowTip);
    // The reopened window is the same instance with one new subscription, so one message is heard
    // once.
    EXPECT_EQ(win->mHeard, 1);
    // The window is destroyed here, so win must not be used after this line; the remaining checks
    // ask the bus and the sender instead.
    Platform::Scene::Active().Clear();  // gone while open, without a close
    EXPECT_EQ(EventManager::ListenerCount<LGEventCloseWindow>(), busBefore);
    EXPECT_EQ(BaseSend::Instance().CallbackCount(SendType::ShowTip), sendBefore);
    EventManager::Broadcast(LGEventCloseWindow("Other"));  // reaches no dead window
    Tandem::Send::SendMsg(SendType::ShowTip);
}

TEST_F(WindowMgrTest, ASecondUIRootDestroysItself) {
    Tandem::UIRootTwoD* first = Tandem::UIRootTwoD::GetOrCreate();
    Tandem::UIRootTwoD* second = Tandem::UIRootTwoD::Create();
    EXPECT_EQ(log->Count(" UIRoot2D Already Awaked !!! ", Platform::LogLevel::Info), 1);
    EXPECT_EQ(Tandem::UIRootTwoD::Instance(), first);
    // The handle turns false when its object is destroyed, which lets the case ask about the
    // second root without touching a dead pointer.
    Platform::Handle<Tandem::UIRootTwoD> gone(second);
    // The second root is gone after the next frame, so the check has to wait for one.
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(Tandem::UIRootTwoD::Instance(), first);
}

TEST_F(WindowMgrTest, AWindowWithoutSettingsGetsTheDefaults) {
    // Builds a window with its component but no WindowInfo, which RegisterProbe would have
    // supplied.
    Platform::Templates::Register("ui/Win_AlphaWindow", [](Platform::Transform* parent) {
        Platform::GameObject* root = Platform::UiFactory::CreateRect("Root", parent);
        root->AddComponent<AlphaWindow>();
        return root;
    });
    Mgr().OpenWindow<AlphaWindow>();
    ASSERT_NE(AlphaWindow::Instance(), nullptr);
    EXPECT_TRUE(AlphaWindow::Instance()->hasOpen);
    EXPECT_EQ(log->Count("Window AlphaWindow has no WindowInfo", Platform::LogLevel::Error), 1);
    // The default settings block input, just like a probe window registered without changes.
    EXPECT_TRUE(Mgr().mBlockCtrl());
}

}  // namespace
}  // namespace PylonTest
