#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/base/BaseWindowWrapper.h"
#include "ui/hud/BoostGroup.h"
#include "ui/shop/TimeWarpGroup.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Tandem {

class ZrButton;

// The shop: a group of time warps and a group of boosts, each item bought with diamonds.
// The lists are rebuilt every time the window opens. No game code opens it.
//   ShopWindow::OpenWindow();
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    // Content settings, given by the window's asset before it is set up.
    std::string mItemTemplate;    // asset of one shop item (copied per item)
    Platform::Vector2 mItemStep;  // offset from one item to the next in a group

    Platform::Handle<ZrButton> btnClose;                // "Root/BG/btnClose"
    Platform::Handle<Platform::GameObject> timeWarpGO;  // "Root/BG/TimeWarp"
    Platform::Handle<Platform::GameObject> boostGO;     // "Root/BG/Boost"
    std::unique_ptr<TimeWarpGroup> timeWarpGroup;       // built on timeWarpGO, or none
    std::unique_ptr<BoostGroup> boostGroup;             // built on boostGO, or none

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;

    void OnCloseClick();
};

}  // namespace Tandem
