#pragma once

#include <string>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Tandem {
class CommonBtn;
}

namespace Pylon {

// A priced action button for the windows (the summon button of the ready window): a green
// ZrButton, 300 x 110, with a description, a sub-description, the price beside a coin icon,
// and an orange video badge "ADInfo" that covers the price when a video is offered.
//   Tandem::CommonBtn* summon = CommonBtnTemplate::Create("BtnSummon", panel, "SUMMON");
class CommonBtnTemplate {
public:
    static constexpr const char* kPath = "UI/Prefab/CommonBtn";

    static Tandem::CommonBtn* Create(const std::string& name, Platform::Transform* parent,
                                     const std::string& desc);
    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
