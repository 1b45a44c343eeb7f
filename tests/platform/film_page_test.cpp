// The page of a film: its pictures in base64, its texts safe inside the
// page's records (nothing a caption or a message holds can end a record or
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

// The records of a page: what stands between each record's opening tag and
// the first "</script>" after it.
std::vector<std::string> recordsOf(const std::string& page, std::vector<int>& numbers) {
    std::vector<std::string> out;
    const std::string open = "<script type=\"application/json\" data-frame=\"";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const std::size_t from = page.find("\">", at) + 2;
        numbers.push_back(std::stoi(page.substr(at + open.size())));
        out.push_back(page.substr(from, page.find("</script>", from) - from));
    }
    return out;
}

TEST(FilmPage, NothingAFrameSaysCanEndItsRecord) {
    FilmFrame a;
    a.number = 1;
    a.kind = "singly linked list";
    a.caption = "</script><b>bold</b>";
    a.legend = {"p = NULL", "q -> (not in this structure)"};
    a.messages = "dsview: <something>\n";
    a.pngBase64 = "AAAA";
    a.width = 1;
    a.height = 1;
    FilmFrame b = a;
    b.number = 2;
    b.note = "<!-- a note -->";
    const std::string page = filmPage({a, b}) + filmMessagesRecord(2, "more </script> said\n");
    std::vector<int> numbers;
    const std::vector<std::string> records = recordsOf(page, numbers);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 2}));
    for (const std::string& r : records) {
        EXPECT_EQ(r.find('<'), std::string::npos) << r;
        EXPECT_EQ(r.front(), '{') << r;
        EXPECT_EQ(r.back(), '}') << r;
    }
    EXPECT_EQ(records[0].rfind("{\"kind\":\"singly linked list\",\"caption\":\"\\u003c/script>", 0), 0u);
    EXPECT_NE(records[0].find("\"legend\":[\"p = NULL\",\"q -> (not in this structure)\"]"), std::string::npos);
    EXPECT_EQ(records[2], "{\"messages\":\"more \\u003c/script> said\\n\"}");

    // The page is the head and the records, as a writer that appends makes it.
    EXPECT_EQ(page, std::string(kFilmPageHead) + filmFrameRecord(a) + filmFrameRecord(b) +
                        filmRecord(2, "{\"messages\":\"more \\u003c/script> said\\n\"}"));
    EXPECT_EQ(page.find("http"), std::string::npos) << "nothing from the network";
    // A frame that marks no changes says nothing of them; one that does says so.
    EXPECT_EQ(records[0].find("changes"), std::string::npos);
    FilmFrame c = b;
    c.changes = true;
    EXPECT_NE(filmFrameJson(c).find(",\"changes\":true"), std::string::npos);
}

}  // namespace
