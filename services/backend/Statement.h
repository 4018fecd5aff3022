#pragma once
// A prepared statement. Parameters are bound by position (1-based) in the order given to bind().

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3_stmt;

namespace backend {

class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Binds the values to the parameters 1, 2, ... in order.
    template <class... Values>
    Statement& bind(const Values&... values) {
        int index = 1;
        (bindOne(index++, values), ...);
        return *this;
    }

    // Advances to the next row: true while a row is there, false when done. Throws std::runtime_error on failure.
    bool step();
    // Runs a statement that yields no rows.
    void run() {
        while (step()) {}
    }

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    void bindOne(int index, std::int64_t value);
    void bindOne(int index, double value);
    void bindOne(int index, std::string_view value);
    void bindOne(int index, const std::string& value) { bindOne(index, std::string_view(value)); }
    void bindOne(int index, const char* value) { bindOne(index, std::string_view(value)); }
    template <class T>
    requires std::is_integral_v<T>
    void bindOne(int index, T value) { bindOne(index, static_cast<std::int64_t>(value)); }
    void bindOne(int index, float value) { bindOne(index, static_cast<double>(value)); }

    sqlite3_stmt* statement_;
};

}  // namespace backend
