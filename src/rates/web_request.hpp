#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/runtime/text.hpp"
#include "platform/runtime/web_client.hpp"
#include "platform/tekra/diagnostics.hpp"

namespace vostrel {

/// A server's answer; none, and a trace, when it comes back empty.
inline std::optional<std::string> zapytajSerwer(const std::string& cUrl, const std::stop_token& przerwanie) {
    std::string cOdpowiedz = httpGet(cUrl, przerwanie);
    if (!isBlank(cOdpowiedz))
        return cOdpowiedz;
    Diagnostyka::trace("Nie można pobrać " + cUrl);
    return std::nullopt;
}

}  // namespace vostrel
