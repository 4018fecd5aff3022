/*
 * Flattens a baked node into its file record, replacing pointers to other nodes with their ids, so
 * ids must be assigned first.
 */
#include "navigation/map/OrvaneNodeFile.h"

#include "navigation/map/OrvaneNode.h"

namespace navigation {

OrvaneNodeFile::OrvaneNodeFile(const OrvaneNode& node)
    : OrvaneNodeBase(node),
      Id(node.Id),
      Parent(node.Parent != nullptr ? node.Parent->Id : 0),
      Size(node.size),
      Links(std::vector<std::uint32_t>()) {
    for (const OrvaneNode* link : node.Links.Items()) Links->push_back(link->Id);
}

}  // namespace navigation
