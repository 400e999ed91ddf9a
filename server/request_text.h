#pragma once
// Text of requests and answers that needs no HTTP library.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace server {

// A fresh multipart boundary.
std::string randomBoundary();

// The Content-Type of a served file, by its extension.
std::string contentTypeOf(const std::filesystem::path& file);

// Decodes %XX in a request path in place and returns its new length. MHD
// hands paths on as C strings, so a decoded %00 would end one early and
// make "velmora2.bfart%00.bak" a package: %00 stays as sent, and such a
// path matches nothing.
std::size_t decodePath(char* path);

// A header name with whitespace or a control byte, or none at all.
// "Content-Length : 52" is no length to MHD, which keeps the space in the
// name, while a proxy in front may take it for one: the two would disagree
// on where the request ends.
bool badHeaderName(std::string_view name);

// A header value with a control byte other than HTAB. A front end that ends
// lines at a bare CR reads "X-A: b\rContent-Length: 52" as two headers,
// and a NUL ends the value early for anything that reads it as C text.
bool badHeaderValue(std::string_view value);

}  // namespace server
