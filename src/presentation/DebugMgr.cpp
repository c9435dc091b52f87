/*
 * Stores debug actions and text providers in registration order and finds an action by a linear
 * search on its label or key. It also drives the triangle overlay: while that is on, Update starts
 * a TrianglePass about once a second, which sums the mesh counts per model, drops stale entries
 * from mLabels and then hands each sum to SetTriangleLabel. Labels are keyed by the model object's
 * instance id and held through handles, so an entry whose text is gone can be noticed and
 * replaced. A label is a canvas with the text as its child, which is why moving or destroying one
 * goes through the text's parent.
 */
#include "presentation/DebugMgr.h"

#include <utility>

#include "economy/Util.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace Tandem {

void DebugMgr::AddDebugMenu(const std::string& menuName, std::function<void()> action) {
    _menus.push_back({menuName, {}, std::move(action)});
}

void DebugMgr::AddDebugMenu(const std::string& menuName, const std::string& key,
                            std::function<void()> action) {
    _menus.push_back({menuName, key, std::move(action)});
}

void DebugMgr::DebugForever(TextProvider provider) {
    mDebugInfoForever.push_back(std::move(provider));
}

bool DebugMgr::RunMenu(std::string_view label) {
    for (const Menu& m : _menus) {
        if (m.name == label) {
            // An entry without an action still counts as found, so the result tells whether the
            // label exists, not whether something ran.
            if (m.action) m.action();
            return true;
        }
    }
    return false;
}

bool DebugMgr::RunKey(std::string_view key) {
    // Actions registered without a shortcut store an empty key, so an empty argument would
    // otherwise match the first of them.
    if (key.empty()) return false;
    for (const Menu& m : _menus) {
        if (m.key == key) {
            if (m.action) m.action();
            return true;
        }
    }
    return false;
}

namespace {

// The model a mesh belongs to: its nearest ancestor named "Model", else its parent.
Platform::Transform& ModelOf(Platform::Transform& mesh) {
    // The search starts at the parent, so a mesh object that is itself named "Model" does not end
    // it. A mesh without a parent is its own model.
    for (Platform::Transform* t = mesh.Parent(); t; t = t->Parent()) {
        if (t->gameObject().Name() == "Model") return *t;
    }
    return mesh.Parent() ? *mesh.Parent() : mesh;
}

}  // namespace

void DebugMgr::ShowTriangles() {
    mShowingTriangles = true;
    _IsShowTriangleNum = true;
    mNextTrianglePass = 0.f;  // the first pass in the next frame
}

// Labels already on screen stay where they are; ToggleTriangles removes them as a separate step.
void DebugMgr::StopTriangles() {
    mShowingTriangles = false;
    _IsShowTriangleNum = false;
}

void DebugMgr::ToggleTriangles() {
    if (mShowingTriangles) {
        StopTriangles();
        ClearTriangleLabels();
    } else {
        ShowTriangles();
    }
}

void DebugMgr::Update() {
    if (!mShowingTriangles) return;
    const float now = Platform::Time::UnscaledNow();
    if (now < mNextTrianglePass) return;
    // Counted from the current time rather than from the planned one, so a long frame is followed
    // by one pass and not by several to catch up.
    mNextTrianglePass = now + 1.f;
    TrianglePass();
}

void DebugMgr::TrianglePass() {
    struct Sum {
        Platform::Transform* mModel;
        int mTriangles = 0;
        int mVertices = 0;
    };
    std::map<uint32_t, Sum> models;
    int holders = 0;
    for (Platform::MeshRenderer* mesh : Platform::MeshRenderer::All()) {
        if (!mesh->Visible() || !mesh->IsActiveAndEnabled()) continue;
        ++holders;
        Platform::Transform& model = ModelOf(mesh->transform());
        // The first mesh of a model creates its entry and later ones add to it: two meshes of 1500
        // and 900 triangles under one model give a single sum of 2400.
        Sum& sum = models.try_emplace(model.gameObject().InstanceId(), Sum{&model}).first->second;
        sum.mTriangles += Platform::MeshBuilder::TriangleCount(mesh->Shape());
        sum.mVertices += Platform::MeshBuilder::VertexCount(mesh->Shape());
    }
    Platform::Log::Info("ShowTriangles meshFilters:{0}", holders);
    Platform::Log::Info("ShowTriangles skinnedMeshRenderers:{0}", 0);
    // Labels of models no longer drawn go.
    for (auto it = mLabels.begin(); it != mLabels.end();) {
        // An entry also goes when its text no longer exists, so that SetTriangleLabel below makes
        // a new one. Erasing returns the next iterator, hence the increment only in the other
        // branch.
        if (models.count(it->first) == 0 || !it->second) {
            if (Platform::Text* text = it->second.Get())
                Platform::GameObject::Destroy(&text->transform().Parent()->gameObject());
            it = mLabels.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [id, sum] : models) SetTriangleLabel(*sum.mModel, sum.mTriangles, sum.mVertices);
}

// A label: a text on a small world-space canvas under the overlay's holder, styled like the
// template label mTriangleLabelTxt (made here when the scene has none).
Platform::Text* DebugMgr::LabelTemplate() {
    if (Platform::Text* text = mTriangleLabelTxt.Get()) return text;
    mTriangleLabelTxt = MakeLabel();
    // Switching off the canvas hides the template while its style can still be read.
    mTriangleLabelTxt->transform().Parent()->gameObject().SetActive(false);
    return mTriangleLabelTxt.Get();
}

Platform::Text* DebugMgr::MakeLabel() {
    Platform::Transform* holder = transform().Find("TriangleLabels");
    if (!holder)
        holder = &Platform::GameObject::Create("TriangleLabels", &transform())->transform();
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("TriangleLabel", 0, holder);
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    // At this scale the 160 x 40 canvas measures 3.2 x 0.8 world units, as long as the objects
    // above it are unscaled.
    canvas->transform().SetLocalScale(Platform::Vector3::One() * 0.02f);
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta({160, 40});
    Platform::Text* text = Platform::UiFactory::CreateText("Txt", &canvas->transform(), "",
                                                           static_cast<float>(mBaseFontSize));
    text->GetRectTransform()->Stretch();
    text->SetAlignment(Platform::TextAlign::Center);
    return text;
}

void DebugMgr::SetTriangleLabel(Platform::Transform& target, int triangles, int vertices) {
    const uint32_t id = target.gameObject().InstanceId();
    auto it = mLabels.find(id);
    Platform::Text* label = it != mLabels.end() ? it->second.Get() : nullptr;
    if (!label) {
        const Platform::Text* style = LabelTemplate();
        label = MakeLabel();
        label->SetAlignment(style->Alignment());
        label->SetText(
            Util::ShortStr(static_cast<double>(_IsShowVertex ? vertices : triangles), false));
        // Size and colour follow the triangle count even when the text shows vertices. With the
        // default settings 2400 triangles give size 30 + 2400 / 1000 = 32 and, being at least
        // 2000, the threshold colour.
        label->SetFontSize(static_cast<float>(TriangleLabelFontSize(triangles)));
        label->SetColor(TriangleLabelColor(triangles));
        mLabels[id] = label;
    }
    Platform::Transform& canvas = *label->transform().Parent();
    canvas.SetPosition(target.Position() + Platform::Vector3(0, 0.6f, 0));
    // Taking the camera's rotation keeps the text parallel to the view. Without a main camera the
    // label keeps the rotation it has.
    if (Platform::Camera* camera = Platform::Camera::Main())
        canvas.SetRotation(camera->transform().Rotation());
}

// The template is not in mLabels, so it survives and can style the next labels.
void DebugMgr::ClearTriangleLabels() {
    for (auto& [id, label] : mLabels) {
        if (Platform::Text* text = label.Get())
            Platform::GameObject::Destroy(&text->transform().Parent()->gameObject());
    }
    mLabels.clear();
}

int DebugMgr::FrameDrawCalls() {
    Platform::Renderer* renderer = Platform::RenderSystem::Get().GetRenderer();
    return renderer ? renderer->DrawCallsLastFrame() : 0;
}

long DebugMgr::FrameTriangles() {
    Platform::Renderer* renderer = Platform::RenderSystem::Get().GetRenderer();
    return renderer ? renderer->TrianglesLastFrame() : 0;
}

}  // namespace Tandem
