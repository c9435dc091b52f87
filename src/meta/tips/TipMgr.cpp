/*
 * Builds the three tip parts and updates them each frame, news last, so its check sees counts the
 * other parts have updated.
 */
#include "meta/tips/TipMgr.h"

namespace Tandem {

void TipMgr::Init() {
    tipGift.Init();
    tipGuide.Init();
    tipNews.Init();
    inited = true;
}

void TipMgr::LogicUpdate() {
    if (!inited) return;
    tipGuide.LogicUpdate();
    if (!mRunGiftAndNews) return;
    tipGift.LogicUpdate();
    tipNews.LogicUpdate();
}

bool TipMgr::CanShowNews() const {
    return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0;
}

}  // namespace Tandem
