#pragma once
// Where things live on the maker's server. The game builds its addresses from
// these and the server's base address; the server answers exactly these.
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The clock: GET with the query key "id" (the caller's time in ms, a cache breaker).
inline constexpr std::string_view kClockPath = "/games/GetDate1.php";
// Folder of the level packages: kPackagesPath + packageFileName(N).
inline constexpr std::string_view kPackagesPath = "/games/velmora/";
inline constexpr std::string_view kPackageExtension = ".bfart";
// The promotional picture of the home screen.
inline constexpr std::string_view kPicturePath = "/Android/Ads/ingame1.png";
inline constexpr std::string_view kPictureFileName = "ingame1.png";

// Levels whose packages the folder may hold (level 1 ships with the app, but
// a server may still carry it).
inline constexpr int kFirstPackage = 1;
inline constexpr int kLastPackage = 31;

// "velmora<N>.bfart".
std::string packageFileName(int level);
// The level of a file name of exactly that form (N in range, no leading zero,
// nothing before or after), or nothing.
std::optional<int> packageLevel(std::string_view fileName);
// The level of a request path kPackagesPath + file name, or nothing.
std::optional<int> packageLevelOfPath(std::string_view path);

}  // namespace server
