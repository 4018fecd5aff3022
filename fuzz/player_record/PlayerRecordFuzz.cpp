// Damaged player records, as a back end reply and as the stored Base64 text: the parse must fail cleanly or give a
// record, and a stored value must decode to "error" or to text without ill-formed UTF-8.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/Utf8.h"
#include "frontend/backend/PlayerRecord.h"
#include "frontend/backend/VLUtilitu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    frontend::PlayerRecord::parse(text);

    std::string decoded = frontend::VLUtilitu::decodedString(text);
    if (!engine::text::isValidUtf8(decoded)) std::abort();
    frontend::PlayerRecord::parse(decoded);

    // Whatever is stored reads back byte for byte.
    if (frontend::VLUtilitu::decodedString(frontend::VLUtilitu::encodedString(text)) != engine::text::toValidUtf8(text))
        std::abort();
    return 0;
}
