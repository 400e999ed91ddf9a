#include "level_art/copy_plan.h"

#include <cstdlib>
#include <vector>

#include "level_art/clue_texts.h"
#include "level_art/copy_names.h"
#include "level_art/level_art.h"

namespace level_art {

using J = art::SourceDoc;
using Why = CopyNames::Why;

// The level as it reaches the copies stage, drawn once without a plan: what
// the copies stage would change there is what the drawing says at once.
CopyPlan decideCopies(const level_runtime::LevelData& d, const level_runtime::LevelScreens& screens, const J& forms,
                      const Decided& so, const Origin& origin) {
  CopyPlan plan;
  J source = levelArtSource(d, screens, forms, so);
  J own = {{"symbols", origin.symbols()}};
  giveNames(so.names, source, own);
  giveTurns(so.locks, own);
  giveBoards(so.boards, own);
  giveClues(so.papers, own);
  Origin seen = origin;
  std::vector<std::string> unknown;
  // What it misnames (or what only the fifth scene, added later, has) the
  // build reports; the clips are what is planned here.
  seen.check(own, source, unknown);
  source.merge_patch(own);
  writeClueWords(clueWords(source, d, so.model, so.papers), source);
  const CopyNames n = copyNames(source, so.names.spots, so.rooms);
  for (const auto& e : n.emptied)
    if (e.why == Why::ThingsOverName) plan.namedThrough.insert(e.clip);
  for (const auto& s : n.shown)
    if (s.why == Why::FillFrames && s.at.parts.size() == 1) plan.slotsOn[{s.at.symbol, s.at.parts[0]}] = s.on;
  for (const auto& dr : n.dropped)
    if (dr.why == Why::PastLastFrame && dr.at.parts.size() == 1)
      plan.pastLast[{dr.at.symbol, dr.at.parts[0]}].insert(dr.at.entry);
  for (const auto& t : n.said)
    if (t.why == Why::TakeAsTagged && t.at.parts.size() == 1)
      plan.takeAs[{t.at.symbol, t.at.parts[0]}][std::strtoul(t.at.entry.c_str(), nullptr, 10)] = t.text;
  return plan;
}

}  // namespace level_art
