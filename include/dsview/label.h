// The text a box shows for a value of any type: integers in decimal, char
// as the character, bool as true/false, floating point in the shortest form
// that reads back the same, strings as they are, an enum as its number, any
// other type through its operator<< or, failing that, through a
// std::string dsview_label(const T&) written beside the type (found by
// argument-dependent lookup). Labels longer than kLabelMax characters are
// cut to kLabelMax - 1 and the ellipsis. Lists, trees and graph vertices
// all label their values here.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dsview/common.h"

namespace dsview {

constexpr std::size_t kLabelMax = 24;

namespace label_detail {

template <typename T, typename = void>
struct HasOstream : std::false_type {};
template <typename T>
struct HasOstream<T, std::void_t<decltype(std::declval<std::ostream&>() << std::declval<const T&>())>>
    : std::true_type {};

template <typename T, typename = void>
struct HasDsviewLabel : std::false_type {};
template <typename T>
struct HasDsviewLabel<T, std::void_t<decltype(std::string(dsview_label(std::declval<const T&>())))>>
    : std::true_type {};

template <typename T>
struct IsCharArray : std::false_type {};
template <std::size_t N>
struct IsCharArray<char[N]> : std::true_type {};
template <std::size_t N>
struct IsCharArray<const char[N]> : std::true_type {};

template <typename T>
constexpr bool kIsCharPointer = std::is_same_v<std::decay_t<T>, char*> || std::is_same_v<std::decay_t<T>, const char*>;

// Pointers and arrays other than texts would print as addresses through
// operator<<: no label.
template <typename T>
constexpr bool kStreamable = HasOstream<T>::value && !std::is_pointer_v<T> && !std::is_array_v<T>;

template <typename T>
constexpr bool kLabelled =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || kIsCharPointer<T> || IsCharArray<T>::value ||
    std::is_convertible_v<const T&, std::string_view> || kStreamable<T> || HasDsviewLabel<T>::value;

template <typename T>
void appendNumber(std::string& out, T value) {
    char buf[128];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

// Appends value's full text (not yet cut).
template <typename T>
void appendRaw(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
        if (value != '\0') out += value;
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text that reads back as the same value.
        appendNumber(out, value);
    } else if constexpr (std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> ||
                         std::is_same_v<T, char32_t>) {
        appendNumber(out, static_cast<std::uint32_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        appendNumber(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        appendNumber(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsCharArray<T>::value) {
        // A fixed array of char holds its text up to the first NUL.
        const std::size_t n = sizeof(T);
        const void* end = std::memchr(value, '\0', n);
        out.append(value, end != nullptr ? static_cast<const char*>(end) - value : n);
    } else if constexpr (kIsCharPointer<T>) {
        if (value != nullptr) out += value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (kStreamable<T>) {
        std::ostringstream stream;
        stream << value;
        out += stream.str();
    } else if constexpr (HasDsviewLabel<T>::value) {
        out += std::string(dsview_label(value));
    } else {
        static_assert(kLabelled<T>,
                      "dsview cannot label this value type: give it an operator<< (std::ostream&, const T&), "
                      "or write std::string dsview_label(const T&) in the namespace of the type");
    }
}

}  // namespace label_detail

// Whether values of T have a label (a static_assert says how to give one).
template <typename T>
constexpr bool kHasLabel = label_detail::kLabelled<std::remove_cv_t<T>>;

// Cuts out[from..] to kLabelMax characters: the first kLabelMax - 1 and the
// ellipsis.
inline void cutLabel(std::string& out, std::size_t from) {
    if (out.size() - from > kLabelMax) {
        out.resize(from + kLabelMax - 1);
        out += kEllipsisChar;
    }
}

// Appends value's label to out (cut as above).
template <typename T>
void appendLabel(std::string& out, const T& value) {
    const std::size_t from = out.size();
    label_detail::appendRaw<std::remove_cv_t<T>>(out, value);
    cutLabel(out, from);
}

// value's label as a string.
template <typename T>
std::string labelOf(const T& value) {
    std::string out;
    appendLabel(out, value);
    return out;
}

// The labels of a structure, each ended by a NUL, one after another in
// blocks of 64 KiB that never move: a few allocations for millions of nodes
// instead of one a label, and none given back while the labels are read.
class LabelStore {
public:
    // Adds the label of value; labels are numbered from 0 in adding order.
    template <typename T>
    void add(const T& value) {
        m_Scratch.clear();
        appendLabel(m_Scratch, value);
        push(m_Scratch);
    }
    void addText(std::string_view text) {
        m_Scratch.assign(text.data(), text.size());
        cutLabel(m_Scratch, 0);
        push(m_Scratch);
    }
    const char* operator[](std::size_t i) const {
        const std::uint32_t at = m_Starts[i];
        return m_Blocks[at >> kBlockBits].data() + (at & (kBlock - 1));
    }
    std::size_t size() const { return m_Starts.size(); }
    void reserve(std::size_t labels) { m_Starts.reserve(labels); }

private:
    static constexpr unsigned kBlockBits = 16;
    static constexpr std::uint32_t kBlock = 1u << kBlockBits;

    void push(const std::string& label) {
        // A cut label has at most kLabelMax characters, a byte or two each.
        const std::uint32_t need = static_cast<std::uint32_t>(label.size()) + 1;
        if (m_Blocks.empty() || m_Used + need > kBlock) {
            m_Blocks.emplace_back(kBlock);
            m_Used = 0;
        }
        char* at = m_Blocks.back().data() + m_Used;
        std::memcpy(at, label.c_str(), need);
        m_Starts.push_back(static_cast<std::uint32_t>((m_Blocks.size() - 1) << kBlockBits) + m_Used);
        m_Used += need;
    }

    // A block's characters stay where they are when the list of blocks grows.
    std::vector<std::vector<char>> m_Blocks;
    std::uint32_t m_Used = 0;
    std::vector<std::uint32_t> m_Starts;
    std::string m_Scratch;
};

}  // namespace dsview
