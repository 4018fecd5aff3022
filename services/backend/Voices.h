#pragma once
// Voice lines: /LoadTGAudioID keeps the line and gives it a file id, /LoadTGAudioURL gives the address of its
// recording, which the server itself serves as a WAV file.

#include <optional>
#include <string>
#include <string_view>

#include "services/backend/FormFields.h"
#include "services/backend/Reply.h"

namespace backend {

class Database;

class Voices {
public:
    explicit Voices(Database& db) : db_(db) {}

    Reply makeVoice(const FormFields& form);
    // `origin` is "http://host:port" of this server as the client reached it.
    Reply voiceAddress(const FormFields& form, std::string_view origin);
    // The WAV of "<file id>.wav"; absent for any other name.
    std::optional<std::string> recording(std::string_view fileName);

    static constexpr std::string_view kPathPrefix = "/voice/";

private:
    Database& db_;
};

}  // namespace backend
