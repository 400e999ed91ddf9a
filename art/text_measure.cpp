/*
 * Estimates how wide text runs from four classes of character, with no font to ask, and counts the
 * lines it wraps to. linesAt passes textWidthAt, cut to 0.85, to wrappedLines as its measure; the
 * wrapping itself works with any measure.
 */
#include "art/text_measure.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/display/number_runs.h"

namespace art {

double textWidth(const std::string& s) {
  double w = 0;
  for (char ch : s) {
    if (std::string_view("fijlrtIJ -.',").find(ch) != std::string_view::npos) w += 3.6;
    else if (std::string_view("mwMW").find(ch) != std::string_view::npos) w += 9.5;
    else if (ch >= 'A' && ch <= 'Z') w += 7.4;
    else w += 6.4;
  }
  return w * 1.1;
}

// Rounds up, so the result is not narrower than the estimate: "mill" sums to 20.3, is 22.33 wide
// at 10 px after the 1.1, and gives 45 at 20 px.
int textWidthAt(const std::string& s, int px) { return static_cast<int>(std::ceil(textWidth(s) * px / 10.0)); }

int wrappedLines(const std::string& text, double wide, const std::function<double(const std::string&)>& measured,
                 double space) {
  int lines = 1;
  double used = 0;
  size_t plain = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = std::min(text.find(' ', at), text.size());
    // A code that fits a line goes whole onto one, as the renderer sets it.
    end = platform::unbrokenEnd(text, at, end, text.size(), plain,
                                [&](size_t a, size_t b) { return measured(text.substr(a, b - a)) <= wide; });
    const double word = measured(text.substr(at, end - at));
    // A word wider than the box stays on its line when it is the first there, so no empty line is
    // counted before it.
    if (used > 0 && used + space + word > wide) {
      ++lines;
      used = word;
    } else {
      used += (used > 0 ? space : 0) + word;
    }
    at = end + 1;
  }
  return lines;
}

int linesAt(const std::string& s, int px, int wide) {
  return wrappedLines(s, wide, [px](const std::string& w) { return 0.85 * textWidthAt(w, px); }, 0.85 * textWidthAt(" ", px));
}

}  // namespace art
