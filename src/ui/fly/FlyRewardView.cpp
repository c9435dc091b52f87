/*
 * Carries one flying reward from its message to its end. The message queues a request; when that
 * runs, Show draws a kind and Reset starts the entry move, whose completion starts the hover
 * routine, until LogicUpdate sends the object out or a tap ends it through Hide. All these moves
 * drive the same transform, so StopMoves has to run before a new phase starts its own. InitCtrl
 * has to come first, since ShowModel picks from the list it builds.
 */
#include "ui/fly/FlyRewardView.h"

#include "core/CoDelegator.h"
#include "core/Send.h"
#include "meta/fly/FlyMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "ui/base/ModalQueue.h"
#include "ui/base/ZrButton.h"
#include "ui/fly/FlyRewardWindow.h"

namespace Tandem {

using Platform::Vector3;

namespace {

constexpr float kMinDistanceSq = 1e-10f;  // two hover targets closer than this are the same
constexpr float kPathLift = 1.2f;         // paths run a little above their start
constexpr Platform::Ease kEase = Platform::Ease::InOutQuad;

}  // namespace

void FlyRewardView::InitCtrl() {
    rewardModelList.clear();
    if (Platform::Transform* container = rewardModelContainer.Get()) {
        for (int i = 0; i < container->ChildCount(); ++i) {
            rewardModelList.emplace_back(container->GetChild(i));
        }
    }
    gameObject().SetActive(false);
}

void FlyRewardView::OnOpen() {
    gameObject().SetActive(false);
    Platform::Handle<FlyRewardView> self(this);
    // Dropping the old subscriptions first keeps a second opening without a close from answering
    // each tap and message twice.
    mWhileOpen.Clear();
    if (ZrButton* btn = btnReward.Get()) {
        mWhileOpen += btn->onClick().AddListener([self] {
            if (FlyRewardView* view = self.Get()) view->OnRewardClick();
        });
    }
    mWhileOpen += Send::Subscribe(SendType::ShowFlyReward, [self](MsgArgs) {
        FlyRewardView* view = self.Get();
        if (!view) return;
        Platform::Log::Info("OnShowFlyReward");
        ModalQueue::Instance().Request(AutoPopup::FlyReward, [self] {
            FlyRewardView* v = self.Get();
            if (!v) return;
            v->isRecycle = false;
            v->Show();
        });
    });
}

void FlyRewardView::OnClose() {
    gameObject().SetActive(false);
    StopMoves();
    mWhileOpen.Clear();
}

void FlyRewardView::LogicUpdate() {
    if (!IsShown() || isRecycle) return;
    // Counted from Reset, so the 2 s entry is included: hover moves begin at about 2, 9, 16 and 23
    // s, and the exit at 30 s.
    if (Platform::Time::Now() - startTime < REWARD_DISAPPEAR_TIME) return;
    isRecycle = true;
    // Has to precede RecycleMove: it ends the repeat that would otherwise start a hover over the
    // exit path, and called afterwards it would kill that path too.
    StopMoves();
    RecycleMove();
}

void FlyRewardView::Show() {
    // Already starts the entry move, which is why the branch without a kind goes through Hide to
    // stop it again.
    Reset();
    FlyMgr* fly = FlyMgr::Instance();
    std::optional<FlyRewardType> type = fly ? fly->DrawFlyType() : std::nullopt;
    if (!type) {
        Platform::Log::Info("FlyRewardView no reward to offer");
        Hide();
        return;
    }
    curRewardType = *type;
    ShowModel(curRewardType);
    gameObject().SetActive(true);
}

void FlyRewardView::Reset() {
    RandomPos();
    isRecycle = false;
    StopMoves();
    transform().SetLocalPosition(FixedPos(false, spawnPos));
    startTime = Platform::Time::Now();
    dir = 1;
    Platform::Handle<FlyRewardView> self(this);
    moveTW = Platform::Tween::LocalMove(&transform(), FixedPos(false, repePos), kEnterTime)
                 .SetEase(kEase)
                 .OnComplete([self] {
                     if (FlyRewardView* view = self.Get()) view->RepeMove();
                 });
}

// Draws until the point differs from the present target; with the three default points that leaves
// two to choose from.
void FlyRewardView::RandomPos() {
    bool anyOther = false;
    for (const Vector3& p : posList) {
        anyOther = anyOther || (p - repePos).SqrLength() >= kMinDistanceSq;
    }
    // With no other point to go to the target stays (drawing would never end).
    if (!anyOther) return;
    Vector3 next = repePos;
    while ((next - repePos).SqrLength() < kMinDistanceSq) {
        const int index = Platform::Random::Range(0, static_cast<int>(posList.size()));
        next = posList[static_cast<size_t>(index)];
    }
    repePos = next;
}

void FlyRewardView::RepeMove() {
    HoverMove();
    CoDelegator::Stop(mDelay);
    mDelay = CoDelegator::Start(RepeatHover(Platform::Handle<FlyRewardView>(this)),
                                "FlyRewardView Repeat");
}

void FlyRewardView::HoverMove() {
    RandomPos();
    // Reset leaves dir at 1, so the first hover goes to negative x: target (2, 3) becomes (-2, 3).
    // A target with x 0 stays in the middle on both sides.
    dir = -dir;
    const Vector3 from = FixedPos(true, transform().LocalPosition());
    const Vector3 to{repePos.x * static_cast<float>(dir), repePos.y, repePos.z};
    repeTW = Platform::Tween::LocalPath(&transform(), GetMovePath(from, to, kPathPoints), ANIM_TIME,
                                        Platform::PathType::CatmullRom, 10)
                 .SetEase(kEase);
}

// The next hover move every ANIM_TIME + WAIT_TIME seconds, as long as the view lives. A loop
// rather than a new routine per move, so that a move never stops the routine running it.
Platform::Routine FlyRewardView::RepeatHover(Platform::Handle<FlyRewardView> self) {
    while (true) {
        // Waits first because RepeMove has just made a move; the 7 s outlast its 4 s path, so two
        // hover paths do not overlap.
        co_await Platform::WaitSeconds{ANIM_TIME + WAIT_TIME};
        FlyRewardView* view = self.Get();
        if (!view) co_return;
        view->HoverMove();
    }
}

// With n 5, from (2, 3) to (-2, -3), x steps by -0.8: 2, 1.2, 0.4, -0.4, and the fifth point is
// replaced by the end. The height stays near 1.2 * 3 = 3.6, going up and down in turn by 0.05 to
// 0.15, until that last point. An n of 1 or less gives the end alone.
std::vector<Vector3> FlyRewardView::GetMovePath(Vector3 start, Vector3 end, int n) const {
    std::vector<Vector3> rel;
    if (n < 1) n = 1;
    rel.push_back({start.x, kPathLift * start.y, start.z});
    for (int i = 1; i < n; ++i) {
        const float r = (i % 2 == 1) ? Platform::Random::Range(0.05f, 0.15f)
                                     : Platform::Random::Range(-0.15f, -0.05f);
        rel.push_back(
            {rel.back().x + (end.x - start.x) / static_cast<float>(n), kPathLift * start.y + r, 0});
    }
    rel.back() = end;
    std::vector<Vector3> out;
    out.reserve(rel.size());
    for (const Vector3& p : rel) out.push_back(FixedPos(false, p));
    return out;
}

void FlyRewardView::RecycleMove() {
    const Vector3 from = FixedPos(true, transform().LocalPosition());
    // Leaves on the side of the last hover: with dir -1 the exit is at x -4, or -400 in the fly
    // area.
    const Vector3 to{spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z};
    Platform::Handle<FlyRewardView> self(this);
    repeTW = Platform::Tween::LocalPath(&transform(), GetMovePath(from, to, kPathPoints),
                                        kEnterTime, Platform::PathType::CatmullRom, 10)
                 .SetEase(kEase)
                 .OnComplete([self] {
                     if (FlyRewardView* view = self.Get()) view->Hide();
                 });
}

void FlyRewardView::Hide() {
    if (FlyMgr* fly = FlyMgr::Instance()) fly->IsShowFly = false;
    StopMoves();
    gameObject().SetActive(false);
}

void FlyRewardView::OnRewardClick() {
    Hide();
    if (FlyRewardWindow* win = FlyRewardWindow::Instance()) win->OpenWindow(curRewardType);
}

// Forward scales and then shifts: (2, 3) becomes (200, 3 * 36 + 64 = 172). Back shifts first and
// then divides, so the two undo each other; z is not scaled.
Vector3 FlyRewardView::FixedPos(bool reverse, Vector3 p) const {
    if (reverse) {
        const Vector3 d = p - kOrigin;
        return {d.x / kUnitX, d.y / kUnitY, d.z};
    }
    return Vector3{p.x * kUnitX, p.y * kUnitY, p.z} + kOrigin;
}

bool FlyRewardView::IsShown() const {
    return gameObject().ActiveSelf();
}

void FlyRewardView::StopMoves() {
    moveTW.Kill();
    repeTW.Kill();
    Platform::Tween::KillTarget(&transform());
    CoDelegator::Stop(mDelay);
    mDelay = {};
}

// Compares each child's name with the kind's, so a kind without a model of that name leaves all
// children hidden.
void FlyRewardView::ShowModel(FlyRewardType type) {
    const std::string_view name = FlyMgr::TypeName(type);
    for (const auto& handle : rewardModelList) {
        if (Platform::Transform* child = handle.Get()) {
            child->gameObject().SetActive(child->gameObject().Name() == name);
        }
    }
}

}  // namespace Tandem
