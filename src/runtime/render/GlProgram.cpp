/*
 * Builds a program in one constructor: compile both sources, fix the attribute locations, link. A
 * failure on the way deletes what was made so far and throws with the driver's log. Uniform
 * locations are asked of GL on first use and then kept with the program.
 */
#include "runtime/render/GlProgram.h"

#include <stdexcept>
#include <string>

namespace runtime {
namespace {

std::string infoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the closing null and is 0 when there is no log; the string then still
    // holds one character.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log;
}

GLuint compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("GL shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the vertex shader must be
        // deleted here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Bound locations take effect at the next link, so this must come before it; a name the shader
    // lacks is ignored.
    glBindAttribLocation(program_, kPositionAttribute, "a_position");
    glBindAttribLocation(program_, kUvAttribute, "a_uv");
    glBindAttribLocation(program_, kSecondUvAttribute, "a_uv2");
    glLinkProgram(program_);
    // GL keeps attached shaders until the program goes, so this only marks them for deletion.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error("GL program does not link: " + log);
    }
}

GLint GlProgram::uniform(const char* name) const
{
    for (const auto& [known, location] : uniforms_) {
        if (known == name) {
            return location;
        }
    }
    const GLint location = glGetUniformLocation(program_, name);
    // A missing name is stored too, as -1, which glUniform calls ignore and `GlQuadBatch` tests
    // for.
    uniforms_.emplace_back(name, location);
    return location;
}

GlProgram::~GlProgram()
{
    glDeleteProgram(program_);
}

}  // namespace runtime
