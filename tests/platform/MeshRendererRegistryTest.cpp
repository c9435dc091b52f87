#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/scene3d/MeshRenderer.h"
#include "support/PlatformFixture.h"

namespace PylonTest {
namespace {

using Platform::MeshRenderer;

class MeshRendererRegistryTest : public PlatformFixture {
protected:
    // `count` renderers, each on its own object, enabled in creation order.
    std::vector<MeshRenderer*> Make(int count) {
        std::vector<MeshRenderer*> made;
        made.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            made.push_back(
                Platform::Scene::Active().CreateObject("Mesh")->AddComponent<MeshRenderer>());
        }
        return made;
    }
    // The registry's renderers that are among `ours`, in its order.
    static std::vector<MeshRenderer*> Listed(const std::vector<MeshRenderer*>& ours) {
        std::vector<MeshRenderer*> listed;
        for (MeshRenderer* mesh : MeshRenderer::All()) {
            if (std::find(ours.begin(), ours.end(), mesh) != ours.end()) listed.push_back(mesh);
        }
        return listed;
    }
};

TEST_F(MeshRendererRegistryTest, KeepsEnablingOrderThroughDisablesAndReenables) {
    std::vector<MeshRenderer*> m = Make(8);
    EXPECT_EQ(Listed(m), m);

    // Disabled by the component's flag and by the object's active flag, in any order.
    m[5]->SetEnabled(false);
    m[1]->gameObject().SetActive(false);
    m[6]->SetEnabled(false);
    EXPECT_EQ(Listed(m), (std::vector<MeshRenderer*>{m[0], m[2], m[3], m[4], m[7]}));
    for (MeshRenderer* mesh : MeshRenderer::All()) EXPECT_NE(mesh, nullptr);

    // Enabled again: at the end, in enabling order.
    m[6]->SetEnabled(true);
    m[1]->gameObject().SetActive(true);
    EXPECT_EQ(Listed(m), (std::vector<MeshRenderer*>{m[0], m[2], m[3], m[4], m[7], m[6], m[1]}));

    // Most of them gone (the holes outnumber the renderers), then one back.
    for (int i : {0, 2, 3, 4, 7, 6}) m[i]->SetEnabled(false);
    EXPECT_EQ(Listed(m), (std::vector<MeshRenderer*>{m[1]}));
    m[3]->SetEnabled(true);
    m[5]->SetEnabled(true);
    EXPECT_EQ(Listed(m), (std::vector<MeshRenderer*>{m[1], m[3], m[5]}));

    // A destroyed renderer leaves the list.
    Platform::Object::Destroy(&m[3]->gameObject());
    Platform::Scene::Active().FlushDestroyed();
    std::vector<MeshRenderer*> left{m[1], m[5]};
    EXPECT_EQ(Listed(left), left);
    EXPECT_EQ(MeshRenderer::All().size(), 2u);
}

}  // namespace
}  // namespace PylonTest
