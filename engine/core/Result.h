#pragma once
// The outcome of an engine call that can fail and does not throw: a value, or a text saying what went wrong, meant
// for the log. Result<T> holds a T on success; Result<> holds nothing beyond success or the failure text.
//
//     Result<Clip> decoded = decode(bytes);
//     if (!decoded) return Result<>::failure("voice line: " + decoded.error());
//     play(decoded.value());

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T = void>
class [[nodiscard]] Result {
public:
    static Result success(T value) { return Result(std::move(value), {}); }
    // error says what went wrong; it is what error() returns.
    static Result failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // What went wrong; empty on success.
    const std::string& error() const { return error_; }

private:
    Result(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}

    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    static Result success() { return Result(false, {}); }
    // error says what went wrong; it is what error() returns.
    static Result failure(std::string error) { return Result(true, std::move(error)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // What went wrong; empty on success.
    const std::string& error() const { return error_; }

private:
    Result(bool failed, std::string error) : failed_(failed), error_(std::move(error)) {}

    bool failed_;
    std::string error_;
};

}  // namespace engine
