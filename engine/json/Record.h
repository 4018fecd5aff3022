#pragma once
// Records of public fields as compact JSON: keys in declaration order, no blanks. Reading never throws and never
// leaves a record half-assigned.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/Codec.h"
#include "engine/json/DomDocument.h"
#include "engine/json/MathCodec.h"
#include "engine/json/Parse.h"
#include "engine/reflect/Reflect.h"

namespace engine::json {

template <reflect::Reflected T>
std::string write(const T& record) {
    JsonWriter writer;
    Codec<T>::write(writer, record);
    return writer.take();
}

namespace detail {

// Reads the document over `updated`; the reason of a failure stays in the context.
template <class T, class Json>
Result<> readDocument(const Json& document, T& updated) {
    ReadContext context;
    if (!Codec<T>::read(document, updated, context)) return Result<>::failure(context.reason());
    return Result<>::success();
}

// readOver through a parsed nlohmann::json tree: slower, but it takes numbers beyond 64 bits and names what is wrong
// with malformed text.
template <reflect::Reflected T>
Result<> readOverTree(std::string_view text, T& record) {
    auto document = parse<nlohmann::json>(text);
    if (!document) return Result<>::failure(document.error());
    T updated = record;
    Result<> status = readDocument(document.value(), updated);
    if (status) record = std::move(updated);
    return status;
}

}  // namespace detail

// Reads `text` over `record`: absent keys keep their value, unknown keys are ignored, a duplicate key counts with
// its last value, a list replaces the whole list. On malformed text or a value of the wrong type the record is
// left as it was and the error names the place.
template <reflect::Reflected T>
Result<> readOver(std::string_view text, T& record) {
    try {
        // Texts the fast parser refuses take the tree reader, which reads them as before or says why not.
        const DomDocument document(text);
        if (!document.root()) return detail::readOverTree(text, record);
        T updated = record;
        Result<> status = detail::readDocument(*document.root(), updated);
        if (status) record = std::move(updated);
        return status;
    } catch (const std::exception& e) {
        return Result<>::failure(e.what());
    }
}

// Reads `text` into a fresh record; keys absent from the text keep the record's defaults. Fails as readOver does.
template <reflect::Reflected T>
Result<T> read(std::string_view text) {
    try {
        T record{};
        Result<> status = readOver(text, record);
        if (!status) return Result<T>::failure(status.error());
        return Result<T>::success(std::move(record));
    } catch (const std::exception& e) {
        return Result<T>::failure(e.what());
    }
}

}  // namespace engine::json
