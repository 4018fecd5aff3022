#pragma once
// One row of the endpoint table: a path, its form fields in order, the form of its reply and what its caller
// does on a failure.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace frontend {

// How a form field is written: the decimal text of a 32-bit int, a text as it is, or a float's general text form.
enum class FieldKind { Int, Text, FloatText };

struct EndpointField {
    std::string_view name;
    FieldKind kind = FieldKind::Text;
};

// The reply on success: a word or text the caller reads itself, a player record, a JSON object, or a JSON array
// that is wrapped into an object under its list field before it is parsed.
enum class ReplyForm { Text, Record, Json, List };

// What happens on a failure:
//   Restart    post again after a back-off (0.25 s, doubling to 10 s), for as long as the caller lives;
//   ErrorPage  show the menu's error page; the caller ends;
//   Report     post an error report (VLUtilitu::POSTWebhook) on the caller's behaviour; the caller goes on;
//   None       nothing.
// Restart applies to transport failures only; a refusal is never posted again.
enum class FailureStyle { Restart, ErrorPage, Report, None };

struct Endpoint {
    static constexpr std::size_t kMaxFields = 7;

    std::string_view path;
    std::array<EndpointField, kMaxFields> fieldList{};
    std::size_t fieldCount = 0;
    ReplyForm reply = ReplyForm::Text;
    // List: the wrapper's list field. Record: the one word the path may answer instead of a record.
    std::string_view replyName;
    FailureStyle onTransportFailure = FailureStyle::None;
    FailureStyle onRefusal = FailureStyle::None;

    constexpr Endpoint(std::string_view p, std::initializer_list<EndpointField> fields, ReplyForm form,
                       std::string_view name, FailureStyle transport, FailureStyle refusal)
        : path(p), reply(form), replyName(name), onTransportFailure(transport), onRefusal(refusal) {
        for (const EndpointField& field : fields) fieldList[fieldCount++] = field;
    }

    constexpr std::span<const EndpointField> fields() const { return {fieldList.data(), fieldCount}; }
};

}  // namespace frontend
