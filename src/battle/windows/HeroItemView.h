#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Platform {
class GameObject;
class Text;
class UiImage;
}  // namespace Platform

namespace Pylon {

class RefHero;

// One card of the hero book: a hero level the player has reached shows its icon, attack and
// hit points; a level above the best hero owned shows its icon on the locked face.
class HeroItemView : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> mUnlocked;     // the face of a reached level
    Platform::Handle<Platform::GameObject> mLocked;       // the face of a level not reached yet
    Platform::Handle<Platform::UiImage> mImgModel;        // icon on the unlocked face
    Platform::Handle<Platform::UiImage> mImgLockedModel;  // icon on the locked face
    Platform::Handle<Platform::Text> mTxtHP;              // MaxHP, plain decimal
    Platform::Handle<Platform::Text> mTxtAttack;          // Attack, plain decimal
    Platform::Handle<Platform::Text> mTxtLevel;           // optional: "LV {0}", on both faces

    // Fills the card from a hero-table row; a missing row shows an empty locked card.
    void SetData(const RefHero* row);
    // Whether the card shows the locked face.
    bool IsLocked() const;
};

}  // namespace Pylon
