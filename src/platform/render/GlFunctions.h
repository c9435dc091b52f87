/*
 * Declares the table of OpenGL functions through which rendering code such as FontAtlas calls the
 * driver, instead of linking to the GL symbols directly. One macro list is the single source: the
 * struct expands it into function pointer members, and Load expands it again into a lookup for
 * each of them, so the two cannot drift apart. An instance is usable only after Load has returned
 * true with a context current. FontAtlas keeps a reference to the table, not a copy, so the table
 * has to stay alive as long as its users do.
 */
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace Platform {

// The OpenGL 3.3 core / OpenGL ES 3.0 entry points the renderer uses, one line each:
// (pointer type, member name, symbol). Keep to functions both APIs share.
#define PYLON_GL_FUNCTIONS(X)                                                               \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                              \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)                                              \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
    X(PFNGLCLEARPROC, Clear, glClear)                                                       \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                   \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                           \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                           \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                              \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                           \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D, glTexSubImage2D)                               \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                         \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                         \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)             \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                           \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                           \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                      \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)       \
    X(PFNGLPOLYGONOFFSETPROC, PolygonOffset, glPolygonOffset)                               \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                         \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                         \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)          \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)    \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                      \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)             \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                      \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)             \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer)

// Function table loaded through SDL_GL_GetProcAddress from the current context.
// Owned by the renderer; nothing here is global.
struct GlFunctions {
// Turns one list entry into one member: X(PFNGLCLEARPROC, Clear, glClear) becomes "PFNGLCLEARPROC
// Clear = nullptr;". The symbol argument is not needed here, but the parameter must stay because
// the list passes three arguments to whichever macro it is given. The null start value matters
// after a failed Load: pointers are filled in list order up to the first missing symbol, so on a
// first load that member and those after it are still null, and calling through one is undefined
// behaviour. The macro is undefined again right after use, so it does not leak into files that
// include this header.
#define PYLON_GL_MEMBER(type, name, symbol) type name = nullptr;
    // A new entry point needs just one more line in the list, which creates the member here and
    // the lookup in Load. The pointer type must match the symbol, because Load converts with
    // reinterpret_cast and the compiler cannot notice a mismatch. Each line of the list but the
    // last ends in a backslash, so appending an entry means adding one to the former last line.
    // GetString has to stay in the list, since Load calls it to read the version. Order decides
    // only the member layout and which missing symbol is reported first. A function absent from
    // either API would make Load fail there.
    PYLON_GL_FUNCTIONS(PYLON_GL_MEMBER)
#undef PYLON_GL_MEMBER

    bool mIsEs = false;  // the context is OpenGL ES (shaders get the ES prelude)

    // Loads every entry point; false (with the missing symbol in `error`) if one is absent.
    // Needs a current context.
    bool Load(std::string& error);
};

}  // namespace Platform
