// Checks web/charconv.h, the web build's floating-point from_chars and to_chars, against what
// the standard asks of them; built with emcc and run under node by tools/web.sh test.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

int failures = 0;

void expect(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

template <class T> std::string write(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return r.ec == std::errc{} ? std::string(buf, r.ptr) : "error";
}

} // namespace

int main() {
    // Shortest text that reads back the same; fixed or scientific, whichever is shorter, fixed
    // on a tie.
    const struct {
        double v;
        const char* text;
    } doubles[] = {{0.1, "0.1"},
                   {1.0, "1"},
                   {100.0, "100"},
                   {1e20, "1e+20"},
                   {0.0001, "1e-04"},
                   {0.001, "0.001"},
                   {-2.5, "-2.5"},
                   {123456.789, "123456.789"},
                   {1.0 / 3, "0.3333333333333333"},
                   {0.0, "0"}};
    for (const auto& c : doubles)
        expect(write(c.v) == c.text, "to_chars(" + std::string(c.text) + ") gave " + write(c.v));
    expect(write(0.1f) == "0.1", "to_chars(0.1f) gave " + write(0.1f));
    expect(write(1.0f / 3) == "0.33333334", "to_chars(1/3f) gave " + write(1.0f / 3));

    // Reading: how far it read and what it said, as from_chars has it.
    const struct {
        const char* text;
        double v;
        long used;
        std::errc ec;
    } reads[] = {{"1.5", 1.5, 3, std::errc{}},
                 {"-0.25x", -0.25, 5, std::errc{}},
                 {"0x10", 0, 1, std::errc{}},
                 {" 1", 0, 0, std::errc::invalid_argument},
                 {"+1", 0, 0, std::errc::invalid_argument},
                 {"abc", 0, 0, std::errc::invalid_argument},
                 {"1e400", 0, 5, std::errc::result_out_of_range}};
    for (const auto& c : reads) {
        double v = 0;
        const char* end = c.text + std::strlen(c.text);
        const auto r = std::from_chars(c.text, end, v);
        expect(r.ec == c.ec && r.ptr - c.text == c.used && (c.ec != std::errc{} || v == c.v),
               std::string("from_chars(\"") + c.text + "\")");
    }
    float f = 0;
    const char* t = "2.75";
    expect(std::from_chars(t, t + 4, f).ec == std::errc{} && f == 2.75f, "from_chars float");

    const int total = static_cast<int>(std::size(doubles) + std::size(reads)) + 3;
    std::printf("%d passed, %d failed\n", total - failures, failures);
    return failures ? 1 : 0;
}
