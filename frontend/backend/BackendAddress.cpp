#include "frontend/backend/BackendAddress.h"

namespace frontend {
namespace {

BackendAddress::Source& source() {
    static BackendAddress::Source installed;
    return installed;
}

}  // namespace

void BackendAddress::setSource(Source newSource) { source() = std::move(newSource); }

std::string BackendAddress::current() { return source() ? source()() : std::string(); }

}  // namespace frontend
