#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include "core/Send.h"
#include "meta/tips/RefTipGift.h"
#include "meta/tips/RefTipGuide.h"
#include "meta/tips/RefTipNew.h"
#include "meta/tips/TipInfo.h"
#include "meta/tips/TipMgr.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/RunPylon.h"
#include "tables/D2TableMgr.h"

namespace PylonTest::Tips {

// Fills the tip caches from table texts (tests build small tables in place).
inline void LoadGift(const std::string& text) {
    Tandem::RefTipGift::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(Tandem::RefTipGift::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("TipGift", text, 2, 3));
}
inline void LoadGuide(const std::string& text) {
    Tandem::RefTipGuide::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(Tandem::RefTipGuide::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("TipGuide", text, 2, 3));
}
inline void LoadNews(const std::string& text) {
    Tandem::RefTipNew::cacheMap.Clear();
    Tandem::D2TableMgr::LoadByTable(Tandem::RefTipNew::cacheMap,
                                    Tandem::D2TableMgr::LoadTableByText("TipNew", text, 2, 3));
}
inline void ClearTables() {
    Tandem::RefTipGift::cacheMap.Clear();
    Tandem::RefTipGuide::cacheMap.Clear();
    Tandem::RefTipNew::cacheMap.Clear();
}

// A gift table of the given rows "Index<TAB>Type".
inline std::string GiftTable(const std::vector<std::string>& types) {
    std::string text = "gifts\nIndex\tTipGiftType\tIconStr\tDesc\n";
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        text += n + "\t" + types[i] + "\tGiftIcon" + n + "\tGift text " + n + "\n";
    }
    return text;
}

// A guide table of (type, rest seconds) rows, with the window picture "Title<Index>".
struct GuideRow {
    std::string type;
    float time;
};
inline std::string GuideTable(const std::vector<GuideRow>& rows) {
    std::string text = "guides\nIndex\tTipGuideType\tIconStr\tDesc\tTime\tTitleIconStr\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        text += n + "\t" + rows[i].type + "\tGuideIcon" + n + "\tGuide text " + n + "\t" +
                std::to_string(rows[i].time) + "\tTitle" + n + "\n";
    }
    return text;
}

// A news table of `count` rows "Headline <n>" / "News text <n>".
inline std::string NewsTable(int count) {
    std::string text = "news\nIndex\tTitle\tIconStr\tDesc\n";
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        text += n + "\tHeadline " + n + "\tNewsIcon" + n + "\tNews text " + n + "\n";
    }
    return text;
}

// Records the tips announced with ShowTip while it lives.
class ShowTipRecorder {
public:
    ShowTipRecorder()
        : mListening(
              Tandem::Send::Subscribe(Tandem::SendType::ShowTip, [this](Tandem::MsgArgs args) {
                  Tandem::TipInfo* const* tip =
                      Tandem::BroadcastCallBack::Arg<Tandem::TipInfo*>(args, 0);
                  shown.push_back(tip ? *tip : nullptr);
              })) {}
    ShowTipRecorder(const ShowTipRecorder&) = delete;
    ShowTipRecorder& operator=(const ShowTipRecorder&) = delete;

    std::vector<Tandem::TipInfo*> shown;  // in order of announcement

private:
    Platform::Subscription mListening;  // the announcements, while the recorder lives
};

// A resources root of its own while it lives, holding the pictures "RefTextures/<name>.png"
// of the given names (empty files: only their presence matters here).
class IconFolder {
public:
    explicit IconFolder(std::initializer_list<std::string> names)
        : mOldRoot(Platform::Resources::Root()), mDir(mTemp.Path()) {
        std::filesystem::create_directories(mDir / "RefTextures");
        for (const std::string& name : names) {
            std::ofstream(mDir / "RefTextures" / (name + ".png")).put('\0');
        }
        Platform::Resources::SetRoot(mDir);
    }
    ~IconFolder() { Platform::Resources::SetRoot(mOldRoot); }
    IconFolder(const IconFolder&) = delete;
    IconFolder& operator=(const IconFolder&) = delete;

private:
    std::filesystem::path mOldRoot;
    TempDir mTemp;  // unique per process: tests run in parallel
    std::filesystem::path mDir;
};

// Runs frames of `step` seconds (exact in binary) for `seconds` of game time, the manager's
// update after each, as the launcher does.
inline void Advance(Tandem::TipMgr& mgr, float seconds, float step = 0.25f) {
    Platform::Application& app = Platform::Application::Get();
    for (float t = 0; t < seconds - step * 0.5f; t += step) {
        app.Frame(step);
        mgr.LogicUpdate();
    }
}

}  // namespace PylonTest::Tips
