#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/KeyValueStore.h"
#include "support/RunPylon.h"

namespace PylonTest {

// One stored hero of a seeded save.
struct StoredHero {
    int id, level, slot;
};

// Writes into `dir` a save as the game would leave it: set up, at `mainLV`, with these heroes
// and coins, the tutorial done; `more` (store key, text) and `ints` (store key, int) pairs are
// written as they are.
inline void SeedGame(const TempDir& dir, int mainLV, const std::vector<StoredHero>& heroes,
                     double coins,
                     const std::vector<std::pair<std::string, std::string>>& more = {},
                     const std::vector<std::pair<std::string, int>>& ints = {}) {
    Platform::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.Path()).Ok());
    store.SetInt("FactoryDataMgr_Inited", 1);
    store.SetInt("FactoryDataMgr_MainLV", mainLV);
    store.SetInt("Global_GuideLevel", 4);
    std::string ids;
    int maxId = 0;
    for (const StoredHero& h : heroes) {
        ids += (ids.empty() ? "" : ",") + std::to_string(h.id);
        store.SetInt(fmt::format("Hero_{0}_LV", h.id), h.level);
        store.SetInt(fmt::format("Hero_{0}_Pos", h.id), h.slot);
        maxId = std::max(maxId, h.id);
    }
    store.SetString("FactoryDataMgr_HeroIDs", ids);
    store.SetInt("Global_MaxItemID", maxId);
    store.SetString("Global_Coin", fmt::format("{0}", coins));
    for (const auto& [key, text] : more) store.SetString(key, text);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    ASSERT_TRUE(store.Save());
    store.Close();
}

// The save a run left, read back.
struct StoredGame {
    Platform::KeyValueStore store;
    explicit StoredGame(const TempDir& dir) { EXPECT_TRUE(store.Open(dir.Path()).Ok()); }
    ~StoredGame() { store.Close(); }
    int Int(const std::string& key, int absent = -999) { return store.GetInt(key, absent); }
    std::string Text(const std::string& key) { return store.GetString(key, "<none>"); }
    // A stored number; `absent` when the key is missing.
    double Number(const std::string& key, double absent = 0) {
        const std::string text = store.GetString(key, "");
        return text.empty() ? absent : std::strtod(text.c_str(), nullptr);
    }
    double Coins() { return Number("Global_Coin"); }
    size_t HeroCount() {
        const std::string ids = Text("FactoryDataMgr_HeroIDs");
        return ids.empty() || ids == "<none>" ? 0 : 1 + std::count(ids.begin(), ids.end(), ',');
    }
};

// Every key of a save with its kind and value as text, by name (empty when it cannot be read).
inline std::map<std::string, std::string> SaveRows(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, kind, quote(value) FROM kv", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto text = [&](int col) {
                const unsigned char* t = sqlite3_column_text(stmt, col);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            rows[text(0)] = text(1) + ":" + text(2);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// A headless run on `dir` with the seed 1, the script `script` and more arguments.
inline RunResult PlayScript(const TempDir& dir, const std::string& script,
                            std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless",
                                     "--seed",
                                     "1",
                                     "--data-dir",
                                     dir.Path(),
                                     "--script",
                                     dir.Write("play.txt", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunPylon(args);
}

// How often `part` occurs in the output.
inline int CountOf(const RunResult& r, const std::string& part) {
    int n = 0;
    for (size_t at = r.Find(part); at != std::string::npos; at = r.Find(part, at + part.size()))
        ++n;
    return n;
}

}  // namespace PylonTest
