#pragma once
#include "level/Model.h"
#include "play/Input.h"
