#pragma once
/// A linked GL ES 2 shader program, with the vertex attributes every program of the compositor shares.

#include <GLES2/gl2.h>

#include <string>
#include <utility>
#include <vector>

namespace runtime {

/// Where the vertex attributes live: frame pixels, and texture coordinates for one or two textures.
enum GlAttribute : GLuint { kPositionAttribute = 0, kUvAttribute = 1, kSecondUvAttribute = 2 };

class GlProgram {
public:
    /// Compiles and links; throws std::runtime_error with the driver's log when either fails.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program_; }
    /// The location of a uniform, looked up once.
    GLint uniform(const char* name) const;

private:
    GLuint program_ = 0;
    mutable std::vector<std::pair<std::string, GLint>> uniforms_;
};

}  // namespace runtime
