#pragma once
// A version record: a float major part, an int minor part and an optional type text.

#include <cstdint>
#include <string>

namespace netclient {

class OrvaneVersion {
public:
    float Major = 0;
    std::int32_t Minor = 0;
    std::string Type;

    OrvaneVersion(float major, std::int32_t minor, std::string type);

    // Major in the current locale, ".", Minor, with any decimal comma turned into a point; then "." and Type when
    // Type is not empty. OrvaneVersion(0.9, 15, "beta") gives "0.9.15.beta".
    std::string ToString() const;
};

}  // namespace netclient
