/*
 * Runs httpGet against a local server and checks which answers it hands on; a refusal, a limit
 * reached or a stop all give an empty text.
 */
#include "platform/runtime/web_client.hpp"

#include <future>

#include "platform/runtime/files.hpp"
#include "support/loopback_server.hpp"
#include "support/messages.hpp"
#include "support/temporary_folder.hpp"

namespace vostrel {
namespace {

using namespace std::chrono_literals;

class WebClient : public ::testing::Test {
protected:
    // Must stay before the page, whose initialiser asks the server for its address.
    LoopbackServer server;
    const std::string page = server.address() + "/page";
};

TEST_F(WebClient, AnswersTheBodyOnlyForSuccessOrNotFound) {
    for (const auto& [status, answer] : {std::pair{200, "body"}, {203, "body"}, {404, "body"}, {403, ""}, {503, ""}}) {
        server.serve("/page", "body", status);
        EXPECT_EQ(httpGet(page), answer) << status;
    }
    EXPECT_THAT(server.lastUserAgent(), ::testing::StartsWith("Vostrel/"));
}

TEST_F(WebClient, FollowsRedirectionsButNeitherForEverNorToFiles) {
    const TemporaryFolder folder;
    // The file exists and has content, so an empty answer below means that it was refused, not
    // that it was missing.
    replaceFile(folder / "secret", "secret");
    server.serve("/moved", "body");
    // The second target is the page itself, a redirection without end.
    for (const auto& [target, answer] : {std::pair{"/moved", "body"}, {"/page", ""}}) {
        server.serve("/page", target, 302);
        EXPECT_EQ(httpGet(page), answer);
    }
    server.serve("/page", "file://" + folder / "secret", 302);
    EXPECT_EQ(httpGet(page), "");
    EXPECT_EQ(httpGet("file://" + folder / "secret"), "");
}

TEST_F(WebClient, GivesUpBeyondItsLimits) {
    server.serve("/page", "12345");
    EXPECT_EQ(httpGet(page, {}, {.bytes = 5}), "12345");
    // One byte over the limit gives an empty text, not the first four bytes.
    EXPECT_EQ(httpGet(page, {}, {.bytes = 4}), "");
    server.hold("/page");
    EXPECT_EQ(httpGet(page, {}, {.time = 20ms}), "");
}

TEST_F(WebClient, IsStoppedFromAnotherThread) {
    server.serve("/page", "body");
    server.hold("/page");
    std::stop_source stop;
    // With a limit of an hour, it is the stop that ends the request, not the time.
    auto answer = std::async(std::launch::async, [&] { return httpGet(page, stop.get_token(), {.time = 1h}); });
    // Without this wait the stop could come before the request has reached the server.
    server.awaitRequests(1);
    stop.request_stop();
    EXPECT_EQ(answer.get(), "");
}

TEST_F(WebClient, KeepsAnEncodedTextInItsSegment) {
    httpGet(page + '/' + percentEncoded("..") + '/' + percentEncoded("Zł /a?b#-1"));
    // The dots are encoded too, as a plain ".." could be resolved as a step up and change the
    // path.
    EXPECT_THAT(server.requests(), ::testing::ElementsAre("/page/%2E%2E/Z%C5%82%20%2Fa%3Fb%23-1"));
}

}  // namespace
}  // namespace vostrel
