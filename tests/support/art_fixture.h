#pragma once
// Small symbol libraries built in code, for tests of the display tree and the
// runner.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/part.h"
#include "platform/display/symbol.h"

namespace testing_support {

class LibraryBuilder {
 public:
  LibraryBuilder();
  // A one-frame symbol drawn as a w x h box with its origin at the top left.
  platform::Symbol& box(const std::string& className, double w, double h, std::uint32_t fill = 0xff808080);
  // A clip with frames; labels as {frame, name}.
  platform::Symbol& clip(const std::string& className, int frames, std::vector<platform::FrameLabel> labels = {});
  platform::Symbol& text(const std::string& className, const std::string& text, double w, double h);
  // Places `symbol` as `name` on frames first..last of `parent`.
  platform::Placement& place(const std::string& parent, const std::string& name, const std::string& symbol,
                             int first, int last, double x = 0, double y = 0);
  // Links; a test fails if linking reports problems.
  std::shared_ptr<platform::SymbolLibrary> build();

 private:
  platform::Symbol& get(const std::string& className);
  std::vector<platform::Symbol> symbols_;
};

}  // namespace testing_support
