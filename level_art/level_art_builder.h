#pragma once
// The placeholder art's builder, shared by the files that draw its parts:
// the HUD and room symbols (hud_art.cpp), the rooms, close-ups and windows
// (screen_art.cpp), the boards' screens (board_screens.cpp). It draws the
// screens and things the level's model lists, each by its kind.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/source.h"
#include "level_art/clip_art.h"
#include "level_art/level_art.h"
#include "level_art/clue_papers.h"
#include "level_art/lock_words.h"
#include "level_art/names.h"
#include "level_runtime/level_data.h"
#include "level_runtime/level_screens.h"

namespace level_art {

using level_runtime::LevelData;

// The placeholder look: a room is a wall over a floor under a dark band of
// navigation buttons; things to tap are framed; the HUD strip and the
// inventory bar are dark, so the room stands out.
inline constexpr const char* kLight = "#f4f4f4";
inline constexpr const char* kBandFill = "#1e2636";
inline constexpr const char* kButton = "#eaa53e";
inline constexpr const char* kNav = "#7fb2e0";
inline constexpr const char* kFrame = "#f2c94c";

class Builder {
 public:
  using J = art::SourceDoc;
  using Screen = level_runtime::Screen;
  using Thing = level_runtime::ScreenThing;

  Builder(const LevelData& d, level_runtime::LevelScreens model, const J& forms, Decided decided);
  J build();

 private:
  const LevelData& d_;
  J forms_;
  level_runtime::LevelScreens model_;
  Names names_;
  LockWords locks_;
  WindowCues windows_;
  CluePapers papers_;
  BoardPlaces boards_;
  RoomCards rooms_;
  CopyPlan copies_;
  std::set<std::string> cardsKept_;
  Tables tables_;
  std::string play_;
  J symbols_ = J::object();
  J* screens_ = nullptr;
  std::map<std::string, DrawnClip> drawn_;
  // A window clip's item and what it reveals once opened.
  WindowLooks windowLooks_;

  // level_art.cpp: what every screen draws alike.
  J& screen(const std::string& label);
  // The height of what lies under a close-up clip's on its screen (its check
  // button, its progress), as fitScreenThing lays it.
  std::optional<double> underCloseUp(const std::string& cls) const;
  J button(const char* caption, int w = 56, int h = 24, const char* fill = kButton) const;
  static J text(const std::string& t, J at, J size, int textSize, const char* colour, const char* align = "left");
  void hint(const std::string& label, const std::string& shown = "");
  void back(const std::string& label, const std::string& name);
  void bandTitle(const std::string& label, const std::string& t, int width);
  static J note(const std::string& reveals, const std::string& name = "A note");

  // hud_art.cpp
  J backdrops() const;
  void roomSymbols();
  J hud();
  J slotSymbol() const;

  // screen_art.cpp
  void roomScreen(const Screen& s);
  void layCloseUpItems(J& parts, const std::vector<const Thing*>& items) const;
  static J liesUnder(const std::string& spot);
  void closeUpScreen(const Screen& s);
  void windowScreen(const Screen& s);

  // board_screens.cpp
  void boardScreen(const Screen& s);
  // A board's band where its rule is written on it: whose board it is.
  std::string boardName(const level_runtime::MiniGameSpec& m) const;
};

}  // namespace level_art
