#include "content/ui/UpgradeLevelWindowTemplate.h"

#include <string>

#include "battle/windows/UpgradeLevelWindow.h"
#include "content/ui/FightWindowParts.h"
#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/UiModelCamera.h"
#include "ui/base/WindowInfo.h"

namespace Pylon {
namespace {

using Parts = FightWindowParts;
using Platform::Vector2;

constexpr Vector2 kPanelSize{460, 520};
constexpr Vector2 kFrame{170, 170};
constexpr float kModelScale = 60;   // canvas units per model unit: a hero fills its frame
constexpr float kTiltDegrees = 12;  // the models are seen a little from above
constexpr float kFeet = -40;        // where the models stand, below the frame's centre

// One side: a framed model slot and the level under it. The model stands on the frame's lower
// part, turned a little towards the viewer; the window's model camera draws it.
void Side(Platform::Transform* panel, const std::string& name, float x) {
    Platform::GameObject* side = Platform::UiFactory::CreateRect(name, panel);
    UiStyle::Place(side, {0.5f, 0.5f}, {0.5f, 0.5f}, {kFrame.x, 240}, {x, 10});
    Platform::Transform* s = &side->transform();
    Parts::Deco("Frame", s, Parts::kCard, kFrame, {0, 30});
    Platform::GameObject* model = Platform::UiFactory::CreateRect("Model", s);
    UiStyle::Place(model, {0.5f, 0.5f}, {0.5f, 0.5f}, kFrame, {0, 30});
    Platform::GameObject* tilt = Platform::GameObject::Create("Tilt", &model->transform());
    tilt->SetLayer(Tandem::ModelShowView::kUiLayer);
    tilt->transform().SetLocalPosition({0, kFeet, 0});
    tilt->transform().SetLocalEulerAngles({-kTiltDegrees, 0, 0});
    Platform::GameObject* container = Platform::GameObject::Create("Container", &tilt->transform());
    container->SetLayer(Tandem::ModelShowView::kUiLayer);
    container->transform().SetLocalScale({kModelScale, kModelScale, kModelScale});
    auto* view = model->AddComponent<Tandem::ModelShowView>();
    view->mModelRotateContainer = &container->transform();
    UiStyle::Label("TxtLevel", s, "LEVEL 1", 30, {kFrame.x, 44}, {0, -86});
}

// The models' picture over the whole window, after the panel, and the camera that paints it.
void ModelLayer(Platform::Transform* root) {
    Platform::UiImage* image = Platform::UiFactory::CreateImage("Models", root);
    UiStyle::Fill(&image->gameObject());
    image->SetRaycastTarget(false);  // a tap reaches the OK button under the picture
    auto* camera =
        Platform::GameObject::Create("ModelCamera", root)->AddComponent<Tandem::UiModelCamera>();
    camera->SetTargetImage(image);
}

}  // namespace

Platform::GameObject* UpgradeLevelWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* root = UiStyle::WindowRoot("UpgradeLevelWindow", parent);
    Platform::UiImage* panel =
        UiStyle::Box("Panel", &root->transform(), UiStyle::kPanel, kPanelSize);
    Platform::Transform* p = &panel->transform();
    Platform::Text* title = UiStyle::Label("Title", p, "LEVEL UP!", 52, {420, 70}, {0, 208});
    title->SetColor(Parts::kVictory);
    Platform::Text* sub =
        UiStyle::Label("Subtitle", p, "New heroes arrive stronger", 24, {420, 36}, {0, 156});
    sub->SetColor(UiStyle::kTextDim);
    Side(p, "Cur", -112);
    Side(p, "Next", 112);
    UiStyle::Label("Arrow", p, ">", 60, {60, 70}, {0, 40});
    Parts::Button("BtnOK", p, UiStyle::kAccent, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 72}, {0, -200},
                  "OK", 36);

    ModelLayer(&root->transform());

    Parts::PopupInfo(root);
    root->AddComponent<UpgradeLevelWindow>();
    return root;
}

void UpgradeLevelWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
