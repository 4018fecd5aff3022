/*
 * Keeps a material's parameters in one map per value type, so the same name can hold a colour and
 * a float at once. Reads go through lookup() and fall back to a zero value, while writes go
 * through store(). A change made here also calls touch(), either directly or by way of
 * copyPropertiesFrom(), so new setters should do the same.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Returns a copy, never a reference into the map. The maps compare with std::less<>, so the
// string_view is searched for without building a std::string.
template <class Map, class Value>
Value lookup(const Map& map, std::string_view name, Value fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Searches first so that a std::string key is built only for a name not yet present; an existing
// entry is overwritten in place.
template <class Map, class Value>
void store(Map& map, std::string_view name, Value value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
}

}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

// Copies shader name and queue itself because copyPropertiesFrom() leaves both out; that call also
// does the touch().
Material& Material::operator=(const Material& other) {
    if (this == &other) return *this;
    RenderAsset::operator=(other);
    shaderName_ = other.shaderName_;
    renderQueue_ = other.renderQueue_;
    copyPropertiesFrom(other);
    return *this;
}

void Material::setShaderName(std::string shaderName) {
    shaderName_ = std::move(shaderName);
    touch();
}

Color Material::getColor(std::string_view name) const { return lookup(colors_, name, Color::clear()); }

void Material::setColor(std::string_view name, Color value) {
    store(colors_, name, value);
    touch();
}

float Material::getFloat(std::string_view name) const { return lookup(floats_, name, 0.0f); }

void Material::setFloat(std::string_view name, float value) {
    store(floats_, name, value);
    touch();
}

Vector4 Material::getVector(std::string_view name) const { return lookup(vectors_, name, Vector4::zero()); }

void Material::setVector(std::string_view name, Vector4 value) {
    store(vectors_, name, value);
    touch();
}

// Null comes back both for a name never set and for one set to null; hasProperty() tells them
// apart, being true for the second.
std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
    return lookup(textures_, name, std::shared_ptr<Texture>());
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    store(textures_, name, std::move(texture));
    touch();
}

bool Material::hasProperty(std::string_view name) const {
    return colors_.contains(name) || floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
}

void Material::enableKeyword(std::string_view keyword) {
    // The second member is true only when the keyword was newly inserted, so enabling it twice
    // touches the material once.
    if (keywords_.emplace(keyword).second) touch();
}

void Material::disableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it == keywords_.end()) return;
    keywords_.erase(it);
    touch();
}

bool Material::isKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

void Material::setRenderQueue(int queue) {
    renderQueue_ = queue;
    touch();
}

void Material::copyPropertiesFrom(const Material& other) {
    if (this == &other) return;
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    touch();
}

}  // namespace engine
