#pragma once
// The prop table of the resource folder "PropsInfo": one data asset per prop, in the folder's declared order so
// that the sector prop is entry 0.

#include "level/props/PropsTable.h"

namespace level {

// Every prop of "PropsInfo" in load order, checked (PropsTable::check logs what breaks its rules). A file that does
// not read as a prop is left out after its error.
PropsTable loadPropsInfo();

}  // namespace level
