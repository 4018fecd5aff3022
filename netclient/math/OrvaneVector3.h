#pragma once

#include "netclient/math/BasicOrvaneVector3.h"

namespace netclient {

using OrvaneVector3 = BasicOrvaneVector3<float>;

}  // namespace netclient
