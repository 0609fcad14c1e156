/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. Get starts
 * a Transfer and returns a shared, still empty outcome, which Pump fills in when curl reports the
 * end. The Transfer holds that outcome weakly, so a caller cancels a request by letting go of it,
 * and the next Pump removes the transfer.
 */
#include "platform/desktop/CurlHttp.h"

#include "platform/Device.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr int kPollMilliseconds = 100;

} // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, std::chrono::milliseconds timeLimit,
             std::weak_ptr<std::optional<Response>> outcome)
        : multi(multi), outcome(std::move(outcome)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Redirects have a protocol list of their own, so both are set; a server can then not
        // redirect a request to another scheme.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        // Without this, ending a request waits for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, Device::kProductName);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A handle that was not added would never be reported as done, so the request is answered
        // here and the next Pump removes it.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            End(CURLE_FAILED_INIT);
    }
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Is(const CURL* handle) const { return handle == easy; }
    /// Ended, or dropped by whoever asked.
    bool IsOver() const { return outcome.expired(); }

    // Stores the answer if someone still holds the request. The reset makes IsOver true in either
    // case.
    void End(CURLcode result) {
        if (const auto waiting = outcome.lock())
            *waiting = ToResponse(result);
        outcome.reset();
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<Transfer*>(self)->body;
        // The limit is tested before the bytes are added, so the body never grows past 1,048,576
        // bytes. Returning fewer bytes than were offered tells curl to stop.
        if (body.size() + count > kMaxBodyBytes)
            return 0; // Ends the transfer with CURLE_WRITE_ERROR.
        body.append(bytes, count);
        return count;
    }

    Response ToResponse(CURLcode result) {
        if (result == CURLE_WRITE_ERROR)
            return {.error = "The document is too large"};
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the hundreds: 204 gives 2 and succeeds, 404 gives 4 and fails.
        if (status / 100 != 2)
            return {.error = fmt::format("HTTP status {}", status)};
        return {.succeeded = true, .body = std::move(body)};
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<std::optional<Response>> outcome;
    std::string body;
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Each transfer takes its handle out of the multi handle as it is destroyed, so they must go
    // before the multi handle does.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Http::Request CurlHttp::Get(const std::string& url) {
    auto outcome = std::make_shared<std::optional<Response>>();
    transfers.push_back(std::make_unique<Transfer>(multi, url, timeLimit, outcome));
    return outcome;
}

void CurlHttp::Pump() {
    if (!HasOpenRequest())
        return;
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left))
        for (const auto& transfer : transfers)
            if (message->msg == CURLMSG_DONE && transfer->Is(message->easy_handle))
                transfer->End(message->data.result);
    // Erasing waits until the messages are read, because the loops above still walk the list.
    std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

void CurlHttp::Finish() {
    // Pumping comes before the test, so requests that are already over are not waited for. The
    // poll returns early when a connection has something to do.
    for (Pump(); HasOpenRequest(); Pump())
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
}

} // namespace tarnvale
