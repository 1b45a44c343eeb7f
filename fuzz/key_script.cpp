// The headless key script parser over arbitrary text: it either refuses the
// script with a reason and leaves the keys alone, or gives keys that a
// script naming them one by one gives again.
#include "platform/key_script.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

using dsview::platform::Key;

// One token that names the key, as a user would write it.
std::string tokenFor(const Key& k) {
    struct Named {
        Key key;
        const char* name;
    };
    static const Named kNames[] = {{{1, 27}, "Esc"},       {{28, 13}, "Enter"},  {{15, 9}, "Tab"},
                                   {{14, 8}, "Backspace"}, {{57, ' '}, "Space"}, {{72, 0}, "Up"},
                                   {{80, 0}, "Down"},      {{75, 0}, "Left"},    {{77, 0}, "Right"},
                                   {{73, 0}, "PgUp"},      {{81, 0}, "PgDn"},    {{71, 0}, "Home"},
                                   {{79, 0}, "End"},       {{59, 0}, "F1"}};
    for (const Named& n : kNames)
        if (n.key == k) return n.name;
    FUZZ_CHECK(k.ch > ' ' && k.ch < 127);
    return std::string(1, static_cast<char>(k.ch));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::vector<Key> before = {Key{1, 27}};
    std::vector<Key> keys = before;
    std::string error;
    if (!dsview::platform::parseKeyScript(script, keys, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(keys == before);
        return 0;
    }
    FUZZ_CHECK(keys.size() >= before.size());
    // A repeat count is at most 100 000, so each token gives at most that.
    FUZZ_CHECK(keys.size() - before.size() <= (size / 2 + 1) * 100000);
    if (keys.size() > 20000) return 0;  // the round trip below would only be slow

    std::string again;
    for (std::size_t i = before.size(); i < keys.size(); ++i) {
        Key known;
        if (keys[i].ch != 0 && keys[i].ch != 27 && keys[i].ch != 13 && keys[i].ch != 9 && keys[i].ch != 8) {
            // A character key has the scan code of the key that types it.
            FUZZ_CHECK(dsview::platform::keyForChar(keys[i].ch, known));
            FUZZ_CHECK(known == keys[i]);
        }
        again += tokenFor(keys[i]);
        again += ' ';
    }
    std::vector<Key> reparsed;
    FUZZ_CHECK(dsview::platform::parseKeyScript(again, reparsed, error));
    FUZZ_CHECK(std::vector<Key>(keys.begin() + static_cast<std::ptrdiff_t>(before.size()), keys.end()) ==
               reparsed);
    return 0;
}
