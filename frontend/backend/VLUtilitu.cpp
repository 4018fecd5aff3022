/*
 * Turns stored text, pack ids and vectors into their text forms and back, and posts error reports
 * as a coroutine.
 */
#include "frontend/backend/VLUtilitu.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "engine/text/Base64.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf8.h"
#include "engine/text/VectorText.h"
#include "frontend/backend/ErrorReport.h"
#include "frontend/backend/PlayerRecord.h"

namespace frontend {
namespace {

// The 52 letters the noise is drawn from: capitals first, then the small letters in an order of their own.
constexpr std::string_view kNoiseLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZqwertyuiopasdfghjklzxcvbnm";
constexpr std::size_t kPaddedLength = 8;

}  // namespace

std::string VLUtilitu::encodedString(std::string_view text) { return engine::text::base64Encode(text); }

std::string VLUtilitu::decodedString(std::string_view text) {
    auto bytes = engine::text::base64Decode(text);
    if (!bytes) return "error";
    return engine::text::toValidUtf8(*bytes);
}

// For id 1234 the digits are padded to "OOOO1234", and the result is 16 characters long, for
// example "OqOAOzOb1K2c3M4x". Padding and noise are letters, so DecodeURL, which keeps digits
// alone, gets 1234 back.
std::string VLUtilitu::EncodeURL(std::int32_t id) {
    std::string digits = engine::text::intText(id);
    // The size check also protects the subtraction: the sizes are unsigned, so an id of more than
    // 8 characters would wrap round to a huge count.
    if (digits.size() < kPaddedLength) digits.insert(0, kPaddedLength - digits.size(), 'O');
    std::string body;
    for (char c : digits) {
        body.push_back(c);
        body.push_back(kNoiseLetters[static_cast<std::size_t>(engine::Random::range(0, 52))]);
    }
    return body;
}

std::int32_t VLUtilitu::DecodeURL(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return engine::text::parseInt(digits).value_or(0);
}

std::string VLUtilitu::Vector3ToString(engine::Vector3 v) { return engine::text::vectorText(v); }

engine::Vector3 VLUtilitu::StringToVector3(std::string_view text) { return engine::text::parseVectorText(text); }

engine::Coroutine VLUtilitu::POSTWebhook(std::string text) {
    std::string address = ErrorReport::address();
    // Without an address the coroutine ends before the player record is read or a request is made.
    if (address.empty()) co_return;
    auto record = PlayerRecord::load();
    engine::http::Form form;
    // A missing or unreadable player record does not stop the report; it goes out with an empty
    // name.
    form.add("username", record ? record->PlayerName : "");
    form.add("content", std::move(text));
    engine::http::Request request = engine::Runtime::current().system<engine::http::HttpClient>().post(address, form);
    co_await request;
}

}  // namespace frontend
