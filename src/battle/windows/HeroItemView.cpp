/*
 * Fills one hero-book card by comparing the row's level with the best hero level of the roster.
 * SetData chooses the face, and IsLocked reads that choice back from the locked object itself, so
 * there is no separate flag to keep in step. The helpers skip a control that is not bound.
 */
#include "battle/windows/HeroItemView.h"

#include <fmt/format.h>

#include "battle/roster/FactoryDataMgr.h"
#include "battle/roster/RefHero.h"
#include "platform/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Pylon {
namespace {

void Show(const Platform::Handle<Platform::GameObject>& go, bool show) {
    if (Platform::GameObject* obj = go.Get()) obj->SetActive(show);
}

void SetText(const Platform::Handle<Platform::Text>& txt, std::string text) {
    if (Platform::Text* t = txt.Get()) t->SetText(std::move(text));
}

void SetIcon(const Platform::Handle<Platform::UiImage>& img, const Platform::Sprite& sprite) {
    if (Platform::UiImage* i = img.Get()) i->SetSprite(sprite);
}

}  // namespace

void HeroItemView::SetData(const RefHero* row) {
    if (!row) {
        Show(mLocked, true);
        Show(mUnlocked, false);
        // The old icon and level are cleared, so a card that showed a hero before keeps neither.
        SetIcon(mImgLockedModel, {});
        SetText(mTxtLevel, "");
        return;
    }
    FactoryDataMgr* roster = FactoryDataMgr::Instance();
    const int32_t best = roster ? roster->CurMaxHeroLevel() : 1;
    const Platform::Sprite icon = Platform::Sprite::FromPath(row->IconPath());
    // The best level itself counts as reached: with best 5, row 5 is unlocked and row 6 locked.
    const bool locked = best < row->HeroLevel;
    Show(mLocked, locked);
    Show(mUnlocked, !locked);
    SetText(mTxtLevel, fmt::format("LV {0}", row->HeroLevel));
    if (locked) {
        SetIcon(mImgLockedModel, icon);
        return;
    }
    SetIcon(mImgModel, icon);
    SetText(mTxtAttack, fmt::format("{0}", row->Attack));
    SetText(mTxtHP, fmt::format("{0}", row->MaxHP));
}

bool HeroItemView::IsLocked() const {
    const Platform::GameObject* locked = mLocked.Get();
    return locked && locked->ActiveSelf();
}

}  // namespace Pylon
