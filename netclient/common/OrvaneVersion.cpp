#include "netclient/common/OrvaneVersion.h"

#include <algorithm>
#include <utility>

#include "netclient/common/NumberText.h"

namespace netclient {

OrvaneVersion::OrvaneVersion(float major, std::int32_t minor, std::string type)
    : Major(major), Minor(minor), Type(std::move(type)) {}

std::string OrvaneVersion::ToString() const {
    // Seven significant digits is the general form of a float.
    std::string text = formatNumber("%.7g", Major) + "." + std::to_string(Minor);
    std::replace(text.begin(), text.end(), ',', '.');
    if (!Type.empty()) text += "." + Type;
    return text;
}

}  // namespace netclient
