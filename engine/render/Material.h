#pragma once
// How a surface is drawn: a shader name plus named parameters (colours, floats, vectors, textures) and
// shader keywords. Renderers share a material unless they ask for their own copy (Renderer::material()).
// Reading a parameter that was never set gives its type's zero value (transparent black, 0, none).

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderAsset.h"

namespace engine {

class Texture;

class Material : public RenderAsset {
public:
    // The render queue of opaque geometry, used until a material sets its own.
    static constexpr int kGeometryQueue = 2000;

    explicit Material(std::string shaderName);
    // A new material with every parameter, keyword and the render queue of other.
    Material(const Material& other) = default;
    Material& operator=(const Material& other);

    const std::string& shaderName() const { return shaderName_; }
    void setShaderName(std::string shaderName);

    // The main colour "_Color" and main texture "_MainTex".
    Color color() const { return getColor("_Color"); }
    void setColor(Color color) { setColor("_Color", color); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

    Color getColor(std::string_view name) const;
    void setColor(std::string_view name, Color value);
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    Vector4 getVector(std::string_view name) const;
    void setVector(std::string_view name, Vector4 value);
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    // A null texture is kept as "set to none".
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // True when a parameter of that name was set, of any kind.
    bool hasProperty(std::string_view name) const;

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;

    int renderQueue() const { return renderQueue_; }
    void setRenderQueue(int queue);

    // Takes over every parameter and keyword of other; shader name, name and queue stay.
    void copyPropertiesFrom(const Material& other);

    // Everything set, for a drawing backend.
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& textures() const { return textures_; }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

private:
    std::string shaderName_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
    int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
