/*
 * Builds the prop table from the resource folder and checks it before returning.
 */
#include "editor/props/PropsInfo.h"

#include "engine/resources/Resources.h"

namespace editor {

PropsTable loadPropsInfo() {
    PropsTable table(engine::resources::Resources::loadAll<PropsID>("PropsInfo"));
    table.check();
    return table;
}

}  // namespace editor
