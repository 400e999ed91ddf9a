#pragma once
// Short tones standing in for sounds the art does not give yet.
#include <string_view>

#include "platform/display/symbol.h"

namespace art {

// A mono 16-bit PCM WAV file: a tone whose pitch comes from the name, with a
// short fade at both ends so it does not click.
platform::Bytes placeholderSound(std::string_view className, int milliseconds = 300);

}  // namespace art
