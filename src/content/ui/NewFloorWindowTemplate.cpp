/*
 * Builds the new-hero card as a tree of objects and registers the builder under kPath. Build makes
 * the window root and the card, then stacks header, stage and footer around the card's centre and
 * adds the window component last. Header and footer are interface elements; the stage's backdrop
 * and pedestal are meshes on ModelShowView::kUiLayer. The three parts take their heights from
 * shared constants, so a changed height moves the neighbours with it.
 */
#include "content/ui/NewFloorWindowTemplate.h"

#include <string>

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "ui/base/ModelShowView.h"
#include "ui/base/WindowInfo.h"
#include "ui/base/ZrButton.h"
#include "ui/hud/NewFloorWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;
using Platform::Vector3;

constexpr float kCardWidth = 460;
constexpr float kBandHeight = 150;   // header and footer
constexpr float kStageHeight = 340;  // the model's stage between them
constexpr float kCardY = 20;         // card centre above the screen centre
constexpr float kModelScale = 150;   // canvas units per model unit
constexpr float kTiltDegrees = 12;   // the stage is seen a little from above
constexpr Platform::Color kStageColor{0.16f, 0.19f, 0.30f, 1.f};
constexpr Platform::Color kPedestalColor{0.85f, 0.68f, 0.20f, 1.f};
constexpr Platform::Color kBandColor = UiStyle::kBand;  // opaque: the card hides the game

// A mesh on the interface layer, drawn by the window's model camera.
Platform::GameObject* StageMesh(const std::string& name, Platform::Transform* parent,
                                Platform::MeshShape shape, Platform::Color color, Vector3 position,
                                Vector3 scale, bool lit) {
    Platform::GameObject* go = Platform::GameObject::Create(name, parent);
    // The layer is set on each mesh itself, as it is on Tilt and Container below; a new stage
    // object needs the same call.
    go->SetLayer(Tandem::ModelShowView::kUiLayer);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    auto* mesh = go->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(shape);
    mesh->SetColor(color);
    mesh->SetLit(lit);
    return go;
}

void Header(Platform::Transform* card) {
    // Half the stage plus half the band: (340 + 150) / 2 = 245, so the header spans 170 to 320 and
    // meets the stage's top edge at 170.
    const float y = (kStageHeight + kBandHeight) * 0.5f;
    Platform::UiImage* band =
        UiStyle::Box("Header", card, kBandColor, {kCardWidth, kBandHeight}, {0, y});
    Platform::Text* title =
        UiStyle::Label("Title", &band->transform(), "NEW HERO!", 46, {420, 60}, {0, 22});
    title->SetColor(UiStyle::kCoin);
    Platform::Text* desc = UiStyle::Label(
        "Desc", &band->transform(), "A stronger hero joins your team", 22, {420, 36}, {0, -36});
    desc->SetColor(UiStyle::kTextDim);
}

// The stage: the model slot with its turning container on a pedestal, before a backdrop.
void Stage(Platform::Transform* card) {
    Platform::GameObject* stage = Platform::UiFactory::CreateRect("Stage", card);
    UiStyle::Place(stage, {0.5f, 0.5f}, {0.5f, 0.5f}, {kCardWidth, kStageHeight}, {0, 0});
    Platform::Transform* t = &stage->transform();
    // Its depth of 400 keeps the backdrop behind the model and the pedestal, and unlit it shows
    // one flat colour.
    StageMesh("Backdrop", t, Platform::MeshShape::Box, kStageColor, {0, 0, 400},
              {kCardWidth, kStageHeight, 1}, false);

    Platform::GameObject* tilt = Platform::GameObject::Create("Tilt", t);
    tilt->SetLayer(Tandem::ModelShowView::kUiLayer);
    tilt->transform().SetLocalPosition({0, -kStageHeight * 0.30f, 0});
    // The tilt sits on a parent of both pedestal and container, so the two lean together and
    // turning the container leaves the lean unchanged.
    tilt->transform().SetLocalEulerAngles({-kTiltDegrees, 0, 0});
    StageMesh("Pedestal", &tilt->transform(), Platform::MeshShape::Cylinder, kPedestalColor,
              {0, -6, 0}, {200, 6, 200}, true);
    Platform::GameObject* container = Platform::GameObject::Create("Container", &tilt->transform());
    container->SetLayer(Tandem::ModelShowView::kUiLayer);
    // A model 1.6 units tall becomes 240 units; standing on the pivot at -102 it reaches about
    // 138, under the stage's top edge at 170.
    container->transform().SetLocalScale({kModelScale, kModelScale, kModelScale});

    auto* view = stage->AddComponent<Tandem::ModelShowView>();
    view->mModelRotateContainer = &container->transform();
    // A full turn ends at the heading it began with, so repeating it shows no jump.
    view->mStartAngleY = 0;
    view->mEndAngleY = 360;
    view->mRotateTime = 5;
}

void Footer(Platform::Transform* card) {
    const float y = -(kStageHeight + kBandHeight) * 0.5f;
    UiStyle::Box("Footer", card, kBandColor, {kCardWidth, kBandHeight}, {0, y});
    // The button is a child of the card, not of the Footer box, so it repeats the band's y to sit
    // in its middle.
    UiStyle::Button("btnOK", card, UiStyle::ButtonKind::Primary, {220, 84}, {0, y}, "OK", 36);
}

}  // namespace

Platform::GameObject* NewFloorWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("NewFloorWindow", parent);
    Platform::Transform* card =
        UiStyle::StageCard(win, {kCardWidth, kStageHeight + 2 * kBandHeight}, kCardY);
    Header(card);
    Stage(card);
    Footer(card);
    UiStyle::FinishStagePopup(win, Tandem::OpenAnimType::Scale);
    win->AddComponent<Tandem::NewFloorWindow>();
    return win;
}

void NewFloorWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
