// The headless key script parser over arbitrary text: it either refuses the
// script with a reason and leaves the runs alone, or gives runs of keys that
// a script naming each key with its count gives again.
#include "platform/input/key_script.h"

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
    using dsview::platform::KeyRun;
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::vector<KeyRun> before = {KeyRun{Key{1, 27}, 1}};
    std::vector<KeyRun> runs = before;
    std::string error;
    if (!dsview::platform::parseKeyScript(script, runs, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(runs == before);
        return 0;
    }
    // One entry a token, whatever its count: the script never grows in
    // memory beyond its own length.
    FUZZ_CHECK(runs.size() - before.size() <= size / 2 + 1);

    std::string again;
    std::uint64_t total = 0;
    for (std::size_t i = before.size(); i < runs.size(); ++i) {
        const KeyRun& run = runs[i];
        FUZZ_CHECK(run.count >= 1 && run.count <= KeyRun::kMaxCount);
        total += static_cast<std::uint64_t>(run.count);
        const Key& k = run.key;
        Key known;
        if (k.ch != 0 && k.ch != 27 && k.ch != 13 && k.ch != 9 && k.ch != 8) {
            // A character key has the scan code of the key that types it.
            FUZZ_CHECK(dsview::platform::keyForChar(k.ch, known));
            FUZZ_CHECK(known == k);
        }
        again += tokenFor(k);
        if (run.count != 1) again += "*" + std::to_string(run.count);
        again += ' ';
    }
    std::vector<KeyRun> reparsed;
    FUZZ_CHECK(dsview::platform::parseKeyScript(again, reparsed, error));
    FUZZ_CHECK(std::vector<KeyRun>(runs.begin() + static_cast<std::ptrdiff_t>(before.size()), runs.end()) ==
               reparsed);
    // The script hands out exactly its keys, then nothing.
    dsview::platform::KeyScript keys(reparsed);
    FUZZ_CHECK(keys.keysLeft() == total);
    if (total <= 20000) {
        Key k;
        std::uint64_t n = 0;
        while (keys.next(k)) ++n;
        FUZZ_CHECK(n == total);
    }
    return 0;
}
