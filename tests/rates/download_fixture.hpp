/*
 * Redirects every bank address in the settings to a loopback server and fixes the clock, so that
 * downloads give the same result on each run. Tests publish answers first, then ask rates and
 * inspect the server's requests, the stored rows and what the user saw.
 */
#pragma once

#include <fstream>

#include "platform/runtime/clock.hpp"
#include "support/firm.hpp"
#include "support/loopback_server.hpp"
#include "support/scripted_user.hpp"

namespace vostrel {

/// A firm whose banks are all one server on this machine, at noon on Friday, 10 May 2024.
class DownloadTest : public FirmTest {
protected:
    static constexpr Date friday{2024, 5, 10};

    DownloadTest() {
        fixClock({friday, std::chrono::hours(12)});
        writeSettings();
    }

    // Writes the whole file anew, so sections passed by an earlier call are lost unless they are
    // passed again.
    void writeSettings(const std::string& further = "") const {
        std::ofstream file(root() + "/Ustawienia.ini");
        file << "[Adresy]\n";
        for (const auto& [key, path] :
             {std::pair{"NBP_API", ""}, {"NBP_PLIKI", "/static"}, {"NBP_WWW", "/www"}, {"EBC", ""}})
            file << key << '=' << server.address() << path << '\n';
        file << further;
    }

    static std::string apiPath(const std::string& code, Date day) {
        return "/api/exchangerates/rates/a/" + code + '/' + day.toIso();
    }

    // The rate goes into the JSON without quotes, so mid has to be written as a number.
    void publish(const std::string& code, Date day, const std::string& mid, const std::string& table) {
        server.serve(apiPath(code, day), R"({"rates":[{"no":")" + table + R"(","mid":)" + mid + "}]}");
    }

    static Value storedRates() { return rowsOf("KURS", {"WALUTA", "DATA", "KURS", "TABELA"}); }

    const Receiver rates{"Kursy"};
    LoopbackServer server;
    ScriptedUser user;
};

}  // namespace vostrel
