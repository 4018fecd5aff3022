#pragma once
// The recordings a test server hands out for voice lines: "/good.wav" is one second of 16-bit mono silence at
// 8000 Hz, "/broken.wav" starts like a WAV file and is none.

#include <cstdint>
#include <string>
#include <vector>

#include <httplib.h>

#include "tests/engine_audio/WavBytes.h"

namespace engine::http::testing {

inline void serveVoiceRecordings(httplib::Server& server) {
    server.Get("/good.wav", [](const httplib::Request&, httplib::Response& res) {
        audiotest::WavSpec second;
        second.data.assign(16000, 0);
        const std::vector<std::uint8_t> bytes = audiotest::wavBytes(second);
        res.set_content(std::string(bytes.begin(), bytes.end()), "audio/wav");
    });
    server.Get("/broken.wav", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("RIFF, but no wave", "audio/wav");
    });
}

}  // namespace engine::http::testing
