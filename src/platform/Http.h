#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tarnvale {

/// Fetches text documents without holding up a frame.
class Http {
public:
    struct Response {
        bool succeeded = false;
        std::string body{};
        /// Why it did not succeed.
        std::string error{};
    };
    /// Empty until the request ends, which it always does, between two frames. Dropping it cancels it.
    using Request = std::shared_ptr<const std::optional<Response>>;

    virtual ~Http() = default;

    virtual Request Get(const std::string& url) = 0;
};

} // namespace tarnvale
