#pragma once
// The tree that reference fields of a template or scene are resolved in. The builder installs it for the time it
// applies field values; outside that time no reference can be read.

#include <string_view>

#include "engine/resources/BuildNode.h"

namespace engine::resources {

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;

    // The object at `path` ("Lid/Hinge"); nullptr when no object has that path.
    virtual const BuildNode* find(std::string_view path) const = 0;

    // The resolver of the build under way, or nullptr.
    static const ReferenceResolver* current();

    // Installs a resolver until the scope ends (the previous one comes back).
    class Scope {
    public:
        explicit Scope(const ReferenceResolver& resolver);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const ReferenceResolver* previous_;
    };
};

}  // namespace engine::resources
