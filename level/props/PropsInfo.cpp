/*
 * Loads the prop assets into a table and returns it even when the check fails.
 */
#include "level/props/PropsInfo.h"

#include "engine/resources/Resources.h"

namespace level {

PropsTable loadPropsInfo() {
    PropsTable table(engine::resources::Resources::loadAll<PropsID>("PropsInfo"));
    table.check();
    return table;
}

}  // namespace level
