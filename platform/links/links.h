#pragma once
// Outside links: store pages, share pages, help pages and the feedback mail.
// The game hands an address over and never waits for it; nothing comes back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;
  virtual void open(const std::string& address) = 0;
  // The addresses that could not be opened since the last call: refused, no
  // opener, or an opener that gave up; the game says so on screen.
  virtual std::vector<std::string> takeFailed() { return {}; }
};

// Why an address is not handed to the system; nullopt when it may go.
// Only the schemes the game uses pass: https, http and mailto.
std::optional<std::string> linkRefusal(std::string_view address);

// A mailto address (RFC 6068) with the subject and body percent-encoded, so
// spaces, "/", "&", "=" and line breaks survive any mail client. Empty
// subject or body leaves that field out.
std::string mailtoAddress(std::string_view to, std::string_view subject, std::string_view body);

// Percent-encodes every byte outside the unreserved set (RFC 3986).
std::string percentEncode(std::string_view text);

// Headless: keeps every address in order, refused ones apart.
class RecordingLinks : public Links {
 public:
  void open(const std::string& address) override;
  std::vector<std::string> takeFailed() override;
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }
  void clear();

 private:
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  size_t reported_ = 0;
};

}  // namespace platform
