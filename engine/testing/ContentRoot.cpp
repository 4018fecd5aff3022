/*
 * Swaps the resource root and restores the saved one on destruction, so nested guards must end in
 * reverse order.
 */
#include "engine/testing/ContentRoot.h"

#include "engine/resources/Resources.h"

namespace engine::testing {

ContentRoot::ContentRoot(const std::filesystem::path& root) : previous_(resources::Resources::root()) {
    resources::Resources::setRoot(root);
}

ContentRoot::~ContentRoot() { resources::Resources::setRoot(previous_); }

}  // namespace engine::testing
