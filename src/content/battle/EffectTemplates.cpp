/*
 * Builds the fight's pooled effects and texts in code and registers each builder under a
 * "pool/name" path. A builder creates a named root under the parent it is given, adds the visible
 * parts, then attaches the component that will move them: EarnTxtMotion, DamageTxtMotion or
 * FxBurst. Texts start empty and bursts start at rest, since content, colour and start come when
 * the object is used. The character models have no motion of their own; they are plain rows of
 * boxes made from the patterns in kGlyphs.
 */
#include "content/battle/EffectTemplates.h"

#include <array>
#include <string>

#include "battle/BattleRes.h"
#include "battle/units/AnimationPlayer.h"
#include "content/battle/DamageTxtMotion.h"
#include "content/battle/EarnTxtMotion.h"
#include "content/battle/FxBurst.h"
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
    // Becomes both the object's name and the last part of its template path, so it has to be
    // unique in the table.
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
    // Column and row are measured from the middle of the pattern, which puts the model's origin at
    // its centre. In the five-wide row "#..##" the second run has first 3 and count 2: its centre
    // column is 3.5, 1.5 right of the middle column 2, so x is -0.075 and the box is 0.1 wide. Row
    // 0 lies at y 0.15 and row 6 at -0.15.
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

// Turns each unbroken run of '#' into a single box instead of one box per block, which keeps the
// number of objects and renderers down when many digits are on screen. "##.##" gives two boxes
// rather than four, and a row of dots gives none.
GameObject* BuildGlyph(const Glyph& glyph, Transform* parent) {
    GameObject* go = GameObject::Create(glyph.mName, parent);
    for (int row = 0; row < EffectTemplates::kGlyphRows; ++row) {
        const std::string line = glyph.mRows[static_cast<size_t>(row)];
        // The width is taken from the row itself, so a one-column pattern such as "dot" or "i" is
        // centred on x 0 like the wide ones. Rows of one glyph must be equally long, or they would
        // be centred apart from each other.
        const int width = static_cast<int>(line.size());
        // There is no step in the loop header: col moves on by one over a gap, or jumps to the end
        // of the run just built.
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
    // The floor's scale is divided out here so that kCanvasUnit holds after placing: 0.015 / 0.18
    // is about 0.083, and times 0.18 it is 0.015 again. The 320 x 64 canvas then covers 4.8 x 0.96
    // world units. If the floor's scale changes, kEarnTxtScale has to change with it.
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
    // The same text is faded and copied from. Both texts are created empty; EarnTxtMotion copies
    // the line into the shadow on its first drawn frame after showing, so the text must be set
    // before that.
    motion->mFade = txt;
    motion->mText = txt;
    motion->mShadow = shadow;
    return go;
}

// The motion gets no text, fade or shadow handle here, as the characters are meshes. EarnTxtMotion
// skips unset handles, so this version ends by shrinking to 0.3 of its scale without turning
// transparent.
GameObject* BuildCoinFly3DTxt(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(BattleRes::kCoinFly3DTxt), parent);
    go->AddComponent<Tandem::Txt3DModule>();
    go->AddComponent<EarnTxtMotion>();
    return go;
}

// One see-through unlit piece of an effect.
void FxPiece(Transform* parent, const char* name, Platform::MeshShape shape, Vector3 at,
             Vector3 size) {
    // The name decides how the piece moves: FxBurst swells a "Puff", widens a "Ring" and throws
    // out a piece with any other name. Renaming one changes the effect.
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(size);
    auto* mesh = go->AddComponent<Platform::MeshRenderer>();
    mesh->SetShape(shape);
    // Only a starting colour; FxBurst::Restart sets its own colour and opacity on each piece
    // before the burst plays.
    mesh->SetColor(Color{1, 1, 1, 0.9f});
    mesh->SetLit(false);
}

// The spark of a blow: a white flash and a few bright chips, gone in a quarter second; the hero
// that struck returns it to the pool.
GameObject* BuildHitSpark(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(BattleRes::kHitEffect), parent);
    FxPiece(&go->transform(), "Puff", Platform::MeshShape::Ball, {0, 0.6f, 0},
            {0.35f, 0.35f, 0.35f});
    // The chips share one starting point on purpose: Restart gives each its own random velocity,
    // which spreads them.
    for (int i = 0; i < 5; ++i)
        FxPiece(&go->transform(), "Chip", Platform::MeshShape::Box, {0, 0.6f, 0},
                {0.09f, 0.09f, 0.09f});
    // Added after the pieces, because FxBurst gathers its children only once. A piece added after
    // the first Restart would stay still and keep its colour.
    auto* burst = go->AddComponent<FxBurst>();
    burst->mLife = 0.25f;
    burst->mSpeed = 2.5f;
    // There is no ring here, but a puff swells at half this rate: after 0.25 s its scale is 1 + 6
    // * 0.5 * 0.25 = 1.75 times the start, about 0.61 units.
    burst->mRingGrowth = 6.f;
    // The striking hero gives the object back, so the burst must not recycle it as well; it hides
    // its pieces and waits.
    burst->mRecycle = false;
    // The spark starts by itself in mTint when shown, with no call to Restart from outside.
    burst->mPlayOnEnable = true;
    burst->mTint = Color::Rgb(255, 240, 150);
    return go;
}

// A unit's end: a puff, a ring on the ground and pieces in the unit's colour.
GameObject* BuildDeathFx(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(FxBurst::kDeathTemplate), parent);
    FxPiece(&go->transform(), "Puff", Platform::MeshShape::Ball, {0, 0, 0}, {0.7f, 0.7f, 0.7f});
    // A cylinder 0.01 high serves as a flat disc. It sits 0.45 below the origin, so the object is
    // meant to be placed at about the middle of a body, not at its feet. With the default growth
    // of 4 it widens from 0.8 to 3.04 units over 0.7 s.
    FxPiece(&go->transform(), "Ring", Platform::MeshShape::Cylinder, {0, -0.45f, 0},
            {0.8f, 0.01f, 0.8f});
    // Even indices give beads and odd ones boxes, so the nine bits are five beads and four boxes.
    for (int i = 0; i < 9; ++i)
        FxPiece(&go->transform(), "Bit",
                i % 2 ? Platform::MeshShape::Box : Platform::MeshShape::Bead, {0, 0, 0},
                Vector3::One() * 0.2f);
    // Speed, gravity and recycling keep their defaults. The burst waits for a Restart, which
    // brings the colour of the bits, and returns itself to the pool.
    auto* burst = go->AddComponent<FxBurst>();
    burst->mLife = 0.7f;
    return go;
}

// The flash of a merge: a bright swelling puff, a wide ring and gold sparks.
GameObject* BuildMergeFx(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(FxBurst::kMergeTemplate), parent);
    // Unlike the death effect, this one has its origin at ground level: the puff and sparks start
    // 0.7 above it and the ring 0.03, just clear of the floor.
    FxPiece(&go->transform(), "Puff", Platform::MeshShape::Ball, {0, 0.7f, 0}, {1.f, 1.f, 1.f});
    FxPiece(&go->transform(), "Ring", Platform::MeshShape::Cylinder, {0, 0.03f, 0},
            {1.2f, 0.01f, 1.2f});
    for (int i = 0; i < 10; ++i)
        FxPiece(&go->transform(), "Spark", Platform::MeshShape::Bead, {0, 0.7f, 0},
                Vector3::One() * 0.14f);
    auto* burst = go->AddComponent<FxBurst>();
    burst->mLife = 0.6f;
    burst->mSpeed = 3.f;
    // Weaker than the default -9, so sparks hang longer. One rising at 3 units per second is still
    // 1.08 above its start after 0.6 s; at -9 it would be only 0.18 above.
    burst->mGravity = -4.f;
    return go;
}

// The damage number: a line on a small world-space canvas, with a dark copy behind it.
GameObject* BuildDamageTxt(Transform* parent) {
    GameObject* go = GameObject::Create(std::string(DamageTxtMotion::kTemplate), parent);
    constexpr float kCanvasUnit = 0.024f;  // about a pixel at 540 x 960, as the bars
    Platform::Canvas* canvas = Platform::UiFactory::CreateCanvas("Canvas", 0, &go->transform());
    canvas->SetRenderMode(Platform::CanvasRenderMode::WorldSpace);
    // No division by kEarnTxtScale, unlike the coin text: the canvas unit is right while the root
    // has scale 1, making the 120 x 40 canvas 2.88 x 0.96 world units.
    canvas->transform().SetLocalScale(Vector3::One() * kCanvasUnit);
    canvas->GetComponent<Platform::RectTransform>()->SetSizeDelta({120, 40});
    // Created before the main text so that it is drawn behind it. Neither text gets a colour here,
    // since that depends on which side was struck.
    Platform::Text* shadow =
        Platform::UiFactory::CreateText("Shadow", &canvas->transform(), "", 26);
    shadow->GetRectTransform()->Stretch();
    shadow->GetRectTransform()->SetAnchoredPosition({2, -2});
    shadow->SetAlignment(Platform::TextAlign::Center);
    Platform::Text* txt = Platform::UiFactory::CreateText("Txt", &canvas->transform(), "", 26);
    txt->GetRectTransform()->Stretch();
    txt->SetAlignment(Platform::TextAlign::Center);
    auto* motion = go->AddComponent<DamageTxtMotion>();
    motion->mText = txt;
    motion->mShadow = shadow;
    return go;
}

}  // namespace

// Has to list the same characters as kGlyphs, with '.' standing for "dot". A new character needs
// an entry in both places.
std::string_view EffectTemplates::NumChars() {
    return "0123456789.+-KMBTNabcdefghijklmnopqrstuvwxyz";
}

void EffectTemplates::Register() {
    // The hit effect is registered under the units folder; the other effects and texts go under
    // the particle pool.
    std::string hit = BattleRes::UnitsFolder() + "/" + std::string(BattleRes::kHitEffect);
    Platform::Templates::Register(hit, BuildHitSpark);

    // Pool and name are joined with "/", the same two parts a user hands to ObjectPool::Get, as
    // MergeFx does with kParticle and kMergeTemplate.
    const std::string particle(BattleRes::kParticle);
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFlyTxt),
                                  BuildCoinFlyTxt);
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFly3DTxt),
                                  BuildCoinFly3DTxt);
    Platform::Templates::Register(particle + "/" + std::string(DamageTxtMotion::kTemplate),
                                  BuildDamageTxt);
    Platform::Templates::Register(particle + "/" + std::string(FxBurst::kDeathTemplate),
                                  BuildDeathFx);
    Platform::Templates::Register(particle + "/" + std::string(FxBurst::kMergeTemplate),
                                  BuildMergeFx);

    const std::string num(Tandem::Txt3DModule::kNumPool);
    // The loop variable must stay a reference. The lambda captures it by reference and outlives
    // the loop; it then points into kGlyphs, which lives as long as the program, whereas a copy
    // would be gone.
    for (const Glyph& glyph : kGlyphs) {
        Platform::Templates::Register(num + "/" + glyph.mName, [&glyph](Transform* parent) {
            return BuildGlyph(glyph, parent);
        });
    }
}

}  // namespace Pylon
