/*
 * Compiles a vertex and a fragment stage, links them into a program and sets its uniforms by name.
 * An instance exists only after a successful link and owns the program id until it is destroyed.
 * The setters go through location, which asks the driver once per name and remembers the answer.
 * They write to whichever program is current, so use() has to come first.
 */
#include "engine/gl/GlProgram.h"

#include <vector>

namespace engine::gl {

namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating null. At least one zero byte is allocated, so an
    // absent log still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// The compiled stage, or 0 with the log in error.
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    error = infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::build(std::string_view name, const std::string& vertexSource,
                                            const std::string& fragmentSource, std::string& error) {
    std::string log;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) {
        error = std::string(name) + " vertex stage: " + log;
        return nullptr;
    }
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        // The vertex stage has already compiled here and no program owns it yet, so it must be
        // deleted by hand.
        glDeleteShader(vertex);
        error = std::string(name) + " fragment stage: " + log;
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // Deleting an attached shader only marks it; the driver frees it along with the program. Doing
    // so before the status check covers both the success and the failure path.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = std::string(name) + " link: " + infoLog(id, true);
        glDeleteProgram(id);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(id));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// Finds a cached name without building a string; only a miss makes one, because GL needs
// null-terminated text and the map needs a key. A name that is not found is cached as -1, which
// the glUniform calls silently ignore, so it is not looked up again either.
GLint GlProgram::location(std::string_view name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    std::string key(name);
    GLint found = glGetUniformLocation(id_, key.c_str());
    locations_.emplace(std::move(key), found);
    return found;
}

void GlProgram::set(std::string_view name, int value) { glUniform1i(location(name), value); }

void GlProgram::set(std::string_view name, float value) { glUniform1f(location(name), value); }

void GlProgram::set(std::string_view name, Vector2 value) { glUniform2f(location(name), value.x, value.y); }

void GlProgram::set(std::string_view name, Vector3 value) {
    glUniform3f(location(name), value.x, value.y, value.z);
}

void GlProgram::set(std::string_view name, Vector4 value) {
    glUniform4f(location(name), value.x, value.y, value.z, value.w);
}

void GlProgram::set(std::string_view name, Color value) {
    glUniform4f(location(name), value.r, value.g, value.b, value.a);
}

void GlProgram::set(std::string_view name, const Matrix4x4& value) {
    // Both store columns first.
    glUniformMatrix4fv(location(name), 1, GL_FALSE, value.m);
}

void GlProgram::setMatrix3(std::string_view name, const Matrix4x4& value) {
    // The matrix is stored in columns of four, so elements 3, 7 and 11 (the fourth row) are
    // skipped and 12 to 14 (the translation) are left out.
    const float block[9] = {value.m[0], value.m[1], value.m[2], value.m[4], value.m[5],
                            value.m[6], value.m[8], value.m[9], value.m[10]};
    glUniformMatrix3fv(location(name), 1, GL_FALSE, block);
}

void GlProgram::setArray(std::string_view name, const Vector4* values, int count) {
    // Passes count * 4 floats starting at the first x, which relies on Vector4 being exactly four
    // consecutive floats.
    glUniform4fv(location(name), count, &values->x);
}

}  // namespace engine::gl
