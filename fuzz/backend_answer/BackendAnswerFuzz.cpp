// Damaged requests for the reference back end: the first byte picks an endpoint path, the rest is the form body.
// Every request must be answered without a crash, and the answers that are no reply word or text of their own
// must be valid JSON.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/backend/Backend.h"

namespace {

constexpr std::array<std::string_view, 23> kPaths = {
    "/UpdateApkShek",
    "/Avtorization",
    "/Registration",
    "/MapsRecoveryID",
    "/DownloadMap",
    "/DownloadDialog",
    "/UploadPackBD",
    "/UploadMap",
    "/UploadEnd",
    "/AddSlotMap",
    "/DownloadListWorkshop",
    "/AddPlayCount",
    "/IventSpeedrunLoadData",
    "/LoadIventSpeedrun",
    "/LoadIventSpeedrunNagrada",
    "/AddMoney",
    "/LastTimeIventSpeedrunUpdate",
    "/LastTimeIventSpeedrunReset",
    "/ShatDowenload",
    "/IventSpeedrunSendTime",
    "/MapGrade",
    "/LoadTGAudioID",
    "/LoadTGAudioURL",
};

backend::BackendOptions fixedClock() {
    backend::BackendOptions options;
    options.clock = [] { return std::int64_t{1700000000}; };
    return options;
}

backend::Backend& sharedBackend() {
    static backend::Backend instance(fixedClock());
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view path = kPaths[data[0] % kPaths.size()];
    std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    backend::Reply reply = sharedBackend().answer(path, body, "http://127.0.0.1:1");
    if (reply.contentType.starts_with("application/json") && !nlohmann::json::accept(reply.body)) std::abort();
    return 0;
}
