/*
 * Loads libcurl at run time and fills the Curl table with its functions by name. The library, the
 * table and the outcome are function-local statics, so the first Get does the work once, even with
 * several threads calling, and later calls return the same pointer, or the same null after a
 * failure.
 */
#include "platform/http/Curl.h"

#include <utility>

#include "platform/SharedLibrary.h"

namespace ll {

const Curl* Curl::Get() {
    static const SharedLibrary library({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    static const Curl* const curl = [] {
        static Curl c;
        decltype(&curl_global_init) globalInit = nullptr;
        const bool bound =
            library.Bind(std::pair{&globalInit, "curl_global_init"}, std::pair{&c.Init, "curl_easy_init"},
                         std::pair{&c.Cleanup, "curl_easy_cleanup"}, std::pair{&c.Reset, "curl_easy_reset"},
                         std::pair{&c.SetOption, "curl_easy_setopt"}, std::pair{&c.Perform, "curl_easy_perform"},
                         std::pair{&c.GetInfo, "curl_easy_getinfo"}, std::pair{&c.ErrorText, "curl_easy_strerror"},
                         std::pair{&c.AppendHeader, "curl_slist_append"}, std::pair{&c.FreeHeaders, "curl_slist_free_all"});
        // The order matters: globalInit is still null if binding failed.
        if (!bound || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return static_cast<const Curl*>(nullptr);
        return static_cast<const Curl*>(&c);
    }();
    return curl;
}

}  // namespace ll
