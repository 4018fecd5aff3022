#pragma once
// Registers every component type scene "Menu" and the templates its preview builds name.

namespace menutest {

void registerMenuContentTypes();

}  // namespace menutest
