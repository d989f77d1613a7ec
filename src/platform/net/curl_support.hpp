#pragma once

#include <curl/curl.h>

#include <memory>
#include <new>

namespace platform {

template <auto Free>
struct CurlDeleter {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using CurlOwned = std::unique_ptr<T, CurlDeleter<Free>>;

using CurlEasy = CurlOwned<CURL, curl_easy_cleanup>;

inline CurlEasy makeCurlEasy() {
  CurlEasy easy(curl_easy_init());
  if (!easy) throw std::bad_alloc();
  // Otherwise a time-out still waits for a name look-up that hangs.
  curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
  return easy;
}

}  // namespace platform
