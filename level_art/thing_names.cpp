#include "level_art/thing_names.h"

#include <map>
#include <string>
#include <vector>

#include "level_art/layout.h"
#include "level_art/copy_names.h"
#include "level_art/name_passes.h"
#include "level_art/room.h"
#include "level_art/window_words.h"

namespace level_art {

using J = art::SourceDoc;

// The stages in their order: names first, then the words of windows and
// close-ups, then where the copies and the loose things lie.
void nameThings(J& source, const Names& names, const Origin& origin,
                const WindowCues& windows, const std::map<std::string, std::string>& tapped,
                const level_runtime::LevelScreens& screens, const RoomCards& rooms) {
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return;
  // The copies' words are read from the document as the clues left it; the
  // windows' words as the copies' writer left it.
  writeCopyNames(copyNames(source, names.spots, rooms), source);
  J& symbols = source["symbols"];
  writeWindowWords(windowWords(symbols, windows, origin, tapped, names.spots), symbols);
  layOut(symbols, names.spots, origin, screens, rooms);
}

std::vector<std::string> nameAfterCopies(J& source, const Names& names, const Origin& origin,
                                         const WindowCues& windows, const std::map<std::string, std::string>& tapped,
                                         const RoomCards& rooms, const LaidOut& laid) {
  auto found = source.find("symbols");
  if (found == source.end() || !found->is_object()) return {};
  J& symbols = *found;
  // The windows' words are given before the merge too: written again here,
  // they would change nothing.
  std::vector<std::string> unlike;
  J worded = symbols;
  writeWindowWords(windowWords(symbols, windows, origin, tapped, names.spots), worded);
  for (const std::string& at : unlikeScreens(symbols, worded, anyScreen)) unlike.push_back(at + " changes a window's words");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeLaid(symbols, names.spots, origin, rooms.windows))
    unlike.push_back(at + " changes a window laid out");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeRooms(symbols, laid.rooms)) unlike.push_back(at + " changes a room laid out");
  if (!unlike.empty()) return unlike;
  for (const std::string& at : unlikeCloseUps(symbols, laid.closeUps))
    unlike.push_back(at + " changes a close-up laid out");
  return unlike;
}

}  // namespace level_art
