/*
 * Collects tween tables and callbacks as the steps of a chain and hands them to CoreTween. Build
 * starts only the first step and puts the others in the shared `waitTweens` list. For each pair of
 * neighbours, `callLinks` maps the earlier id to the later one.
 */
#include "tween/CoreTweenBuilder.h"

#include "tween/CoreTween.h"

namespace Tandem {

CoreTweenBuilder& CoreTweenBuilder::Link(const std::optional<TweenArgs>& table) {
    if (table) _builderArgs.push_back(*table);
    return *this;
}

CoreTweenBuilder& CoreTweenBuilder::LinkAction(TweenAction action) {
    if (_builderArgs.empty()) return *this;
    TweenArgs step;
    step.Set("type", std::string("action"));
    step.Set("action", std::move(action));
    step.Set("id", CoreTween::NewId());
    _builderArgs.push_back(std::move(step));
    return *this;
}

void CoreTweenBuilder::Build() {
    if (_builderArgs.empty()) return;
    CoreTween::Build(_builderArgs.front());
    for (size_t i = 1; i < _builderArgs.size(); ++i) {
        CoreTween::waitTweens.push_back(_builderArgs[i]);
        CoreTween::callLinks[_builderArgs[i - 1].GetString("id")] = _builderArgs[i].GetString("id");
    }
}

}  // namespace Tandem
