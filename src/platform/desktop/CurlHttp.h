#pragma once

#include "platform/Http.h"

#include <chrono>
#include <vector>

namespace tarnvale {

/// Fetches over http and https, redirects included, with certificates checked.
class CurlHttp : public Http {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    explicit CurlHttp(std::chrono::milliseconds timeLimit = std::chrono::seconds(30));
    ~CurlHttp() override;

    Request Get(const std::string& url) override;

    /// Moves every request on as far as it can go without waiting.
    void Pump();
    bool HasOpenRequest() const { return !transfers.empty(); }
    /// Blocks until every request has ended.
    void Finish();

private:
    class Transfer;

    std::chrono::milliseconds timeLimit;
    /// A CURLM.
    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace tarnvale
