#pragma once
// A linked GLSL program with its uniform locations looked up once by name.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine::gl {

class GlProgram {
public:
    // Compiles and links the two stages. Fails with the stage and the compiler's or linker's log.
    static Result<std::unique_ptr<GlProgram>> build(std::string_view name, const std::string& vertexSource,
                                                    const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(id_); }

    // Setters for the program in use; a name the program does not use is ignored.
    void set(std::string_view name, int value);
    void set(std::string_view name, float value);
    void set(std::string_view name, Vector2 value);
    void set(std::string_view name, Vector3 value);
    void set(std::string_view name, Vector4 value);
    void set(std::string_view name, Color value);
    void set(std::string_view name, const Matrix4x4& value);
    // The upper-left 3x3 block of value.
    void setMatrix3(std::string_view name, const Matrix4x4& value);
    void setArray(std::string_view name, const Vector4* values, int count);

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLint location(std::string_view name);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    GLuint id_;
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations_;
};

}  // namespace engine::gl
