/*
 * Defines the single version record of the client library, built during static initialisation.
 */
#include "netclient/common/OrvaneClientCore.h"

namespace netclient {

const OrvaneVersion OrvaneClientCore::Version(0.9f, 15, "");

}  // namespace netclient
