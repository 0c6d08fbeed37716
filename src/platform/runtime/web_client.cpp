/*
 * Fetches a web address with libcurl and percent-encodes text for use in one. httpGet readies a
 * transfer with configure, then hands it to perform, which drives it to its end or to a stop while
 * collect gathers the answer. The Body that collect fills belongs to httpGet and must outlive the
 * transfer, since libcurl holds only a pointer to it.
 */
#include "platform/runtime/web_client.hpp"

#include <curl/curl.h>

#include <memory>

#include "platform/runtime/names.hpp"
#include "platform/runtime/scope_exit.hpp"

namespace vostrel {
namespace {

constexpr long maxRedirections = 5;
constexpr long notFound = 404;

struct Body {
    std::size_t limit;
    std::string bytes;
};

std::size_t collect(const char* bytes, std::size_t /*one*/, std::size_t count, Body* body) noexcept {
    // The bytes held never exceed the limit, so this subtraction cannot wrap, as a sum of sizes
    // could. With a limit of 10 and 8 held, 2 more fit; 3 more answer 0, and libcurl fails a
    // transfer whose callback takes fewer bytes than it was given.
    if (count > body->limit - body->bytes.size())
        return 0;
    body->bytes.append(bytes, count);
    return count;
}

void configure(CURL* transfer, const std::string& url, std::chrono::milliseconds patience, Body& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_USERAGENT, "Vostrel/1.0");
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // Once asked for over https, a redirection may not lead to plain http.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR,
                     sameName(url.substr(0, 6), "https:") ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, maxRedirections);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(patience.count()));
    // Otherwise libcurl may use signals for its time limits, which is unsafe in a program with
    // several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // else giving up waits for a name look-up that hangs
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

/// Whether the transfer ran to its end.
bool perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    if (!loop || curl_multi_add_handle(loop.get(), transfer) != CURLM_OK)
        return false;
    // Scope ends in reverse order: first the stop callback goes, then the transfer leaves the
    // loop, and last the loop is freed. The callback thus never wakes a freed loop.
    const ScopeExit leaving([&] { curl_multi_remove_handle(loop.get(), transfer); });
    // curl_multi_wakeup may be called from another thread, and it also ends a poll that begins
    // just after it.
    const std::stop_callback waking(stop, [&] { curl_multi_wakeup(loop.get()); });

    constexpr int longestWaitMs = 1000;
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(loop.get(), &count) == CURLM_OK) {
        if (const CURLMsg* end = curl_multi_info_read(loop.get(), &count))
            return end->data.result == CURLE_OK;
        if (curl_multi_poll(loop.get(), nullptr, 0, longestWaitMs, nullptr) != CURLM_OK)
            break;
    }
    return false;
}

}  // namespace

std::string httpGet(const std::string& url, const std::stop_token& stop, const WebLimits& limits) {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(ready ? curl_easy_init() : nullptr,
                                                                       curl_easy_cleanup);
    if (!transfer)
        return "";
    Body body{limits.bytes};
    configure(transfer.get(), url, limits.time, body);
    if (!perform(transfer.get(), stop))
        return "";
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole division takes 200 to 299 as success: 204 / 100 is 2, 301 / 100 is 3.
    return status / 100 == 2 || status == notFound ? std::move(body.bytes) : "";
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view hexadecimal = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative and would index before the digits. The byte 0xC3 is 195
        // here: 195 / 16 is 12 and the rest 3, giving "%C3".
        const auto byte = static_cast<unsigned char>(character);
        // The point is encoded as well, or ".." would lead out of its segment.
        if (isNameCharacter(character) || character == '-' || character == '~')
            encoded += character;
        else
            encoded += {'%', hexadecimal[byte / 16], hexadecimal[byte % 16]};
    }
    return encoded;
}

}  // namespace vostrel
