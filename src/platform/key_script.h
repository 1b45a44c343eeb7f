// The key script of the headless backend: white-space separated tokens,
// either a key name (Esc, Enter, Tab, Backspace, Space, Up, Down, Left,
// Right, PgUp, PgDn, Home, End, F1) or one character, each optionally repeated with *N.
#pragma once

#include <string>
#include <vector>

#include "platform/key.h"

namespace dsview {
namespace platform {

// Appends the keys of script to keys. On an unknown token returns false
// and describes it in error; keys is then left as it was.
bool parseKeyScript(const std::string& script, std::vector<Key>& keys, std::string& error);

}  // namespace platform
}  // namespace dsview
