#include "core/CoDelegator.h"

namespace Tandem {

Platform::RoutineHost& CoDelegator::Host() {
    static Platform::RoutineHost host;
    return host;
}

Platform::RoutineHandle CoDelegator::Start(Platform::Routine routine, std::string name) {
    Instance();  // the host object exists in the scene as soon as a routine runs
    return Host().Start(std::move(routine), std::move(name));
}

void CoDelegator::Stop(Platform::RoutineHandle handle) {
    Host().Stop(handle);
}
void CoDelegator::Stop(std::string_view name) {
    Host().Stop(name);
}
bool CoDelegator::IsRunning(Platform::RoutineHandle handle) {
    return Host().IsRunning(handle);
}

}  // namespace Tandem
