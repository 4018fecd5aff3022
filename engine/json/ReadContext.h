#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

// The place a reader has reached inside a document ("SaveDataWall[0].W[1].D[3]") and the first failure there.
class ReadContext {
public:
    // Restores the path when the reader leaves the key or element.
    class Scope {
    public:
        ~Scope() { context_.path_.resize(length_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ReadContext;
        Scope(ReadContext& context, std::size_t length) : context_(context), length_(length) {}
        ReadContext& context_;
        std::size_t length_;
    };

    [[nodiscard]] Scope enterKey(std::string_view name);
    [[nodiscard]] Scope enterIndex(std::size_t index);

    // Records what was wrong at the current place (only the first failure is kept) and returns false.
    bool fail(std::string_view what);

    // "place: what", or just "what" at the top.
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

}  // namespace engine::json
