/*
 * Keeps one process-wide pointer to the resolver in use; each Scope saves the previous one, so
 * nested scopes unwind in order.
 */
#include "engine/resources/ReferenceResolver.h"

namespace engine::resources {
namespace {

const ReferenceResolver* installed = nullptr;

}  // namespace

const ReferenceResolver* ReferenceResolver::current() { return installed; }

ReferenceResolver::Scope::Scope(const ReferenceResolver& resolver) : previous_(installed) { installed = &resolver; }

ReferenceResolver::Scope::~Scope() { installed = previous_; }

}  // namespace engine::resources
