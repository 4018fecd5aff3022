#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// The place a reader has reached inside a document ("SaveDataWall[0].W[1].D[3]") and the first failure there. The
// place is kept as a list of steps and spelled out only on a failure, so reading a large document builds no text.
class ReadContext {
public:
    // Restores the place when the reader leaves the key or element.
    class Scope {
    public:
        ~Scope() { context_.steps_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class ReadContext;
        explicit Scope(ReadContext& context) : context_(context) {}
        ReadContext& context_;
    };

    // `name` must stay valid until the scope ends (a key of the record's registration or of the parsed document).
    [[nodiscard]] Scope enterKey(std::string_view name);
    [[nodiscard]] Scope enterIndex(std::size_t index);
    // Moves the innermost place, entered with enterIndex, on to another element of the same list.
    void setIndex(std::size_t index) { steps_.back().index = index; }

    // Records what was wrong at the current place (only the first failure is kept) and returns false.
    bool fail(std::string_view what);

    // "place: what", or just "what" at the top.
    const std::string& reason() const { return reason_; }

private:
    struct Step {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;  // an element of a list rather than a key
    };

    std::string place() const;

    std::vector<Step> steps_;
    std::string reason_;
};

}  // namespace engine::json
