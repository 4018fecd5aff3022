/*
 * Compiles two GLSL stages and links them, handing out a program only when all of that succeeded;
 * each failure path deletes the shaders or program made so far and returns the driver's log.
 * Uniform setters find their location through a cache kept per program, then call glUniform, which
 * writes to the program in use, so use() has to come before them.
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
    // GL counts the terminating zero in the length and reports 0 when there is no log. One zeroed
    // char is then kept, so the result is a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// The compiled stage, or a failure with the compiler's log.
Result<GLuint> compile(GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return Result<GLuint>::success(shader);
    std::string log = infoLog(shader, false);
    glDeleteShader(shader);
    return Result<GLuint>::failure(std::move(log));
}

}  // namespace

Result<std::unique_ptr<GlProgram>> GlProgram::build(std::string_view name, const std::string& vertexSource,
                                                    const std::string& fragmentSource) {
    using Built = Result<std::unique_ptr<GlProgram>>;
    Result<GLuint> vertex = compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Built::failure(std::string(name) + " vertex stage: " + vertex.error());
    Result<GLuint> fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        // A failed compile() has already deleted its own shader, which leaves the vertex stage to
        // free here.
        glDeleteShader(vertex.value());
        return Built::failure(std::string(name) + " fragment stage: " + fragment.error());
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex.value());
    glAttachShader(id, fragment.value());
    glLinkProgram(id);
    // Shaders still attached to a program are only marked for deletion and go when the program
    // does, so this holds whether or not the link worked.
    glDeleteShader(vertex.value());
    glDeleteShader(fragment.value());
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = infoLog(id, true);
        glDeleteProgram(id);
        return Built::failure(std::string(name) + " link: " + log);
    }
    return Built::success(std::unique_ptr<GlProgram>(new GlProgram(id)));
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

// Looks the name up without building a string, and asks GL only on the first use. A missing
// uniform gives -1, which is cached too; glUniform ignores location -1, so setters need no check.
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

void GlProgram::set(std::string_view name, Vector3 value) { glUniform3f(location(name), value.x, value.y, value.z); }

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
    // Takes the first three values of each of the first three columns, skipping m[3], m[7] and the
    // whole fourth column, where the translation sits.
    const float block[9] = {value.m[0], value.m[1], value.m[2], value.m[4], value.m[5],
                            value.m[6], value.m[8], value.m[9], value.m[10]};
    glUniformMatrix3fv(location(name), 1, GL_FALSE, block);
}

// The values are read as count * 4 consecutive floats, so Vector4 must stay four tightly packed
// floats. values is dereferenced to reach x and must point to a real element.
void GlProgram::setArray(std::string_view name, const Vector4* values, int count) {
    glUniform4fv(location(name), count, &values->x);
}

}  // namespace engine::gl
