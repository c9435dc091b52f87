/*
 * Collects coloured, textured triangle fans on the CPU and sends them to GL in one upload. Init
 * builds the program and buffers once; after that each canvas goes through Begin, any mix of
 * SetClip and AddFan, and Flush. AddFan appends to shared vertex and index lists, while RunFor
 * decides whether the new indices extend the last run or open another. Flush draws each run as a
 * slice of the index list.
 */
#include "platform/render/UiBatch.h"

#include <cmath>
#include <cstddef>

namespace Platform {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
)";

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

UiBatch::~UiBatch() {
    if (mVao != 0) mGl.DeleteVertexArrays(1, &mVao);
    if (mVertexBuffer != 0) mGl.DeleteBuffers(1, &mVertexBuffer);
    if (mIndexBuffer != 0) mGl.DeleteBuffers(1, &mIndexBuffer);
}

bool UiBatch::Init(std::string& error) {
    if (!mProgram.Build(mGl, kVertexShader, kFragmentShader, error)) return false;
    mGl.GenVertexArrays(1, &mVao);
    mGl.GenBuffers(1, &mVertexBuffer);
    mGl.GenBuffers(1, &mIndexBuffer);
    mGl.BindVertexArray(mVao);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    mGl.EnableVertexAttribArray(0);
    mGl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, x)));
    mGl.EnableVertexAttribArray(1);
    mGl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, u)));
    mGl.EnableVertexAttribArray(2);
    mGl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, r)));
    // The index buffer binding belongs to the bound vertex array, so it is made before the
    // unbinding below. Flush relies on it: it uploads and draws indices without binding
    // mIndexBuffer itself.
    mGl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    mGl.BindVertexArray(0);
    return true;
}

void UiBatch::Begin(int width, int height) {
    mWidth = width;
    mHeight = height;
    mClipped = false;
    mVertices.clear();
    mIndices.clear();
    mRuns.clear();
}

void UiBatch::SetClip(const Rect* rect) {
    mClipped = rect != nullptr;
    if (rect == nullptr) return;
    // Rounds outwards, so a pixel the rectangle partly covers stays visible: x 10.4 with width 5.2
    // spans 10 to 16, a scissor width of 6.
    float x0 = std::floor(rect->x), y0 = std::floor(rect->y);
    float x1 = std::ceil(rect->x + rect->width), y1 = std::ceil(rect->y + rect->height);
    mClip[0] = static_cast<GLint>(x0);
    mClip[1] = static_cast<GLint>(y0);
    // glScissor rejects a negative size, so an inverted rectangle becomes an empty one that hides
    // the shapes.
    mClip[2] = static_cast<GLint>(x1 > x0 ? x1 - x0 : 0);
    mClip[3] = static_cast<GLint>(y1 > y0 ? y1 - y0 : 0);
}

UiBatch::Run& UiBatch::RunFor(GLuint texture) {
    if (!mRuns.empty()) {
        Run& last = mRuns.back();
        // mClip keeps its old numbers after clipping stops, so they count just while clipping is
        // on.
        bool sameClip = last.mClipped == mClipped &&
                        (!mClipped || (last.mClip[0] == mClip[0] && last.mClip[1] == mClip[1] &&
                                       last.mClip[2] == mClip[2] && last.mClip[3] == mClip[3]));
        if (last.mTexture == texture && sameClip) return last;
    }
    // The run starts at the current end of the index list, so AddFan calls RunFor before it
    // appends indices.
    Run run{texture,
            mClipped,
            {mClip[0], mClip[1], mClip[2], mClip[3]},
            static_cast<std::uint32_t>(mIndices.size()),
            0};
    mRuns.push_back(run);
    return mRuns.back();
}

void UiBatch::AddFan(const Vector2* positions, const Vector2* uvs, int count, Color color,
                     GLuint texture) {
    if (count < 3 || color.a <= 0.f) return;
    Run& run = RunFor(texture);
    std::uint32_t base = static_cast<std::uint32_t>(mVertices.size());
    for (int i = 0; i < count; ++i) {
        mVertices.push_back({positions[i].x, positions[i].y, uvs[i].x, uvs[i].y, color.r, color.g,
                             color.b, color.a});
    }
    // Four corners at base 8 give the triangles 8, 9, 10 and 8, 10, 11: count corners make count -
    // 2 triangles.
    for (int i = 1; i + 1 < count; ++i) {
        mIndices.insert(mIndices.end(), {base, base + static_cast<std::uint32_t>(i),
                                         base + static_cast<std::uint32_t>(i + 1)});
    }
    run.mCount = static_cast<std::uint32_t>(mIndices.size()) - run.mFirst;
}

int UiBatch::Flush() {
    if (mRuns.empty()) return 0;
    mProgram.Use();
    // Canvas pixels (origin bottom-left) to clip space.
    Matrix4 projection;
    // At width 800, x = 200 becomes 200 * 2 / 800 - 1 = -0.5. The fallback to 1 avoids dividing by
    // zero for an empty canvas.
    projection.At(0, 0) = 2.f / static_cast<float>(mWidth > 0 ? mWidth : 1);
    projection.At(1, 1) = 2.f / static_cast<float>(mHeight > 0 ? mHeight : 1);
    projection.At(0, 3) = -1.f;
    projection.At(1, 3) = -1.f;
    mGl.UniformMatrix4fv(mProgram.Uniform("uProjection"), 1, GL_FALSE, projection.m);
    mGl.Uniform1i(mProgram.Uniform("uTexture"), 0);
    // All shapes lie at the same depth and their order decides what is in front; without culling,
    // fans may wind either way.
    mGl.Disable(GL_DEPTH_TEST);
    mGl.Disable(GL_CULL_FACE);
    mGl.Enable(GL_BLEND);
    // Alpha has its own factors so that it builds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where GL_SRC_ALPHA would leave it at 0.5.
    mGl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    mGl.ActiveTexture(GL_TEXTURE0);
    mGl.BindVertexArray(mVao);
    mGl.BindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    mGl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(Vertex)),
                   mVertices.data(), GL_STREAM_DRAW);
    mGl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mIndices.size() * sizeof(std::uint32_t)),
                   mIndices.data(), GL_STREAM_DRAW);
    int calls = 0;
    for (const Run& run : mRuns) {
        if (run.mCount == 0) continue;
        if (run.mClipped) {
            mGl.Enable(GL_SCISSOR_TEST);
            mGl.Scissor(run.mClip[0], run.mClip[1], run.mClip[2], run.mClip[3]);
        } else {
            mGl.Disable(GL_SCISSOR_TEST);
        }
        mGl.BindTexture(GL_TEXTURE_2D, run.mTexture);
        mGl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.mCount), GL_UNSIGNED_INT,
                         Offset(run.mFirst * sizeof(std::uint32_t)));
        ++calls;
    }
    // The scissor test also limits glClear and later draws, so it must not outlast this pass.
    mGl.Disable(GL_SCISSOR_TEST);
    mGl.BindVertexArray(0);
    mVertices.clear();
    mIndices.clear();
    mRuns.clear();
    return calls;
}

}  // namespace Platform
