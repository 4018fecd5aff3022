#include "frontend/backend/BackendAddress.h"

#include "engine/resources/Resources.h"

namespace frontend {
namespace {

// The address without the white space around it: an editor's final newline would otherwise end up inside every
// request's address.
std::string urlResource() {
    const std::string text = engine::resources::Resources::loadText("Url").value_or("");
    const char* space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

BackendAddress::Source& source() {
    static BackendAddress::Source installed = urlResource;
    return installed;
}

}  // namespace

void BackendAddress::setSource(Source newSource) { source() = newSource ? std::move(newSource) : urlResource; }

std::string BackendAddress::current() { return source()(); }

}  // namespace frontend
