#pragma once

namespace engine::http {

// How a request ended. Any HTTP error status (400 and above) is a protocol error; a failure to reach the host or
// a broken transfer is a connection error; a body that could not be taken in (bad content encoding, out of
// memory) is a data-processing error.
enum class RequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

}  // namespace engine::http
