#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/ShaderProgram.h"

namespace Platform {

// The UI pass of one layer canvas: shapes are drawn in the order they are added (later ones
// in front). Consecutive shapes with the same texture and clip form one run, drawn with one
// draw call.
class UiBatch {
public:
    explicit UiBatch(const GlFunctions& gl) : mGl(gl) {}
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool Init(std::string& error);
    // Starts a canvas covering a frame of `width` x `height` pixels.
    void Begin(int width, int height);
    // Clips later shapes to `rect` (canvas pixels), or stops clipping with nullptr.
    void SetClip(const Rect* rect);
    // A triangle fan around corner 0 (convex, or star-shaped about corner 0).
    void AddFan(const Vector2* positions, const Vector2* uvs, int count, Color color,
                GLuint texture);
    // The texture of the run being built, 0 if none.
    GLuint CurrentTexture() const { return mRuns.empty() ? 0 : mRuns.back().mTexture; }
    // Draws everything added; returns the number of draw calls made.
    int Flush();

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    struct Run {
        GLuint mTexture;
        bool mClipped;
        GLint mClip[4];        // scissor x, y, width, height
        std::uint32_t mFirst;  // first index
        std::uint32_t mCount;  // number of indices
    };
    Run& RunFor(GLuint texture);

    const GlFunctions& mGl;
    ShaderProgram mProgram;
    GLuint mVao = 0;
    GLuint mVertexBuffer = 0;
    GLuint mIndexBuffer = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mClipped = false;
    GLint mClip[4] = {0, 0, 0, 0};
    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<Run> mRuns;
};

}  // namespace Platform
