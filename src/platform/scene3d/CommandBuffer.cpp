/*
 * Records draws, each a renderer handle with a shared material, for RenderSystem to replay, and
 * counts the lists alive in one function-local counter that the constructor raises and the
 * destructor lowers.
 */
#include "platform/scene3d/CommandBuffer.h"

#include "platform/Log.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"

namespace Platform {
namespace {

int& Live() {
    static int count = 0;
    return count;
}

}  // namespace

CommandBuffer::CommandBuffer(std::string name) : mName(std::move(name)) {
    ++Live();
}

CommandBuffer::~CommandBuffer() {
    --Live();
}

int CommandBuffer::LiveCount() {
    return Live();
}

void CommandBuffer::DrawRenderer(MeshRenderer* renderer, std::shared_ptr<const Material> material,
                                 int submesh) {
    if (mReleased) {
        Log::Warning("CommandBuffer {0}: draw added after release is ignored", mName);
        return;
    }
    if (!renderer || !material) return;
    mDraws.push_back({renderer, std::move(material), submesh});
}

void CommandBuffer::Release() {
    mDraws.clear();
    // clear() keeps the vector's capacity, so the shrink asks for that memory back too.
    mDraws.shrink_to_fit();
    mReleased = true;
}

}  // namespace Platform
