#pragma once
#include <vector>

#include "level/Record.h"
#include "play/Body.h"
