/*
 * Fetches one text asset and reports the outcome through the callback, which runs even after a
 * failed load.
 */
#include "tables/BaseRefDataMgr.h"

#include <optional>

#include "platform/Log.h"

namespace Tandem {

int BaseRefDataMgr::pendings = 0;

void BaseRefDataMgr::Load_RefData(const std::string& filePath,
                                  const std::function<void(const Platform::TextAsset*)>& callback) {
    std::optional<Platform::TextAsset> asset = Platform::Resources::LoadTextAsset(filePath);
    if (!asset) Platform::Log::Error("Failed Load_RefData from {0}", filePath);
    // The pointer refers to a local, so the callback must copy whatever it needs later.
    if (callback) callback(asset ? &*asset : nullptr);
}

}  // namespace Tandem
