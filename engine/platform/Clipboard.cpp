/*
 * Keeps the last text in a function-local static and passes that copy to the writer within
 * setText; a writer installed later is not sent the text already held.
 */
#include "engine/platform/Clipboard.h"

namespace engine {
namespace {

std::string& held() {
    static std::string text;
    return text;
}

Clipboard::Writer& writer() {
    static Clipboard::Writer installed;
    return installed;
}

}  // namespace

void Clipboard::setText(std::string text) {
    held() = std::move(text);
    if (writer()) writer()(held());
}

const std::string& Clipboard::text() { return held(); }

void Clipboard::setWriter(Writer installed) { writer() = std::move(installed); }

}  // namespace engine
