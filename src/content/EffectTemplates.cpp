/*
 * Registers builder functions for the fight's effects under their resource paths. Registering
 * creates no objects: each lambda makes a fresh object under the parent it is given when its
 * template is used. The hit effect and the number characters get their solid through ModelLook,
 * while the two coin texts are a root with one named child.
 */
#include "content/EffectTemplates.h"

#include <string>

#include "battle/AnimationPlayer.h"
#include "battle/BattleRes.h"
#include "content/ModelLook.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"

namespace Pylon {

using Platform::Color;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace {

// The characters a short number can show: digits, the decimal point's "dot", "+" and the
// letters of the unit suffixes.
std::string NumModels() { return "0123456789+KMBTabcdefghijklmnopqrstuvwxyz"; }

// The lambda outlives this call, so it takes its own copy of the name. "K" is registered as
// "Num/K"; the models differ in name only, each being the same small gold box.
void RegisterNumModel(const std::string& name) {
    Platform::Templates::Register("Num/" + name, [name](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        ModelLook{Platform::MeshShape::Box, {0.08f, 0.1f, 0.02f}, Color::Rgb(255, 215, 0), {}}.Attach(*go);
        return go;
    });
}

}  // namespace

void EffectTemplates::Register() {
    std::string hit = BattleRes::UnitsFolder() + "/" + std::string(BattleRes::kHitEffect);
    Platform::Templates::Register(hit, [](Transform* parent) {
        GameObject* go = GameObject::Create(std::string(BattleRes::kHitEffect), parent);
        GameObject* model =
            ModelLook{Platform::MeshShape::Sphere, {0.5f, 0.5f, 0.5f}, Color::White(), {}}.Attach(*go);
        // The player goes on the child that Attach returns, not on the root handed back to the
        // caller. With looping off it is set up as a single short burst.
        auto* burst = model->AddComponent<AnimationPlayer>();
        burst->mLoop = false;
        burst->mLength = 0.3f;
        burst->mAmplitude = 0.6f;
        return go;
    });

    std::string particle(BattleRes::kParticle);
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFlyTxt),
                                  [](Transform* parent) {
                                      GameObject* go = GameObject::Create("CoinFlyTxt", parent);
                                      GameObject::Create("Txt", &go->transform());
                                      return go;
                                  });
    Platform::Templates::Register(particle + "/" + std::string(BattleRes::kCoinFly3DTxt),
                                  [](Transform* parent) {
                                      GameObject* go = GameObject::Create("CoinFly3DTxt", parent);
                                      GameObject::Create("Chars", &go->transform());
                                      return go;
                                  });

    for (char c : NumModels()) RegisterNumModel(std::string(1, c));
    // The decimal point goes by the word "dot" and is not in the character list, so it needs its
    // own call: 41 characters and this one make 42 models.
    RegisterNumModel("dot");
}

}  // namespace Pylon
