#pragma once

#include <cstdint>

#include "core/Subscription.h"
#include "meta/achievements/FactoryType.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
class Transform;
class UiImage;
}  // namespace Platform

namespace Tandem {

class AchievementData;
class ZrButton;

// One row of the achievement window, added to the list's row object on first use: the
// description, the profit it grants, the count against the target and, while open, the
// claim button (dimmed until the target is reached) or, once claimed, the done mark.
class AchievementView : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> ItemGO;    // the row object
    Platform::Handle<Platform::Transform> Trans;      // its transform
    Platform::Handle<Platform::Text> txtReward;       // "BG/Top/txtReward"
    Platform::Handle<Platform::Text> txtDesc;         // "BG/txtDesc"
    Platform::Handle<Platform::Text> txtFill;         // "BG/fillBg/Text": count/target
    Platform::Handle<Platform::UiImage> imgFill;      // "BG/fillBg/fill"
    Platform::Handle<Platform::UiImage> imgComplete;  // "BG/imgComplete"
    Platform::Handle<ZrButton> btnComplete;           // "BG/btnGet"
    Platform::Handle<Platform::UiImage> unActive;     // "BG/btnGet/unActive": not yet reached
    AchievementData* data = nullptr;                  // owned by AchievementMgr
    int32_t achievementID = 0;                        // index whose texts are written; 0 = none
    FactoryType factoryType = FactoryType::A;         // reported by the completion panel

    // Finds the controls under `row` and wires the claim button (first time only).
    void Init(Platform::GameObject* row);
    void SetData(Platform::GameObject* row, AchievementData* achievement);
    void Refresh();
    void OnCompleteClick();
    void ClearData();

    // What a claimed achievement's profit does, in words: 0.05 gives "Every hit pays 5% more".
    static std::string ProfitWords(float profit);

private:
    Subscriptions mSubscriptions;  // its buttons' clicks, for the view's life
    bool mInited = false;
};

}  // namespace Tandem
