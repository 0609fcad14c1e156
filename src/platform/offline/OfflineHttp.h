#pragma once

#include "platform/CallQueue.h"
#include "platform/Http.h"

#include <vector>

namespace tarnvale {

/// Answers every request at the next pump with `response`, which is a failure unless it is changed.
class OfflineHttp : public Http {
public:
    Response response{.error = "The device is offline"};
    std::vector<std::string> requestedUrls;

    void Pump() { answers.Pump(); }

    Request Get(const std::string& url) override {
        requestedUrls.push_back(url);
        auto request = std::make_shared<std::optional<Response>>();
        answers.Post([this, request] { *request = response; });
        return request;
    }

private:
    CallQueue answers;
};

} // namespace tarnvale
