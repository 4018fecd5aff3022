#pragma once
// Makes the global C++ locale one with a decimal comma for the lifetime of the guard, as a culture such as German
// would; no system locale needs to be installed.

#include <locale>

namespace netclient::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~DecimalCommaLocale() { std::locale::global(previous_); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale previous_;
};

}  // namespace netclient::testing
