#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace Platform {

class Material;
class MeshRenderer;

// A list of draws a camera runs at a fixed point of its pass (see Camera::AddCommandBuffer):
// each draws one renderer's mesh with a material instead of the renderer's own look. Draws of
// renderers that are gone, disabled or inactive by then are skipped.
class CommandBuffer {
public:
    struct Draw {
        Handle<MeshRenderer> mRenderer;
        std::shared_ptr<const Material> mMaterial;
        int mSubmesh = 0;  // our meshes have one: only 0 draws
    };

    explicit CommandBuffer(std::string name = {});
    ~CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;

    std::string mName;

    void Clear() { mDraws.clear(); }
    void DrawRenderer(MeshRenderer* renderer, std::shared_ptr<const Material> material,
                      int submesh = 0);
    const std::vector<Draw>& Draws() const { return mDraws; }
    // Empties the list for good; later draws are refused.
    void Release();
    bool IsReleased() const { return mReleased; }

    // Lists alive now (tests of their disposal).
    static int LiveCount();

private:
    std::vector<Draw> mDraws;
    bool mReleased = false;
};

}  // namespace Platform
