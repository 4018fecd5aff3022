/*
 * Holds the address and version in function-local statics that load and the setters overwrite, so
 * a later load replaces an address set by hand.
 */
#include "frontend/backend/ErrorReport.h"

#include <cstdlib>
#include <fstream>

namespace frontend {
namespace {

std::string& storedAddress() {
    static std::string address;
    return address;
}

std::string& storedVersion() {
    static std::string version;
    return version;
}

}  // namespace

void ErrorReport::load(const std::filesystem::path& dataDirectory) {
    // A variable that is set but empty still wins: the address becomes empty and the file is not
    // read.
    if (const char* fromEnvironment = std::getenv(kEnvironmentVariable)) {
        storedAddress() = fromEnvironment;
        return;
    }
    std::string line;
    std::ifstream file(dataDirectory / kFileName);
    if (file) std::getline(file, line);
    // getline strips the newline but can leave the carriage return of a CRLF file, which would
    // become part of the address.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    storedAddress() = line;
}

void ErrorReport::setAddress(std::string address) { storedAddress() = std::move(address); }

const std::string& ErrorReport::address() { return storedAddress(); }

void ErrorReport::setApplicationVersion(std::string version) { storedVersion() = std::move(version); }

const std::string& ErrorReport::applicationVersion() { return storedVersion(); }

std::string ErrorReport::text(std::string_view name, std::string_view errorText) {
    std::string report = std::string(name) + " моя детекция ошибок | ";
    if (!errorText.empty()) report += std::string(errorText) + " | ";
    return report + storedVersion();
}

}  // namespace frontend
