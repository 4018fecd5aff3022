#pragma once
// Points the resources at a content folder for the guard's life, then back at the root it found, so one test's
// folder never leaks into the next.

#include <filesystem>

namespace engine::testing {

class ContentRoot {
public:
    explicit ContentRoot(const std::filesystem::path& root);
    ~ContentRoot();
    ContentRoot(const ContentRoot&) = delete;
    ContentRoot& operator=(const ContentRoot&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace engine::testing
