#pragma once
// What the shell is told about the outside world. The defaults are ours; the
// front end fills in the server it started (or was given).
#include <filesystem>
#include <string>

#include "level_select/level_select_screen.h"

namespace shell {

struct ShellSettings {
  // The maker's server, e.g. "https://127.0.0.1:4433"; empty: none, so every
  // clock request fails and the no-connection indicator shows.
  std::string serverBaseUrl;
  // Certificate the HTTP client trusts for that server (CurlHttpSettings::caFile).
  std::string caFile;
  // The app's own folder ("Asset/"), which holds level 1's package.
  std::filesystem::path assetDir = "Asset";
  // Makes the level object of level N (the level classes, levels::makeLevel).
  level_select::LevelFactory levelFactory;

  std::string storeBaseUrl = "https://play.google.com";
  std::string storeId = "com.brackenfold.escape";
  // Publisher searched for by the more-games button and by the dialog.
  std::string publisherName = "Brackenfold Games";
  std::string moreGamesPublisherName = "Brackenfold Games";
  std::string feedbackAddress = "feedback@brackenfold.example";
  std::string rewardedVideoAdUnitId = "brackenfold-rewarded-video";
  // The promo-code button's page: promoSiteUrl + "/page/" + encoded title.
  std::string promoSiteUrl = "https://games.brackenfold.example";
  std::string promoGameTitle = "Tarnwick Manor Escape";
};

}  // namespace shell
