#pragma once
// Helpers shared by every subsystem: Base64 wrapping of stored text, the share-code body of a published pack,
// the vector text of the map record, and the error report.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/math/Vector3.h"

namespace frontend {

class VLUtilitu {
public:
    // Base64 (standard alphabet, "=" padding) of the text's UTF-8 bytes.
    static std::string encodedString(std::string_view text);
    // The text of the Base64-decoded bytes (ill-formed UTF-8 becomes U+FFFD); "error" when the input is no valid
    // Base64. "" decodes to "".
    static std::string decodedString(std::string_view text);

    // The share-code body of a server pack id: its decimal text, padded on the left with letters "O" to 8
    // characters, each character followed by a random letter. Two encodings of one id differ.
    static std::string EncodeURL(std::int32_t id);
    // The id of a share-code body: its decimal digits joined and read as an int; 0 when there are none or the
    // value is beyond the int range.
    static std::int32_t DecodeURL(std::string_view text);

    // The map record's vector text: "x,y,z" as float texts.
    static std::string Vector3ToString(engine::Vector3 v);
    // Reads a vector text; anything but three numbers logs an error and gives the zero vector.
    static engine::Vector3 StringToVector3(std::string_view text);

    // The error report: posts the text with the stored player's name to the error-report address (ErrorReport)
    // and waits for the reply, which is ignored, as is any failure. Start it on a behaviour of the caller's, so
    // it ends with that behaviour. Sends nothing while no address is set.
    static engine::Coroutine POSTWebhook(std::string text);
};

}  // namespace frontend
