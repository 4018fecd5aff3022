#pragma once
// Loads the prop table from its content folder: one JSON file per prop and an order file, so that the sector prop
// is entry 0 whatever the file names sort to.

#include "editor/props/PropsTable.h"

#include <filesystem>

namespace editor {

// The resource root: the folder named by the environment variable CELLGATE_CONTENT, else "content".
std::filesystem::path contentRoot();

// Every prop file ("<Name>.json") of the folder: first the ones its "order.txt" names (one name per line, without
// the extension), in that order, then the rest by file name. A file that does not read as a prop, and a listed name
// without a file, are skipped with an error naming them. An absent folder gives an empty table and an error.
PropsTable loadPropsInfo(const std::filesystem::path& folder);

// The table of the resource folder "PropsInfo", checked (PropsTable::check).
PropsTable loadPropsInfo();

}  // namespace editor
