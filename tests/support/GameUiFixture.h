#pragma once

#include "content/ui/UiTemplates.h"
#include "support/UiFixture.h"

namespace PylonTest {

// The interface world (UiFixture) built from the game's own templates (content/ui): the root
// with its four canvases and every window as the game shows it.
class GameUiFixture : public UiFixture {
private:
    void RegisterTemplates() override { Pylon::RegisterUiTemplates(); }
};

}  // namespace PylonTest
