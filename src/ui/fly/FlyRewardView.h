#pragma once

#include <vector>

#include "core/Subscription.h"
#include "meta/fly/FlyRewardType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Tandem {

class ZrButton;

// The flying reward object inside FlyWrapperWindow: on the message ShowFlyReward it enters
// from the side, hovers between a few points, swapping sides every 7 s, and after 30 s of game
// time without a tap flies back out. A tap opens FlyRewardWindow for the kind it shows. The
// window forwards its hooks (InitCtrl, OnOpen, OnClose, LogicUpdate).
//
// Positions are relative to the interface camera, which looks straight at the canvas: its
// centre (the origin) lies kOrigin above the middle of the fly area (the view's parent,
// stretched over the screen), over the open arena, and one relative unit is kUnitX canvas
// units across and kUnitY up. So the entry point lies off the portrait screen and the hover
// points stay between the HUD's buttons and the hero floor. FixedPos converts both ways.
class FlyRewardView : public Platform::Component {
public:
    static constexpr float ANIM_TIME = 4.0f;               // seconds of one hover move
    static constexpr float WAIT_TIME = 3.0f;               // pause between two hover moves
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;  // seconds on screen before it leaves
    static constexpr float kUnitX = 100.f;                 // canvas units per relative unit, x
    static constexpr float kUnitY = 36.f;                  // the same, y
    static constexpr Platform::Vector3 kOrigin{0, 64, 0};  // camera centre in the fly area
    static constexpr float kEnterTime = 2.f;               // seconds of the entry and exit moves
    static constexpr int kPathPoints = 5;                  // points of a hover or exit path

    int dir = 1;                          // current horizontal side, +1 or -1
    Platform::Vector3 spawnPos{4, 0, 0};  // entry and exit point (off screen)
    Platform::Vector3 repePos{2, 3, 0};   // current hover target
    std::vector<Platform::Vector3> posList{{2, 3, 0}, {0, 0, 0}, {2, -3, 0}};  // hover targets
    Platform::Handle<ZrButton> btnReward;                                      // tap target
    Platform::Handle<Platform::Transform> rewardModelContainer;  // one child per kind, by name
    Platform::Tween moveTW;                                      // entry move
    Platform::Tween repeTW;                                      // hover or exit path
    bool isRecycle = false;                                      // on its way out
    Platform::RoutineHandle mDelay;                              // the 7 s repeat of the hover move
    float startTime = 0;                                         // game time of the last entry
    FlyRewardType curRewardType = FlyRewardType::Coin;           // kind shown
    std::vector<Platform::Handle<Platform::Transform>> rewardModelList;  // the container's children

    void InitCtrl();
    void OnOpen();
    void OnClose();
    void LogicUpdate();

    // A new object: new position and entry move, a kind drawn from FlyMgr's candidates, its
    // model shown. With no candidate nothing is shown and FlyMgr's timer runs again.
    void Show();
    void Reset();
    void RandomPos();
    // A hover move to the other side, repeated every ANIM_TIME + WAIT_TIME seconds.
    void RepeMove();
    // `n` relative points from `start` to `end`, wobbling a little up and down, each turned
    // into a fly-area position; the last one is `end` itself.
    std::vector<Platform::Vector3> GetMovePath(Platform::Vector3 start, Platform::Vector3 end,
                                               int n) const;
    void RecycleMove();
    // Off screen: FlyMgr's IsShowFly cleared, tweens and the repeat stopped, the view hidden.
    void Hide();
    void OnRewardClick();

    // Relative position to fly-area position (reverse false), or back (reverse true).
    Platform::Vector3 FixedPos(bool reverse, Platform::Vector3 p) const;
    // Whether the object is on screen.
    bool IsShown() const;

private:
    void StopMoves();
    void ShowModel(FlyRewardType type);
    void HoverMove();
    static Platform::Routine RepeatHover(Platform::Handle<FlyRewardView> self);

    Subscriptions mWhileOpen;  // the tap and the message, from open to close
};

}  // namespace Tandem
