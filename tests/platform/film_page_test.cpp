// The page of a film: its pictures in base64, its texts safe inside the
// page's data (nothing a caption or a message holds can end the data or
// the page early, and bytes that are not UTF-8 become U+FFFD).
#include "platform/output/film_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dsview::platform;

namespace {

TEST(FilmPage, Base64OfTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(base64(reinterpret_cast<const unsigned char*>(in.data()), in.size()), out) << out;
}

TEST(FilmPage, TextsAreEscapedForTheData) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text", "plain text"},
        {"say \"hi\" \\ bye", "say \\\"hi\\\" \\\\ bye"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"</script><script>alert(1)</script>", "\\u003c/script>\\u003cscript>alert(1)\\u003c/script>"},
        {std::string("\x01\x1f\x7f", 3), "\\u0001\\u001f\\u007f"},
        {"caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x99\x82"},
        {"bad \xff byte", "bad \\ufffd byte"},
        {"overlong \xc0\x80", "overlong \\ufffd\\ufffd"},
        {"surrogate \xed\xa0\x80", "surrogate \\ufffd\\ufffd\\ufffd"},
        {"cut short \xe4\xb8", "cut short \\ufffd\\ufffd"},
        {std::string("nul \0 inside", 12), "nul \\u0000 inside"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(jsonText(in), out) << out;
}

TEST(FilmPage, TheDataHoldsNoAngleBracketWhateverTheFramesSay) {
    FilmFrame a;
    a.kind = "singly linked list";
    a.caption = "</script><b>bold</b>";
    a.legend = {"p = NULL", "q -> (not in this structure)"};
    a.messages = "dsview: <something>\n";
    a.pngBase64 = "AAAA";
    a.width = 1;
    a.height = 1;
    FilmFrame b = a;
    b.note = "<!-- a note -->";
    const std::string page = filmPage({a, b});
    const std::string open = "<script type=\"application/json\" id=\"frames\">";
    const std::size_t from = page.find(open);
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = page.find("</script>", from);
    ASSERT_NE(to, std::string::npos);
    const std::string data = page.substr(from + open.size(), to - from - open.size());
    EXPECT_EQ(data.find('<'), std::string::npos) << data;
    EXPECT_EQ(data.front(), '\n');
    EXPECT_NE(data.find("[{\"kind\":\"singly linked list\",\"caption\":\"\\u003c/script>"),
              std::string::npos);
    EXPECT_NE(data.find("\"legend\":[\"p = NULL\",\"q -> (not in this structure)\"]"), std::string::npos);
    EXPECT_NE(data.find("},\n{\"kind\""), std::string::npos) << "two frames";
    // The page is the head, the frames and the tail, as a writer in pieces makes it.
    EXPECT_EQ(page, std::string(kFilmPageHead) + "[" + filmFrameJson(a) + ",\n" + filmFrameJson(b) + "]" +
                        kFilmPageTail);
    EXPECT_EQ(page.find("http"), std::string::npos) << "nothing from the network";
}

}  // namespace
