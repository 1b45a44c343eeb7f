#include "platform/output/quickpng.h"

#include <zlib.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>
#include <queue>
#include <utility>

#include "dsview/platform/platform.h"
#include "platform/output/png_io.h"

namespace dsview {
namespace platform {

using Token = QuickPngWriter::Token;

namespace {

constexpr std::uint32_t kAdlerBase = 65521;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMaxDistance = 32768;
// Tokens of one deflate block: its codes fit what it holds, and a block
// of this many stays in the caches.
constexpr std::size_t kBlockTokens = 1 << 16;
constexpr std::size_t kChunkBytes = 1 << 16;
constexpr int kSeenBits = 12;

constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,   2,   3,    4,    5,    7,    9,    13,    17,    25,
                                   33,  49,  65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a block's header gives the code lengths' own lengths.
constexpr int kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// The codes of every match length and distance, looked up: a block's
// tokens are coded twice (counted, then written).
struct CodeTables {
    std::uint8_t length[kMaxMatch + 1];  // 0..28, for symbol 257 + it
    std::uint8_t nearDistance[257];      // distances 1..256
    std::uint8_t farDistance[256];       // distances 257..32768, by (d - 1) >> 7
    CodeTables() {
        for (int len = 3; len <= static_cast<int>(kMaxMatch); ++len) {
            int code = 28;
            while (kLengthBase[code] > len) --code;
            length[len] = static_cast<std::uint8_t>(code);
        }
        auto slow = [](int d) {
            int code = 29;
            while (kDistanceBase[code] > d) --code;
            return static_cast<std::uint8_t>(code);
        };
        for (int d = 1; d <= 256; ++d) nearDistance[d] = slow(d);
        for (int k = 2; k < 256; ++k) farDistance[k] = slow((k << 7) + 1);
    }
};

const CodeTables kTables;

int lengthCode(int length) { return kTables.length[length]; }

int distanceCode(int distance) {
    return distance <= 256 ? kTables.nearDistance[distance] : kTables.farDistance[(distance - 1) >> 7];
}

// Huffman code lengths for freq[0..n) (n at most 286), none longer than
// maxBits; every code has at least two symbols (a symbol alone gets a
// partner), so that each is complete, as inflaters want.
void codeLengths(const std::uint32_t* freq, int n, int maxBits, std::uint8_t* lengths) {
    constexpr int kMax = 286;
    int used[kMax];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        lengths[i] = 0;
        if (freq[i] > 0) used[m++] = i;
    }
    if (m < 2) {
        const int first = m == 0 ? 0 : used[0];
        lengths[first] = 1;
        lengths[first == 0 ? 1 : 0] = 1;
        return;
    }
    // The shortest codes go to the most frequent symbols: leaves sorted
    // from the rarest, joined two at a time. The joins come in order of
    // weight, so a second queue of them needs no heap.
    std::sort(used, used + m, [&](int a, int b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a > b; });
    std::uint64_t weight[2 * kMax];
    int parent[2 * kMax];
    for (int i = 0; i < m; ++i) weight[i] = freq[used[i]];
    int leaf = 0;
    int join = m;
    int made = m;
    auto take = [&]() {
        if (leaf < m && (join >= made || weight[leaf] <= weight[join])) return leaf++;
        return join++;
    };
    while (made < 2 * m - 1) {
        const int x = take();
        const int y = take();
        weight[made] = weight[x] + weight[y];
        parent[x] = parent[y] = made;
        ++made;
    }
    // Depths from the root down; then codes per length, the longest folded
    // into maxBits and lengthened from the shortest below it until the
    // code is complete again.
    int depth[2 * kMax];
    depth[2 * m - 2] = 0;
    int count[kMax + 1] = {0};
    for (int i = 2 * m - 3; i >= 0; --i) {
        depth[i] = depth[parent[i]] + 1;
        if (i < m) ++count[std::min(depth[i], maxBits)];
    }
    std::uint64_t kraft = 0;
    for (int len = 1; len <= maxBits; ++len) kraft += static_cast<std::uint64_t>(count[len]) << (maxBits - len);
    while (kraft > (std::uint64_t{1} << maxBits)) {
        --count[maxBits];
        for (int len = maxBits - 1; len > 0; --len)
            if (count[len] > 0) {
                --count[len];
                count[len + 1] += 2;
                break;
            }
        --kraft;
    }
    int k = m - 1;  // the most frequent first
    for (int len = 1; len <= maxBits; ++len)
        for (int c = 0; c < count[len]; ++c) lengths[used[k--]] = static_cast<std::uint8_t>(len);
}

// Canonical codes for the lengths, bit-reversed: deflate sends a code's
// first bit first into the low end of each byte.
void canonicalCodes(const std::uint8_t* lengths, int n, std::uint16_t* codes) {
    int count[16] = {0};
    for (int i = 0; i < n; ++i) ++count[lengths[i]];
    count[0] = 0;
    int nextCode[16] = {0};
    int code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + count[bits - 1]) << 1;
        nextCode[bits] = code;
    }
    for (int i = 0; i < n; ++i) {
        const int len = lengths[i];
        if (len == 0) continue;
        int c = nextCode[len]++;
        int reversed = 0;
        for (int b = 0; b < len; ++b, c >>= 1) reversed = (reversed << 1) | (c & 1);
        codes[i] = static_cast<std::uint16_t>(reversed);
    }
}

void putBig32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// How many of the max bytes at p equal those at from (which may overlap
// them: from = p - 1 is a run), eight at a time.
std::size_t matchLength(const std::uint8_t* p, const std::uint8_t* from, std::size_t max) {
    std::size_t n = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (n + 8 <= max) {
        const std::uint64_t diff = load64(p + n) ^ load64(from + n);
        if (diff != 0) return n + static_cast<std::size_t>(__builtin_ctzll(diff) / 8);
        n += 8;
    }
#endif
    while (n < max && p[n] == from[n]) ++n;
    return n;
}

// Whether n bytes are all zero: compared against zeros by memcmp, which
// the C library does many bytes a step.
bool allZero(const std::uint8_t* p, std::size_t n) {
    static const std::uint8_t kZeros[4096] = {0};
    for (std::size_t i = 0; i < n; i += sizeof kZeros)
        if (std::memcmp(p + i, kZeros, std::min(n - i, sizeof kZeros)) != 0) return false;
    return true;
}

// Bits into out, first bit lowest, as deflate packs them; room for the
// bits is made before each block, so that a bit costs no check.
class BitWriter {
public:
    BitWriter(std::vector<std::uint8_t>& out, std::uint64_t& bits, int& count, std::size_t room)
        : m_Out(out), m_Bits(bits), m_Count(count), m_Used(out.size()) {
        m_Out.resize(m_Used + room + 8);
    }
    ~BitWriter() {
        m_Out.resize(m_Used);
    }
    void put(std::uint32_t value, int bits) {
        m_Bits |= static_cast<std::uint64_t>(value) << m_Count;
        m_Count += bits;
        if (m_Count >= 32) {
            const std::uint32_t low = static_cast<std::uint32_t>(m_Bits);
            std::uint8_t* p = m_Out.data() + m_Used;
            p[0] = static_cast<std::uint8_t>(low);
            p[1] = static_cast<std::uint8_t>(low >> 8);
            p[2] = static_cast<std::uint8_t>(low >> 16);
            p[3] = static_cast<std::uint8_t>(low >> 24);
            m_Used += 4;
            m_Bits >>= 32;
            m_Count -= 32;
        }
    }
    // Up to 48 bits.
    void put64(std::uint64_t value, int bits) {
        if (bits > 24) {
            put(static_cast<std::uint32_t>(value & 0xFFFFFF), 24);
            put(static_cast<std::uint32_t>(value >> 24), bits - 24);
        } else {
            put(static_cast<std::uint32_t>(value), bits);
        }
    }
    // Whole bytes out; with pad, the last bits too, padded with zeros.
    void flush(bool pad) {
        while (m_Count >= 8 || (pad && m_Count > 0)) {
            m_Out[m_Used++] = static_cast<std::uint8_t>(m_Bits);
            m_Bits >>= 8;
            m_Count = m_Count >= 8 ? m_Count - 8 : 0;
        }
    }

private:
    std::vector<std::uint8_t>& m_Out;
    std::uint64_t& m_Bits;
    int& m_Count;
    std::size_t m_Used;
};

}  // namespace

bool QuickPngWriter::chunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    if (m_SinkFailed) return false;
    std::uint8_t head[8];
    putBig32(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0L, head + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    std::uint8_t tail[4];
    putBig32(tail, static_cast<std::uint32_t>(crc));
    if (!m_Sink(m_Context, head, 8) || (size > 0 && !m_Sink(m_Context, data, size)) || !m_Sink(m_Context, tail, 4))
        m_SinkFailed = true;
    return !m_SinkFailed;
}

bool QuickPngWriter::begin(Sink sink, void* context, int width, int height, int bkColor, std::string& error) {
    m_Sink = sink;
    m_Context = context;
    m_Width = width;
    m_RowsLeft = height;
    m_SinkFailed = false;
    m_Broken = false;
    m_HasPrevious = false;
    m_WindowStart = 0;
    m_WindowEnd = 0;
    m_PendingZeros = 0;
    m_Last = -1;
    m_RowSum = 0;
    m_RowWeighted = 0;
    m_Tokens.clear();
    m_Out.clear();
    m_Bits = 0;
    m_BitCount = 0;
    m_AdlerA = 1;
    m_AdlerB = 0;
    if (width < 1 || height < 1) {
        error = "cannot encode PNG (a picture of no pixels)";
        m_Broken = true;
        return false;
    }
    m_Stride = static_cast<std::size_t>(width / 2 + width % 2) + 1;
    m_Coded = 0;
    try {
        // Room for the reach of a match, the row above and the row, twice
        // over, so that the window moves back once every 32 KiB or so.
        m_Window.assign(2 * (kMaxDistance + m_Stride) + m_Stride, 0);
        m_Seen.assign(std::size_t{1} << kSeenBits, 0);
    } catch (const std::bad_alloc&) {
        error = "cannot encode PNG (out of memory)";
        m_Broken = true;
        return false;
    }
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (!m_Sink(m_Context, kSignature, 8)) m_SinkFailed = true;
    std::uint8_t header[13];
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 4;   // bits a pixel
    header[9] = 3;   // indexed colour
    header[10] = 0;  // deflate
    header[11] = 0;  // the filters of PNG (only "none" is used)
    header[12] = 0;  // not interlaced
    std::uint8_t palette[48];
    for (int i = 0; i < 16; ++i) {
        const Rgb& c = kPalette[i == 0 ? (bkColor & 15) : i];
        palette[3 * i] = c.r;
        palette[3 * i + 1] = c.g;
        palette[3 * i + 2] = c.b;
    }
    if (!chunk("IHDR", header, sizeof header) || !chunk("PLTE", palette, sizeof palette)) {
        error = "cannot encode PNG (write failed)";
        return false;
    }
    // The zlib stream's header: deflate, a 32 KiB window, no dictionary.
    m_Out.push_back(0x78);
    m_Out.push_back(0x01);
    return true;
}

// The sums of a row for the checksum: of its bytes, and of each byte times
// its distance from the row's end (plus one). Sixteen bytes a step where
// SSE2 is there, in pieces short enough that no lane overflows.
void rowSums(const std::uint8_t* row, std::size_t n, std::uint64_t& sum, std::uint64_t& weighted) {
    std::uint64_t s1 = 0;
    std::uint64_t s2 = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i weightsHigh = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    while (n - i >= 16) {
        const std::size_t blocks = std::min<std::size_t>((n - i) / 16, 4096);
        __m128i before = zero;  // the sums of the blocks before each block, summed
        __m128i sums = zero;
        __m128i inBlock = zero;
        for (std::size_t k = 0; k < blocks; ++k, i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            before = _mm_add_epi64(before, sums);
            sums = _mm_add_epi64(sums, _mm_sad_epu8(x, zero));
            inBlock = _mm_add_epi32(inBlock, _mm_madd_epi16(_mm_unpacklo_epi8(x, zero), weightsLow));
            inBlock = _mm_add_epi32(inBlock, _mm_madd_epi16(_mm_unpackhi_epi8(x, zero), weightsHigh));
        }
        std::uint64_t lanes[2];
        std::uint32_t words[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), sums);
        const std::uint64_t pieceSum = lanes[0] + lanes[1];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), before);
        const std::uint64_t pieceBefore = lanes[0] + lanes[1];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words), inBlock);
        const std::uint64_t pieceIn = std::uint64_t{words[0]} + words[1] + words[2] + words[3];
        s2 = (s2 + 16 * blocks * s1 + 16 * pieceBefore + pieceIn) % kAdlerBase;
        s1 = (s1 + pieceSum) % kAdlerBase;
    }
#endif
    for (; i < n; ++i) {
        s1 += row[i];
        s2 += s1;
    }
    sum = s1 % kAdlerBase;
    weighted = s2 % kAdlerBase;
}

// n bytes as matches at distance (the longest ones as one token), those
// left under three as literals: bytes[i], or zero where bytes is null.
void pushCopies(std::vector<Token>& tokens, std::size_t n, std::uint16_t distance, const std::uint8_t* bytes) {
    std::size_t done = 0;
    if (n >= kMaxMatch) {
        // Long runs of background: one token for all the longest matches.
        const std::size_t whole = n / kMaxMatch;
        tokens.push_back({static_cast<std::uint16_t>(kMaxMatch), distance, static_cast<std::uint32_t>(whole)});
        done = whole * kMaxMatch;
    }
    if (n - done >= 3) {
        tokens.push_back({static_cast<std::uint16_t>(n - done), distance, 1});
        done = n;
    }
    for (; done < n; ++done) tokens.push_back({bytes ? bytes[done] : std::uint8_t{0}, 0, 1});
}

// The tokens so far as one deflate block with codes of its own.
bool QuickPngWriter::writeBlock(std::string& error) {
    if (m_Tokens.empty()) return true;
    std::uint32_t litFreq[286] = {0};
    std::uint32_t distFreq[30] = {0};
    std::size_t codes = 0;
    for (const Token& t : m_Tokens) {
        codes += t.count;
        if (t.distance == 0) {
            litFreq[t.length] += t.count;
        } else {
            litFreq[257 + lengthCode(t.length)] += t.count;
            distFreq[distanceCode(t.distance)] += t.count;
        }
    }
    litFreq[256] = 1;
    std::uint8_t lengths[286 + 30];
    codeLengths(litFreq, 286, 15, lengths);
    codeLengths(distFreq, 30, 15, lengths + 286);
    int hlit = 286;
    while (hlit > 257 && lengths[hlit - 1] == 0) --hlit;
    int hdist = 30;
    while (hdist > 1 && lengths[286 + hdist - 1] == 0) --hdist;

    // The lengths of both codes, one after the other, run-length coded.
    std::uint8_t all[286 + 30];
    std::memcpy(all, lengths, static_cast<std::size_t>(hlit));
    std::memcpy(all + hlit, lengths + 286, static_cast<std::size_t>(hdist));
    const int total = hlit + hdist;
    std::vector<std::pair<int, int>> cl;  // symbol, its extra bits' value
    for (int i = 0; i < total;) {
        const int v = all[i];
        int run = 1;
        while (i + run < total && all[i + run] == v) ++run;
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const int r = std::min(run, 138);
                cl.push_back({18, r - 11});
                run -= r;
            }
            if (run >= 3) {
                cl.push_back({17, run - 3});
                run = 0;
            }
        } else {
            cl.push_back({v, 0});
            --run;
            while (run >= 3) {
                const int r = std::min(run, 6);
                cl.push_back({16, r - 3});
                run -= r;
            }
        }
        for (; run > 0; --run) cl.push_back({v, 0});
    }
    std::uint32_t clFreq[19] = {0};
    for (const auto& c : cl) ++clFreq[c.first];
    std::uint8_t clLengths[19];
    codeLengths(clFreq, 19, 7, clLengths);
    std::uint16_t clCodes[19] = {0};
    canonicalCodes(clLengths, 19, clCodes);
    int hclen = 19;
    while (hclen > 4 && clLengths[kCodeLengthOrder[hclen - 1]] == 0) --hclen;

    std::uint16_t litCodes[286] = {0};
    std::uint16_t distCodes[30] = {0};
    canonicalCodes(lengths, 286, litCodes);
    canonicalCodes(lengths + 286, 30, distCodes);

    {
    // At most 15 + 5 + 15 + 13 bits a token, and the header (under 600 bytes).
    BitWriter out(m_Out, m_Bits, m_BitCount, codes * 6 + 700);
    out.put(0, 1);  // not the last block
    out.put(2, 2);  // codes of its own
    out.put(static_cast<std::uint32_t>(hlit - 257), 5);
    out.put(static_cast<std::uint32_t>(hdist - 1), 5);
    out.put(static_cast<std::uint32_t>(hclen - 4), 4);
    for (int i = 0; i < hclen; ++i) out.put(clLengths[kCodeLengthOrder[i]], 3);
    static const int kClExtra[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
    for (const auto& c : cl) {
        out.put(clCodes[c.first], clLengths[c.first]);
        if (kClExtra[c.first] > 0) out.put(static_cast<std::uint32_t>(c.second), kClExtra[c.first]);
    }
    for (const Token& t : m_Tokens) {
        if (t.distance == 0) {
            out.put(litCodes[t.length], lengths[t.length]);
            continue;
        }
        // A match as one group of bits: its length's code and extra bits,
        // its distance's code and extra bits (at most 48 bits).
        const int lc = lengthCode(t.length);
        const int dc = distanceCode(t.distance);
        std::uint64_t bits = litCodes[257 + lc];
        int n = lengths[257 + lc];
        bits |= static_cast<std::uint64_t>(t.length - kLengthBase[lc]) << n;
        n += kLengthExtra[lc];
        bits |= static_cast<std::uint64_t>(distCodes[dc]) << n;
        n += lengths[286 + dc];
        bits |= static_cast<std::uint64_t>(t.distance - kDistanceBase[dc]) << n;
        n += kDistanceExtra[dc];
        for (std::uint32_t k = 0; k < t.count; ++k) out.put64(bits, n);
    }
    out.put(litCodes[256], lengths[256]);
    out.flush(false);
    }
    m_Tokens.clear();
    if (m_Out.size() >= kChunkBytes) {
        if (!chunk("IDAT", m_Out.data(), m_Out.size())) {
            error = "cannot encode PNG (write failed)";
            return false;
        }
        m_Out.clear();
    }
    return true;
}

void QuickPngWriter::addToChecksum(std::size_t n, std::uint64_t sum, std::uint64_t weighted) {
    const std::uint64_t a = m_AdlerA;
    m_AdlerB = static_cast<std::uint32_t>((m_AdlerB + (n % kAdlerBase) * a + weighted) % kAdlerBase);
    m_AdlerA = static_cast<std::uint32_t>((a + sum) % kAdlerBase);
}

void QuickPngWriter::flushZeros() {
    std::size_t n = m_PendingZeros;
    if (n == 0) return;
    m_PendingZeros = 0;
    addToChecksum(n, 0, 0);
    // A run repeats the byte before it: a zero must come first.
    if (m_Last != 0) {
        m_Tokens.push_back({0, 0, 1});
        --n;
    }
    pushCopies(m_Tokens, n, 1, nullptr);
    m_Last = 0;
}

void QuickPngWriter::encodeRow(const std::uint8_t* row, bool repeat) {
    const std::size_t stride = m_Stride;
    if (repeat) {
        pushCopies(m_Tokens, stride, static_cast<std::uint16_t>(stride), row);
    } else {
        // Each byte starts a run of the byte before it, a copy of the row
        // above, or is a literal; matches end with the row. Three equal
        // bytes are looked for first, so a literal costs two comparisons.
        const std::ptrdiff_t up = static_cast<std::ptrdiff_t>(stride);
        const bool above = m_HasPrevious && stride <= kMaxDistance;
        const std::uint8_t* q = row;
        const std::uint8_t* end = row + stride;
        if (!m_HasPrevious) m_Tokens.push_back({*q++, 0, 1});
        while (q < end) {
            if (end - q >= 3) {
                const bool run = q[0] == q[-1] && q[1] == q[-1] && q[2] == q[-1];
                const bool copy = above && q[0] == q[-up] && q[1] == q[1 - up] && q[2] == q[2 - up];
                if (run || copy) {
                    const std::size_t max = std::min(kMaxMatch, static_cast<std::size_t>(end - q));
                    const std::size_t runLength = run ? matchLength(q, q - 1, max) : 0;
                    const std::size_t copyLength = copy && runLength < max ? matchLength(q, q - up, max) : 0;
                    if (runLength >= copyLength) {
                        m_Tokens.push_back({static_cast<std::uint16_t>(runLength), 1, 1});
                        q += runLength;
                    } else {
                        m_Tokens.push_back({static_cast<std::uint16_t>(copyLength), static_cast<std::uint16_t>(stride), 1});
                        q += copyLength;
                    }
                    continue;
                }
            }
            if (end - q >= 4) {
                // A match anywhere within reach: the last place four bytes
                // like these stood (digits again, boxes side by side, the
                // row of boxes above).
                std::uint32_t four;
                std::memcpy(&four, q, 4);
                std::uint64_t& slot = m_Seen[(four * 2654435761u) >> (32 - kSeenBits)];
                const std::uint64_t at = m_Coded + static_cast<std::uint64_t>(q - row);
                const std::uint64_t seen = slot;
                slot = at + 1;
                if (seen > m_WindowStart && at - (seen - 1) <= kMaxDistance) {
                    const std::uint8_t* from = row + (static_cast<std::ptrdiff_t>(seen - 1) - static_cast<std::ptrdiff_t>(m_Coded));
                    if (std::memcmp(from, q, 4) == 0) {
                        const std::size_t max = std::min(kMaxMatch, static_cast<std::size_t>(end - q));
                        const std::size_t length = matchLength(q, from, max);
                        m_Tokens.push_back({static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(at - (seen - 1)), 1});
                        q += length;
                        continue;
                    }
                }
            }
            m_Tokens.push_back({*q++, 0, 1});
        }
        rowSums(row, stride, m_RowSum, m_RowWeighted);
    }
    // A repeated row has the sums of the one above.
    addToChecksum(stride, m_RowSum, m_RowWeighted);
    m_Last = row[stride - 1];
}

bool QuickPngWriter::writeRows(const std::uint8_t* indices, int rows, std::string& error) {
    return encodeRows(indices, rows, nullptr, error);
}

bool QuickPngWriter::writeRowsClearing(std::uint8_t* indices, int rows, std::string& error) {
    return encodeRows(indices, rows, indices, error);
}

// The window holds the stream's last bytes: the 32 KiB a match may reach
// back, and the row above. Background rows go in only when a drawn row
// follows them, and no more of them than a match can reach.
void QuickPngWriter::keepInWindow(std::size_t zeros) {
    const std::size_t keep = kMaxDistance + m_Stride;
    const std::size_t have = m_WindowEnd;
    if (zeros >= keep) {
        m_WindowEnd = 0;
        m_WindowStart = m_Coded - keep;
        zeros = keep;
    } else if (have + zeros + m_Stride > m_Window.size()) {
        const std::size_t kept = std::min(have, keep - zeros);
        std::memmove(m_Window.data(), m_Window.data() + have - kept, kept);
        m_WindowStart += have - kept;
        m_WindowEnd = kept;
    }
    std::memset(m_Window.data() + m_WindowEnd, 0, zeros);
    m_WindowEnd += zeros;
}

bool QuickPngWriter::encodeRows(const std::uint8_t* indices, int rows, std::uint8_t* clear, std::string& error) {
    if (m_Broken || m_SinkFailed) return false;
    if (rows > m_RowsLeft) {
        error = "more rows than the picture has";
        return false;
    }
    const std::size_t width = static_cast<std::size_t>(m_Width);
    const std::size_t stride = m_Stride;
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* src = indices + static_cast<std::size_t>(y) * width;
        if (allZero(src, width)) {
            // Background only, the common case: a scan, and its bytes (all
            // zero, its filter byte too) join a run that is coded when it
            // ends.
            m_PendingZeros += stride;
            m_Coded += stride;
            m_HasPrevious = true;
            continue;
        }
        keepInWindow(m_PendingZeros);
        flushZeros();
        std::uint8_t* row = m_Window.data() + m_WindowEnd;
        row[0] = 0;  // no filter
        packIndexedRow(src, m_Width, row + 1);
        if (clear != nullptr) std::memset(clear + static_cast<std::size_t>(y) * width, 0, width);
        const bool repeat = m_HasPrevious && stride <= kMaxDistance && std::memcmp(row, row - stride, stride) == 0;
        encodeRow(row, repeat);
        m_Coded += stride;
        m_WindowEnd += stride;
        m_HasPrevious = true;
        if (m_Tokens.size() >= kBlockTokens && !writeBlock(error)) return false;
    }
    m_RowsLeft -= rows;
    return true;
}

bool QuickPngWriter::finish(std::string& error) {
    if (m_Broken || m_SinkFailed) return false;
    if (m_RowsLeft != 0) {
        error = "the picture has rows not yet written";
        return false;
    }
    flushZeros();
    if (!writeBlock(error)) return false;
    {
        BitWriter out(m_Out, m_Bits, m_BitCount, 8);
        // An empty last block with the fixed codes: its end is seven zero bits.
        out.put(1, 1);
        out.put(1, 2);
        out.put(0, 7);
        out.flush(true);
    }
    std::uint8_t adler[4];
    putBig32(adler, (m_AdlerB << 16) | m_AdlerA);
    m_Out.insert(m_Out.end(), adler, adler + 4);
    if (!chunk("IDAT", m_Out.data(), m_Out.size()) || !chunk("IEND", nullptr, 0)) {
        error = "cannot encode PNG (write failed)";
        return false;
    }
    m_Out.clear();
    m_Broken = true;  // done: a new begin() for the next picture
    return true;
}

}  // namespace platform
}  // namespace dsview
