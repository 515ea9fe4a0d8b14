#pragma once

#include "Engine/Core/Task.h"

namespace Velkor {

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why it failed, for the log; empty on success. A status outside the 200s is a failure.
    std::string error;

    bool IsSuccess() const { return error.empty(); }
};

struct HttpOptions {
    /// Of the machine's time, for the whole request.
    float timeoutSeconds = 10;
    size_t maxBytes = 4 << 20;
};

namespace Http {

/// Fetches an http or https address, following redirects, without holding up any frame. The task always completes,
/// in a later frame; dropping it gives the request up.
TaskOf<HttpResponse> Get(const std::string& url, HttpOptions options = {});

} // namespace Http
} // namespace Velkor
