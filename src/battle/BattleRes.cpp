#include "battle/BattleRes.h"

#include "launch/Launch.h"

namespace Pylon {
namespace {

const std::string kDefaultFolder = "Pylon";

}  // namespace

const std::string& BattleRes::ProjectFolder() {
    if (Tandem::Launch::HasInstance()) return Tandem::Launch::Instance()->mProjectShortName;
    return kDefaultFolder;
}

std::string BattleRes::ProjectResPath(std::string_view path) {
    std::string out = ProjectFolder();
    out += '/';
    out += path;
    return out;
}

namespace {

// A folder path kept between calls; rebuilt only when the project folder changes.
struct CachedFolder {
    std::string mBase;  // project folder it was built from
    std::string mPath;  // the folder's resource path
    const std::string& Get(std::string_view name) {
        const std::string& base = BattleRes::ProjectFolder();
        if (mPath.empty() || mBase != base) {
            mBase = base;
            mPath = BattleRes::ProjectResPath(name);
        }
        return mPath;
    }
};

}  // namespace

const std::string& BattleRes::HeroFolder() {
    static CachedFolder folder;
    return folder.Get("Hero");
}
const std::string& BattleRes::EnemyFolder() {
    static CachedFolder folder;
    return folder.Get("Enemy");
}
const std::string& BattleRes::UnitsFolder() {
    static CachedFolder folder;
    return folder.Get("Units");
}
const std::string& BattleRes::FloorFolder() {
    static CachedFolder folder;
    return folder.Get("Floor");
}

}  // namespace Pylon
