#include "engine/net/CurlTransfer.h"

#include <atomic>
#include <thread>

namespace paddock {
namespace {

constexpr int kPollMs = 10;
constexpr int kExitGraceMs = 50;

} // namespace

struct CurlTransfer::Activity {
    std::atomic<bool> exiting = false;
    std::atomic<int> transfers = 0;
};

std::shared_ptr<CurlTransfer::Activity> CurlTransfer::SharedActivity() {
    // The TLS library frees its tables at exit. This object goes just before that, and calls the workers out first.
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() {
            activity->exiting = true;
            for (int waited = 0; activity->transfers > 0 && waited < kExitGraceMs; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::shared_ptr<Activity> activity = std::make_shared<Activity>();
    };
    static const Library library;
    return library.activity;
}

CurlTransfer::CurlTransfer(const std::string& url, const char* protocols, std::chrono::milliseconds timeout)
    : mActivity(SharedActivity()) {
    mHandle.reset(curl_easy_init());
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, protocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, mErrorText.data());
    ++mActivity->transfers;
}

CurlTransfer::~CurlTransfer() {
    mHandle.reset();
    --mActivity->transfers;
}

void CurlTransfer::SetList(CURLoption option, const std::string& entry) {
    mList.reset(curl_slist_append(nullptr, entry.c_str()));
    Set(option, mList.get());
}

std::string CurlTransfer::Run() {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), mHandle.get());
    int running = 1;
    while (!mActivity->exiting && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(driver.get(), nullptr, 0, kPollMs, nullptr);
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(driver.get(), &queued);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), mHandle.get());
    if (result == CURLE_OK)
        return {};
    return mErrorText.front() != '\0' ? mErrorText.data() : curl_easy_strerror(result);
}

int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace paddock
