/*
 * Runs HTTP GET requests on libcurl's multi interface, driven from the frame loop. `Get` makes a
 * `Request`, which sets up an easy handle and adds it to the multi handle of the one `HttpClient`.
 * In the `Tasks` phase `Poll` moves the transfers on, during which body bytes arrive in `Receive`,
 * and hands each finished one to `Finish`, which fills in the response and completes the task.
 */
#include "Engine/Data/Http.h"

#include "Engine/Core/Runtime.h"

#include <curl/curl.h>

namespace Velkor {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 5;

/// Moves all requests on once a frame. They share connections and the certificates, which are slow to load.
class HttpClient final : public System {
public:
    HttpClient() { OnPhase(Phase::Tasks).Subscribe(*this, &HttpClient::Poll); }

    ~HttpClient() override {
        Retire();
        // Comes last, since `Stop` takes easy handles out of this multi handle, which has to exist
        // until then.
        curl_multi_cleanup(_multi);
    }

    CURLM* Multi() const { return _multi; }

private:
    void Poll();

    CURLM* _multi = curl_multi_init();
};

class Request final : public ValueState<HttpResponse>, Tie {
public:
    Request(const std::string& url, HttpOptions options) : _maxBytes(options.maxBytes) {
        if (!_easy || !_client.Multi())
            throw std::runtime_error("HTTP is not available");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // At least 1 ms, because libcurl takes 0 as no limit: 0.0004 seconds would round to 0.
        Set(CURLOPT_TIMEOUT_MS, long{std::max(RoundToInt(options.timeoutSeconds * 1000), 1)});
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Request::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // `Poll` reads this pointer back to find the request that a finished handle belongs to.
        Set(CURLOPT_PRIVATE, this);
        TieTo(_client);
        curl_multi_add_handle(_client.Multi(), _easy.get());
    }

    ~Request() override { Stop(); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // `Receive` refuses bytes only for their number, so a write error means that the limit was
        // passed.
        if (result == CURLE_WRITE_ERROR)
            _response.error = fmt::format("The answer is longer than {} bytes", _maxBytes);
        else if (result != CURLE_OK)
            _response.error = curl_easy_strerror(result);
        else if (status / 100 != 2)
            _response.error = fmt::format("HTTP status {}", status);
        // Frees the handle, so the status has to be read from it before this.
        Stop();
        value = std::move(_response);
        Complete();
    }

private:
    void Set(CURLoption option, auto setting) { curl_easy_setopt(_easy.get(), option, setting); }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Request& request = *static_cast<Request*>(self);
        // Taking fewer bytes than offered makes libcurl abort the transfer. With a limit of 4, a
        // chunk of 2 after 3 is refused whole, while one that reaches exactly 4 passes.
        if (request._response.body.size() + count > request._maxBytes)
            return 0;
        request._response.body.append(bytes, count);
        return count;
    }

    void Stop() override {
        // `Finish` and then the destructor both come through here, so the handle may be gone
        // already. It must leave the multi handle before it is freed.
        if (_easy)
            curl_multi_remove_handle(_client.Multi(), _easy.get());
        _easy.reset();
        Untie();
    }

    void HandleOwnerEnded() override { Cancel(); }
    const char* Kind() const override { return "request"; }

    HttpClient& _client = Runtime::Get<HttpClient>();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    size_t _maxBytes;
    HttpResponse _response;
};

void HttpClient::Poll() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        Request* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result goes by value: `Finish` removes the handle, and libcurl's message is not
        // valid after that.
        request->Finish(message->data.result);
    }
}

} // namespace

TaskOf<HttpResponse> Http::Get(const std::string& url, HttpOptions options) {
    return TaskOf<HttpResponse>(new Request(url, options));
}

} // namespace Velkor
