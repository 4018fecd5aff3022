#pragma once

#include "netclient/common/OrvaneVersion.h"

namespace netclient {

class OrvaneClientCore {
public:
    OrvaneClientCore() = delete;

    // The client library's version, 0.9.15; informative only, nothing sends or checks it.
    static const OrvaneVersion Version;
};

}  // namespace netclient
