#pragma once

#include <string>

#include "platform/render/GlFunctions.h"

namespace Platform {

// A linked vertex + fragment program. Sources are written for "#version 330 core" and kept
// to what GLSL ES 3.00 also accepts; on an ES context the version line is swapped for the
// ES one with default precisions.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool Build(const GlFunctions& gl, const std::string& vertex, const std::string& fragment,
               std::string& error);
    void Use() const;
    GLint Uniform(const char* name) const;
    GLuint Id() const { return mProgram; }

    // The source as the context wants it: unchanged for desktop GL, ES prelude otherwise.
    static std::string ForContext(const std::string& source, bool es);

private:
    GLuint Compile(GLenum stage, const std::string& source, std::string& error) const;

    const GlFunctions* mGl = nullptr;  // the renderer's table; outlives the program
    GLuint mProgram = 0;
};

}  // namespace Platform
