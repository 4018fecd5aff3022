#pragma once
// Settings of the error report (VLUtilitu::POSTWebhook): the address of the outside chat service's webhook and
// the application version the reports carry. The address carries its own access token, so it is a deployment
// setting, empty by default (no reports are sent), and it is never logged or shown.

#include <filesystem>
#include <string>
#include <string_view>

namespace frontend {

class ErrorReport {
public:
    static constexpr const char* kEnvironmentVariable = "CELLGATE_ERROR_REPORT_URL";
    static constexpr const char* kFileName = "error-report-url";

    // Takes the address from the environment variable when it is set, else from the first line of kFileName in
    // the data directory; "" when neither gives one.
    static void load(const std::filesystem::path& dataDirectory);
    static void setAddress(std::string address);
    static const std::string& address();

    static void setApplicationVersion(std::string version);
    static const std::string& applicationVersion();

    // The report of a failed request named `name`: name + " моя детекция ошибок | " + the error text + " | " +
    // the version; a refusal, which has no error text, leaves out the error part.
    static std::string text(std::string_view name, std::string_view errorText);
};

}  // namespace frontend
