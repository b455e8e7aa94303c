#pragma once

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace paddock {

/// One libcurl transfer. It is made on the main thread and then run on a worker, where it gives up as soon as the
/// process begins to exit.
class CurlTransfer {
public:
    /// `protocols` lists, with commas, all that the address and any redirection may use.
    CurlTransfer(const std::string& url, const char* protocols, std::chrono::milliseconds timeout);
    ~CurlTransfer();

    template <class T>
    void Set(CURLoption option, T value) {
        if (const CURLcode result = curl_easy_setopt(mHandle.get(), option, value); result != CURLE_OK) {
            throw std::runtime_error(curl_easy_strerror(result));
        }
    }

    /// Sets an option that takes a list to a list of one.
    void SetList(CURLoption option, const std::string& entry);

    /// Blocks until the transfer is over; answers what went wrong, or the empty text.
    std::string Run();

    int Status() const;

private:
    struct Activity;
    static std::shared_ptr<Activity> SharedActivity();

    std::shared_ptr<Activity> mActivity;
    std::array<char, CURL_ERROR_SIZE> mErrorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mList{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{nullptr, curl_easy_cleanup};
};

} // namespace paddock
