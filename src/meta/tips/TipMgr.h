#pragma once

#include "core/LogicSingleton.h"
#include "meta/tips/TipGift.h"
#include "meta/tips/TipGuide.h"
#include "meta/tips/TipNews.h"

namespace Tandem {

// The tips that pop up on the tip button during play: guide tips, news, cash gifts and
// treasure chests, each kind drawn by its part on its own timers and announced with the
// message ShowTip (argument: the TipInfo*). Created by the launcher only under mEnableTip,
// after the three tip tables have loaded; nothing here is persisted.
//
//   TipMgr::Instance()->tipGift.RandomGift();   // the "Gift-E" debug command
class TipMgr : public LogicSingleton<TipMgr> {
public:
    TipMgr() : tipNews(this) {}

    // Builds the gift, guide and news parts, in this order.
    void Init() override;
    void Clear() { inited = false; }
    // Per frame (the launcher): the guide part, then, with mRunGiftAndNews, the gift and news
    // parts.
    void LogicUpdate();

    // News waits while any gift or guide tip is on offer.
    bool CanShowNews() const;

    TipGift tipGift;              // cash gifts and chests
    TipGuide tipGuide;            // guide tips
    TipNews tipNews;              // news
    bool inited = false;          // the parts are built; gates the update
    bool mRunGiftAndNews = true;  // gift and news timers run too (the tip buttons show them)
};

}  // namespace Tandem
