/*
 * Turns a pair of GLSL sources into one linked GL program and hands back the driver's log when a
 * step fails. Build passes each source through ForContext and Compile, links the two shaders and
 * keeps just the program, which the destructor deletes. Use and Uniform go through the table
 * pointer that Build stores, so Build has to come first.
 */
#include "platform/render/ShaderProgram.h"

#include <vector>

namespace Platform {
namespace {

constexpr const char* kDesktopVersion = "#version 330 core";
// ES fragment shaders have no default float precision, so the prelude declares one.
constexpr const char* kEsPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;";

std::string InfoLog(const GlFunctions& gl, GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        gl.GetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        gl.GetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero. One byte is kept even for length 0, so data()
    // still points at a terminated string.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (program) {
        gl.GetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        gl.GetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (mProgram != 0 && mGl != nullptr) mGl->DeleteProgram(mProgram);
}

std::string ShaderProgram::ForContext(const std::string& source, bool es) {
    if (!es) return source;
    std::string out = source;
    size_t at = out.find(kDesktopVersion);
    // GLSL wants the version line ahead of other code, so the prelude goes in front.
    if (at == std::string::npos) return std::string(kEsPrelude) + "\n" + out;
    out.replace(at, std::string(kDesktopVersion).size(), kEsPrelude);
    return out;
}

GLuint ShaderProgram::Compile(GLenum stage, const std::string& source, std::string& error) const {
    GLuint shader = mGl->CreateShader(stage);
    std::string text = ForContext(source, mGl->mIsEs);
    const char* ptr = text.c_str();
    mGl->ShaderSource(shader, 1, &ptr, nullptr);
    mGl->CompileShader(shader);
    GLint ok = GL_FALSE;
    mGl->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + InfoLog(*mGl, shader, false);
        mGl->DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Build(const GlFunctions& gl, const std::string& vertex,
                          const std::string& fragment, std::string& error) {
    mGl = &gl;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (vs == 0) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (fs == 0) {
        gl.DeleteShader(vs);
        return false;
    }
    mProgram = gl.CreateProgram();
    gl.AttachShader(mProgram, vs);
    gl.AttachShader(mProgram, fs);
    gl.LinkProgram(mProgram);
    // Attached shaders are just marked for deletion here and go away with the program.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(mProgram, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + InfoLog(gl, mProgram, true);
        gl.DeleteProgram(mProgram);
        // Zero keeps the destructor from deleting the id a second time.
        mProgram = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    mGl->UseProgram(mProgram);
}

// Asks GL on each call; a name that is not an active uniform gives -1, which the glUniform calls
// ignore.
GLint ShaderProgram::Uniform(const char* name) const {
    return mGl->GetUniformLocation(mProgram, name);
}

}  // namespace Platform
