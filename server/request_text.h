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

}  // namespace server
