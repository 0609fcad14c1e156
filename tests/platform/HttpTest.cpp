/*
 * Runs the curl client against a web server on this machine and checks what comes back from good
 * pages, failures and silence. Get gives a request that is still empty. Its answer arrives later,
 * while Pump is called from frame to frame or while Finish waits for it.
 */
#include "platform/Eventually.h"
#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

using Pages = LoopbackHttpServer::Pages;

Http::Response Fetch(CurlHttp& http, const std::string& url) {
    const Http::Request request = http.Get(url);
    http.Finish();
    return request->value();
}

TEST(HttpTest, FetchesThroughARedirectUpToTheSizeLimit) {
    const std::string largest(CurlHttp::kMaxBodyBytes, 'x');
    const LoopbackHttpServer server(Pages{{"/moved", {.status = 302, .location = "/page"}},
                                          {"/page", {.body = "hello"}},
                                          {"/largest", {.body = largest}}});
    CurlHttp http;
    const Http::Request moved = http.Get(server.Url("/moved"));
    const Http::Request large = http.Get(server.Url("/largest"));
    http.Finish();
    EXPECT_TRUE(moved->value().succeeded);
    EXPECT_EQ(moved->value().body, "hello");
    EXPECT_TRUE(large->value().body == largest);
}

TEST(HttpTest, EveryFailureEndsWithItsReasonAndNoBody) {
    const TempFolder temp;
    const std::string localFile = "file://" + temp.Write("secret", "secret").string();
    // The server is a temporary, gone at the end of this statement, so nothing listens at its
    // address any more and connecting fails.
    const std::string refused = LoopbackHttpServer({}).Url("/");
    // One byte over the limit. The test above fetches a page of exactly the limit.
    const LoopbackHttpServer server(Pages{{"/large", {.body = std::string(CurlHttp::kMaxBodyBytes + 1, 'x')}},
                                          {"/loop", {.status = 302, .location = "/loop"}},
                                          {"/ftp", {.status = 302, .location = "ftp://127.0.0.1/"}}});
    const std::pair<std::string, std::string> cases[]{
        {server.Url("/missing"), "404"},
        {server.Url("/large"), "too large"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/ftp"), "protocol"},
        {localFile, "protocol"},
        {refused, "connect"},
        {"http://", "URL"},
    };
    CurlHttp http;
    for (const auto& [url, reason] : cases) {
        const Http::Response response = Fetch(http, url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_NE(response.error.find(reason), std::string::npos) << url << ": " << response.error;
    }
}

TEST(HttpTest, ASilentServerHoldsUpNoFrameAndIsDroppedOrTimedOut) {
    const LoopbackHttpServer server(Pages{{"/", {.stalls = true}}});
    CurlHttp http;
    Http::Request request = http.Get(server.Url("/"));
    ASSERT_TRUE(Eventually([&] {
        http.Pump();
        return server.RequestCount() == 1;
    }));
    EXPECT_FALSE(request->has_value());
    EXPECT_TRUE(http.HasOpenRequest());
    // Letting go of the request is how a caller gives it up. The next Pump then drops the
    // transfer, though the server has still not answered.
    request.reset();
    http.Pump();
    EXPECT_FALSE(http.HasOpenRequest());

    // The server still stalls, so the 50 milliseconds run out and Finish returns with an error
    // instead of waiting on.
    CurlHttp impatient(std::chrono::milliseconds(50));
    EXPECT_EQ(Fetch(impatient, server.Url("/")).error, "Timeout was reached");
}

} // namespace
} // namespace tarnvale
