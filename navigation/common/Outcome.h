#pragma once
// The result of an operation that can fail: success, or a message saying what went wrong.

#include <string>
#include <utility>

namespace navigation {

class [[nodiscard]] Outcome {
public:
    static Outcome Success() { return Outcome(); }
    static Outcome Failure(std::string error) { return Outcome(std::move(error)); }

    bool Ok() const { return _error.empty(); }
    // Empty on success.
    const std::string& Error() const { return _error; }

private:
    Outcome() = default;
    explicit Outcome(std::string error) : _error(error.empty() ? "failed" : std::move(error)) {}

    std::string _error;
};

}  // namespace navigation
