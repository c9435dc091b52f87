#include "content/battle/EffectTemplates.h"

#include <array>
#include <string>

#include "battle/units/AnimationPlayer.h"
#include "battle/BattleRes.h"
#include "content/battle/EarnTxtMotion.h"
#include "content/battle/ModelLook.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/hud/FxEarnProxy.h"
#include "ui/hud/Txt3DModule.h"

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

constexpr Color kGold = Color::Rgb(255, 215, 0);
constexpr Color kShadow = Color::Rgb(40, 30, 10);

// A character model's blocks, top row first; '#' is a block. Narrow characters have narrow rows.
struct Glyph {
    const char* mName;  // model name in the pool "Num"
    std::array<const char*, EffectTemplates::kGlyphRows> mRows;
};

// clang-format off
constexpr Glyph kGlyphs[] = {
    {"0", {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {"1", {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {"2", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {"3", {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {"6", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {"7", {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {"9", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {"dot", {".", ".", ".", ".", ".", ".", "#"}},
    {"+", {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {"-", {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {"K", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {"M", {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {"B", {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {"T", {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {"N", {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {"a", {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {"b", {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."}},
    {"c", {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {"d", {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
    {"e", {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {"f", {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {"g", {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {"h", {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {"i", {".", "#", ".", "#", "#", "#", "#"}},
    {"j", {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {"k", {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {"l", {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {"m", {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {"n", {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {"o", {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {"p", {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
    {"q", {".....", ".....", ".##.#", "#..##", ".####", "....#", "....#"}},
    {"r", {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {"s", {".....", ".....", ".###.", "#....", ".###.", "....#", "####."}},
    {"t", {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {"u", {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {"v", {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {"w", {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {"x", {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {"y", {".....", ".....", "#...#", "#...#", ".####", "....#", ".###."}},
    {"z", {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
};
// clang-format on

// One run of blocks of a row as a flat gold box. The model is turned half round to face the
// camera, so reading left to right goes towards its own -x.
void AddRun(Transform* model, int row, int first, int count, int width) {
    const float p = EffectTemplates::kGlyphPixel;
    const float centreCol = static_cast<float>(first) + static_cast<float>(count - 1) * 0.5f;
    const float x = -(centreCol - static_cast<float>(width - 1) * 0.5f) * p;
    const float y =
        (static_cast<float>(EffectTemplates::kGlyphRows - 1) * 0.5f - static_cast<float>(row)) * p;
    GameObject* block = GameObject::Create("Block", model);
    block->transform().SetLocalPosition({x, y, 0});
    block->transform().SetLocalScale({static_cast<float>(count) * p, p, p});
    auto* mesh = block->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(Platform::MeshShape::Box);
    mesh->SetColor(kGold);
    mesh->SetLit(false);  // a flat colour reads best at this size
}

GameObject* BuildGlyph(const Glyph& glyph, Transform* parent) {
    GameObject* go = GameObject::Create(glyph.mName, parent);
    for (int row = 0; row < EffectTemplates::kGlyphRows; ++row) {
        const std::string line = glyph.mRows[static_cast<size_t>(row)];
        const int width = static_cast<int>(line.size());
        for (int col = 0; col < width;) {
            if (line[static_cast<size_t>(col)] != '#') {
                ++col;
                continue;
            }
            int end = col;
            while (end < width && line[static_cast<size_t>(end)] == '#') ++end;
            AddRun(&go->transform(), row, col, end - col, width);
            col = end;
        }
    }
    return go;
}

// The flat text: a gold line on a small world-space canvas; the floor turns the object to the
// camera and scales it by kEarnTxtScale.
GameObject* BuildCoinFlyTxt(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(BattleRes::kCoinFlyTxt), parent);
    constexpr float kCanvasUnit = 0.015f;  // world units per canvas unit once placed
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0, &go->transform());
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    canvas->transform().SetLocalScale(Vector3::One() *
                                      (kCanvasUnit / EffectTemplates::kEarnTxtScale));
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta({320, 64});
    // The shadow first, so the text draws over it.
    Platform::Text* shadow =
        Platform::UiFactory::CreateText("Shadow", &canvas->transform(), "", 44);
    shadow->GetRectTransform()->Stretch();
    shadow->GetRectTransform()->SetAnchoredPosition({3, -3});
    shadow->SetColor(kShadow);
    Platform::Text* txt = Platform::UiFactory::CreateText("Txt", &canvas->transform(), "", 44);
    txt->GetRectTransform()->Stretch();
    txt->SetColor(kGold);
    go->AddComponent<Tandem::FxEarnProxy>();
    auto* motion = go->AddComponent<EarnTxtMotion>();
    motion->mFade = txt;
    motion->mText = txt;
    motion->mShadow = shadow;
    return go;
}

GameObject* BuildCoinFly3DTxt(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(BattleRes::kCoinFly3DTxt), parent);
    go->AddComponent<Tandem::Txt3DModule>();
    go->AddComponent<EarnTxtMotion>();
    return go;
}

}  // namespace

std::string_view EffectTemplates::NumChars() {
    return "0123456789.+-KMBTNabcdefghijklmnopqrstuvwxyz";
}

void EffectTemplates::Register() {
    std::string hit = BattleRes::UnitsFolder() + "/" + std::string(BattleRes::kHitEffect);
    Platform::Templates::Register(hit, [](Transform* parent) {
        GameObject* go = GameObject::Create(std::string(BattleRes::kHitEffect), parent);
        GameObject* model =
            ModelLook{Platform::MeshShape::Sphere, {0.5f, 0.5f, 0.5f}, Color::White(), {}}.Attach(*go);
        auto* burst = model->AddComponent<AnimationPlayer>();
        burst->mLoop = false;
        burst->mLength = 0.3f;
        burst->mAmplitude = 0.6f;
        return go;
    });

    const std::string particle(BattleRes::kParticle);
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFlyTxt),
                                  BuildCoinFlyTxt);
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFly3DTxt),
                                  BuildCoinFly3DTxt);

    const std::string num(Tandem::Txt3DModule::kNumPool);
    for (const Glyph& glyph : kGlyphs) {
        Platform::Templates::Register(num + "/" + glyph.mName, [&glyph](Transform* parent) {
            return BuildGlyph(glyph, parent);
        });
    }
}

}  // namespace Pylon
