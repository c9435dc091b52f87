/*
 * Reseeds the shared random generator from the stored seed, logging before and after.
 */
#include "core/Init.h"

#include "platform/Log.h"
#include "platform/Random.h"

namespace Tandem {

void Init::OnBeforeSceneLoadRuntimeMethod() {
    Platform::Log::Info("Init Start");
    Platform::Random::InitState(sSeed);
    Platform::Log::Info("Init End");
}

}  // namespace Tandem
