// The film's writer over arbitrary frames: captions, legends, kinds and
// messages of any bytes, said before and after each picture, pictures of
// any small size and colours. The page it writes is then read back as a
// browser would split it: every record is whole, holds no '<' (nothing can
// end it early), is JSON whose texts are the frames' with bytes that are
// not UTF-8 replaced, and whose picture is a PNG of exactly its pixels.
// The page lives in one file of a temporary directory, made again for
// every input.
#include <unistd.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/output/film.h"

namespace {

using dsview::fuzz::Reader;

// Takes one byte for the length and one more for each character. If the input runs out inside a
// text, the remaining reads give 0, which maps to '<'; if it ran out earlier, the length is 0 and
// the text is empty.
std::string textFrom(Reader& in) {
    std::string s(static_cast<std::size_t>(in.intIn(0, 40)), '\0');
    for (char& c : s) {
        // Mostly the bytes that matter: quotes, angle brackets, controls,
        // the starts of UTF-8 sequences.
        static const char kSpecial[] = "<>\"\\/\n\t\x01\x7f\xc3\xa9\xe4\xb8\xad\xf0\x9f\xed\xa0\xc0\xff";
        const unsigned b = in.byte();
        // Bytes under 128 pick from the 20 special ones, so 0 and 20 both give '<'; the minus 1
        // keeps the terminating NUL out. Bytes from 128 up stand for themselves.
        c = b < 128 ? kSpecial[b % (sizeof kSpecial - 1)] : static_cast<char>(b);
    }
    return s;
}

// What the page must hold for text: each byte that does not begin a whole
// well-formed UTF-8 sequence becomes U+FFFD.
std::string asUtf8(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte sets the length. 0 marks bytes that cannot begin a sequence: continuation
        // bytes, C0 and C1 (overlong forms) and F5 upwards.
        std::size_t len = b < 0x80 ? 1 : b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
        if (len > 1) {
            // A sequence cut off by the end of the text is dropped here; with len at 0 the checks
            // below are skipped, so none of them reads past the end.
            if (i + len > s.size()) len = 0;
            for (std::size_t k = 1; k < len; ++k)
                if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) len = 0;
            if (len == 3) {
                const unsigned char c = static_cast<unsigned char>(s[i + 1]);
                // E0 followed by less than A0 is an overlong form, and ED followed by A0 or more
                // is a UTF-16 surrogate.
                if ((b == 0xE0 && c < 0xA0) || (b == 0xED && c >= 0xA0)) len = 0;
            }
            if (len == 4) {
                const unsigned char c = static_cast<unsigned char>(s[i + 1]);
                // F0 followed by less than 90 is overlong; F4 followed by 90 or more lies beyond
                // U+10FFFF.
                if ((b == 0xF0 && c < 0x90) || (b == 0xF4 && c >= 0x90)) len = 0;
            }
        }
        // Only one byte is skipped, so the rest of a broken sequence is judged afresh: ED A0 80
        // becomes three U+FFFD, not one.
        if (len == 0) {
            out += "\xef\xbf\xbd";
            ++i;
        } else {
            out.append(s, i, len);
            i += len;
        }
    }
    return out;
}

// A small JSON reader, strict enough to refuse what a browser would.
struct Json {
    // Only a reference is held, so the text must outlive the reader. The methods share the
    // position i and move it past what they accept.
    const std::string& s;
    std::size_t i = 0;

    // Appends to out without clearing it, so callers pass an empty string. After a false, i may
    // stand in the middle of the text and reading cannot go on.
    bool string(std::string& out) {
        if (i >= s.size() || s[i] != '"') return false;
        for (++i; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '"') {
                ++i;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (++i >= s.size()) return false;
            switch (s[i]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'u': {
                    if (i + 4 >= s.size()) return false;
                    const unsigned v = static_cast<unsigned>(std::strtoul(s.substr(i + 1, 4).c_str(), nullptr, 16));
                    i += 4;
                    if (v < 0x80) {
                        out += static_cast<char>(v);
                    } else {
                        FUZZ_CHECK(v == 0xFFFD);  // the only one written beyond ASCII
                        out += "\xef\xbf\xbd";
                    }
                    break;
                }
                default: return false;
            }
        }
        return false;
    }
    // Digits only: a sign, a fraction or an empty number is refused.
    bool number(long& out) {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == from) return false;
        out = std::strtol(s.substr(from, i - from).c_str(), nullptr, 10);
        return true;
    }
    // Leaves i alone when the character differs, so callers can use it to test for a closing
    // bracket and then read on.
    bool literal(char c) {
        if (i >= s.size() || s[i] != c) return false;
        ++i;
        return true;
    }
};

// Serves both sides of the comparison. In a frame read from the page png holds base64 text, in an
// expected one the raw pixels. A width or height still at -1 was never given and matches no
// expected size, as those start at 1.
struct Frame {
    std::string kind, caption, messages, note, png;
    std::vector<std::string> legend;
    long width = -1, height = -1;
};

// One record's object into frame (a later record adds to an earlier one).
bool readRecord(const std::string& json, Frame& frame) {
    Json in{json};
    if (!in.literal('{')) return false;
    bool first = true;
    while (!in.literal('}')) {
        // A comma must stand before every pair except the first. A trailing one fails too, since a
        // key must follow it.
        if (!first && !in.literal(',')) return false;
        first = false;
        std::string key;
        if (!in.string(key) || !in.literal(':')) return false;
        if (key == "legend") {
            // A later legend replaces the earlier one. Starting from empty also lets the loop tell
            // the first line, which takes no comma, from the others.
            frame.legend.clear();
            if (!in.literal('[')) return false;
            while (!in.literal(']')) {
                if (!frame.legend.empty() && !in.literal(',')) return false;
                std::string line;
                if (!in.string(line)) return false;
                frame.legend.push_back(line);
            }
        } else if (key == "width" || key == "height") {
            if (!in.number(key == "width" ? frame.width : frame.height)) return false;
        } else {
            std::string value;
            if (!in.string(value)) return false;
            // Only messages add up over the records of a frame; the other texts are overwritten.
            // An unknown key fails the record.
            if (key == "messages") frame.messages += value;
            else if (key == "kind") frame.kind = value;
            else if (key == "caption") frame.caption = value;
            else if (key == "note") frame.note = value;
            else if (key == "png") frame.png = value;
            else return false;
        }
    }
    // Anything left after the closing brace makes the record invalid.
    return in.i == json.size();
}

// Gathers 6 bits a character and emits a byte once 8 are there. "TW" is 19 and 22, so bits is 1238
// and count 12; shifted right by 4 that gives 77, 'M', with 4 bits kept for the next byte.
std::string unbase64(const std::string& text) {
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        int v = c >= 'A' && c <= 'Z' ? c - 'A' : c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= '0' && c <= '9' ? c - '0' + 52 : c == '+' ? 62 : c == '/' ? 63 : -1;
        if (c == '=') break;
        FUZZ_CHECK(v >= 0);
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// The casts to unsigned char keep bytes from 0x80 up from being sign-extended. The caller makes
// sure that four bytes exist at this position.
std::uint32_t big32(const std::string& s, std::size_t at) {
    return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) | (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) | static_cast<unsigned char>(s[at + 3]);
}

// The pixels of a PNG as the film writes them (4 bits, no filter), every
// chunk's checksum checked and the stream inflated by zlib.
std::vector<std::uint8_t> pixelsOf(const std::string& png, int width, int height) {
    FUZZ_CHECK(png.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0);
    std::string idat;
    for (std::size_t at = 8; at < png.size();) {
        // A chunk is 4 bytes of length, 4 of type, n of data and 4 of checksum. The fixed 12 are
        // checked before the length is read, the whole chunk before its data is touched.
        FUZZ_CHECK(at + 12 <= png.size());
        const std::uint32_t n = big32(png, at);
        FUZZ_CHECK(at + 12 + n <= png.size());
        // The checksum covers the type and the data but not the length, hence n + 4 bytes from at
        // + 4.
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(png.data() + at + 4), n + 4);
        FUZZ_CHECK(crc == big32(png, at + 8 + n));
        const std::string type = png.substr(at + 4, 4);
        if (type == "IHDR") FUZZ_CHECK(big32(png, at + 8) == static_cast<std::uint32_t>(width) && big32(png, at + 12) == static_cast<std::uint32_t>(height));
        // A PNG may split its zlib stream over several IDAT chunks, so they are joined before
        // inflating.
        if (type == "IDAT") idat += png.substr(at + 8, n);
        at += 12 + n;
    }
    // One filter byte and two pixels to a byte, rounded up: a width of 5 takes 3 + 1 = 4 bytes.
    const std::size_t stride = static_cast<std::size_t>(width + 1) / 2 + 1;
    // The spare byte lets a stream that is one byte too long show up in rawSize; a longer one
    // makes uncompress fail.
    std::vector<Bytef> raw(stride * static_cast<std::size_t>(height) + 1);
    uLongf rawSize = raw.size();
    FUZZ_CHECK(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) == Z_OK);
    FUZZ_CHECK(rawSize == stride * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        const Bytef* row = raw.data() + static_cast<std::size_t>(y) * stride;
        FUZZ_CHECK(row[0] == 0);
        // The left pixel of each pair is in the high half: x = 2 is the high half of row[2], x = 3
        // the low half.
        for (int x = 0; x < width; ++x) pixels.push_back(x % 2 == 0 ? row[1 + x / 2] >> 4 : row[1 + x / 2] & 15);
    }
    return pixels;
}

// The directory is made on the first call and kept for the life of the process. mkdtemp writes the
// name into pattern, which therefore has to be a writable array.
const std::string& pagePath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/dsview-fuzz-film-XXXXXX";
        const char* dir = mkdtemp(pattern);
        FUZZ_CHECK(dir != nullptr);
        return std::string(dir) + "/run.html";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dsview::platform;
    Reader in(data, size);
    // On the first input there is no file yet, so the result is ignored.
    unlink(pagePath().c_str());
    Film::reset(pagePath());
    std::vector<Frame> want;
    std::string pending;
    const int frames = in.intIn(1, 4);
    for (int k = 0; k < frames; ++k) {
        // Said before the picture: joins it. Then the picture, then said
        // during its call, then the call's end.
        const std::string before = textFrom(in);
        if (!before.empty()) Film::noteMessage(before);
        pending += before;
        FilmView view;
        view.kind = textFrom(in);
        view.caption = textFrom(in);
        for (int n = in.intIn(0, 3); n > 0; --n) view.legend.push_back(textFrom(in));
        const int width = in.intIn(1, 48);
        const int height = in.intIn(1, 48);
        const int style = in.intIn(0, 2);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
        // Style 0 is a blank picture, 1 takes a byte of input for each pixel, 2 is a computed
        // pattern of the values 0 to 2. All stay below 16, as the PNG has 4 bits a pixel.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = style == 0 ? 0 : style == 1 ? static_cast<std::uint8_t>(in.byte() & 15)
                                                    : static_cast<std::uint8_t>((i / 7 + i / static_cast<std::size_t>(width)) % 3);
        Film::addPicture(view, pixels.data(), width, height, in.intIn(0, 15));
        const std::string during = textFrom(in);
        if (!during.empty()) Film::noteMessage(during);
        Film::callEnded();
        Frame f;
        f.kind = asUtf8(view.kind);
        f.caption = asUtf8(view.caption);
        for (const std::string& line : view.legend) f.legend.push_back(asUtf8(line));
        // Each message is converted by itself: C3 at the end of one and A9 at the start of the
        // next give two U+FFFD, not one joined letter.
        f.messages = asUtf8(pending) + asUtf8(during);
        f.width = width;
        f.height = height;
        f.png = std::string(pixels.begin(), pixels.end());  // the pixels, for the check below
        want.push_back(f);
        pending.clear();
    }
    Film::reset("");  // closes the page

    std::ifstream file(pagePath(), std::ios::binary);
    std::stringstream all;
    all << file.rdbuf();
    const std::string page = all.str();
    // The leading newline is part of the mark, so a record is found only at the start of a line.
    const std::string open = "\n<script type=\"application/json\" data-frame=\"";
    std::vector<Frame> got;
    std::size_t at = page.find(open);
    FUZZ_CHECK(at != std::string::npos);
    while (at != std::string::npos) {
        const std::size_t number = static_cast<std::size_t>(std::strtoul(page.c_str() + at + open.size(), nullptr, 10));
        const std::size_t from = page.find("\">", at) + 2;
        const std::size_t to = page.find("</script>", from);
        FUZZ_CHECK(to != std::string::npos);
        const std::string json = page.substr(from, to - from);
        FUZZ_CHECK(json.find('<') == std::string::npos);
        // The number either repeats that of the current frame, and the record adds to it, or is
        // one higher and begins the next. With one frame read, 1 adds and 2 begins.
        FUZZ_CHECK(number == got.size() + 1 || number == got.size());
        if (number == got.size() + 1) got.emplace_back();
        FUZZ_CHECK(readRecord(json, got.back()));
        at = page.find(open, to);
        // 9 is the length of "</script>": the next record must follow directly, with nothing
        // between the two.
        FUZZ_CHECK(at == std::string::npos || at == to + 9);
    }
    // The last record's end tag must also be the end of the file.
    FUZZ_CHECK(page.size() >= 9 && page.compare(page.size() - 9, 9, "</script>") == 0);
    FUZZ_CHECK(got.size() == want.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        FUZZ_CHECK(got[k].kind == want[k].kind);
        FUZZ_CHECK(got[k].caption == want[k].caption);
        FUZZ_CHECK(got[k].legend == want[k].legend);
        FUZZ_CHECK(got[k].messages == want[k].messages);
        FUZZ_CHECK(got[k].note.empty());
        FUZZ_CHECK(got[k].width == want[k].width && got[k].height == want[k].height);
        // Decoding uses the expected size, which the IHDR chunk has to match as well as the
        // record's own width and height.
        const std::vector<std::uint8_t> pixels =
            pixelsOf(unbase64(got[k].png), static_cast<int>(want[k].width), static_cast<int>(want[k].height));
        FUZZ_CHECK(std::string(pixels.begin(), pixels.end()) == want[k].png);
    }
    return 0;
}
