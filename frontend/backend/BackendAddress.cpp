/*
 * Holds one replaceable source function and calls it anew for each address, so a source installed
 * later takes effect with the next request or restart.
 */
#include "frontend/backend/BackendAddress.h"

#include "engine/resources/Resources.h"

namespace frontend {
namespace {

std::string urlResource() { return engine::resources::Resources::loadText("Url").value_or(""); }

BackendAddress::Source& source() {
    static BackendAddress::Source installed = urlResource;
    return installed;
}

}  // namespace

void BackendAddress::setSource(Source newSource) { source() = newSource ? std::move(newSource) : urlResource; }

std::string BackendAddress::current() { return source()(); }

}  // namespace frontend
