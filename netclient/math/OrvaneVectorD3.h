#pragma once

#include "netclient/math/BasicOrvaneVector3.h"

namespace netclient {

using OrvaneVectorD3 = BasicOrvaneVector3<double>;

}  // namespace netclient
