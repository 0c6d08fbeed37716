#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

// The web client. It needs nothing of the runtime, so any thread may use it.
namespace vostrel {

struct WebLimits {
    std::chrono::milliseconds time = std::chrono::seconds(30);
    std::size_t bytes = std::size_t{4} << 20;
};

/// Sends a GET request to an http or https address, following redirections and verifying certificates.
///
/// Answers the body for a status of 2xx, or of 404, by which a service says that it has no such data. Answers the
/// empty text for any other status, a failure, a transfer beyond the limits, and as soon as a stop is requested.
std::string httpGet(const std::string& url, const std::stop_token& stop = {}, const WebLimits& limits = {});

/// A text as one segment of an address: all but letters, digits, "-", "_" and "~" is written as "%XX".
std::string percentEncoded(std::string_view text);

}  // namespace vostrel
