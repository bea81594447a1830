#pragma once
#include <curl/curl.h>

namespace ll {

// The transfer library's functions the HTTP client uses, from its library loaded on the
// first request: runs that never go online never map it (nor the many it pulls in).
// Nothing when the library is not installed.
struct Curl {
    static const Curl* Get();

    decltype(&curl_easy_init) Init = nullptr;
    decltype(&curl_easy_cleanup) Cleanup = nullptr;
    decltype(&curl_easy_reset) Reset = nullptr;
    decltype(&curl_easy_setopt) SetOption = nullptr;
    decltype(&curl_easy_perform) Perform = nullptr;
    decltype(&curl_easy_getinfo) GetInfo = nullptr;
    decltype(&curl_easy_strerror) ErrorText = nullptr;
    decltype(&curl_slist_append) AppendHeader = nullptr;
    decltype(&curl_slist_free_all) FreeHeaders = nullptr;
};

}  // namespace ll
