/*
 * Reads an XML property list into a tree of PlistValue in one forward pass. parsePlist runs
 * Reader::document, which handles the prologue and the root element and passes the single top
 * value to value, which calls itself for the contents of dicts and arrays. The methods share one
 * position, pos_, and those that consume input leave it just past what they read, so they must be
 * called in the order the elements come. A fault throws Failure where it is found, and parsePlist
 * turns it into an empty result. Numbers, dates and data stay as text for the caller to convert.
 */
#include "engine/plist.h"

#include <cstdint>

namespace engine {

// keys and items run in parallel, and the search starts at the end, so the last of several equal
// keys wins. An array fills items but not keys, so nothing is found in it. The pointer leads into
// items and holds only until that vector changes.
const PlistValue* PlistValue::find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

namespace {

// Deeper nesting than any real file has; it keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Thrown by Reader::fail and caught in parsePlist, so it does not reach callers.
struct Failure {
    std::string why;
};

// Serves for one document, since nothing sets pos_ back. It keeps a view, so the text must outlive
// it.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}

    // Exactly one value may stand in the root: after it closeTag expects the end of the plist
    // element and fails on a second opening tag.
    PlistValue document() {
        if (s_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
        skipMisc(true);
        const Tag root = openTag();
        if (root.name != "plist") fail("the root element is <" + root.name + ">, not <plist>");
        if (root.empty) fail("the property list is empty");
        skipMisc(false);
        // Tested before openTag, which would reject the closing tag with a less helpful message.
        if (peekClose()) fail("the property list is empty");
        PlistValue v = value(openTag(), 1);
        skipMisc(false);
        closeTag("plist");
        skipMisc(true);
        if (pos_ != s_.size()) fail("text after the end of the property list");
        return v;
    }

  private:
    // When empty is set no closing tag follows, so the caller must not look for one.
    struct Tag {
        std::string name;
        bool empty = false; // written as <name/>
    };

    [[noreturn]] void fail(const std::string& why) const {
        throw Failure{why + " (at byte " + std::to_string(pos_) + ")"};
    }

    // substr throws if pos_ is past the end; exactly at the end it gives an empty view and the
    // test is false.
    bool at(std::string_view p) const { return s_.substr(pos_).starts_with(p); }
    bool atEnd() const { return pos_ >= s_.size(); }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    // Bytes from 0x80 up pass, so a UTF-8 name is read whole without decoding. The cast matters
    // where char is signed and such bytes are negative.
    static bool isNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.' || c == ':' ||
               static_cast<unsigned char>(c) >= 0x80;
    }

    void skipSpace() {
        while (!atEnd() && isSpace(s_[pos_]))
            ++pos_;
    }

    void skipPast(std::string_view end, const char* what) {
        const std::size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) fail(std::string("unclosed ") + what);
        pos_ = at + end.size();
    }

    // White space and comments; before and after the root also the declaration and DOCTYPE.
    void skipMisc(bool prologue) {
        // Loops because these pieces may follow one another in any mix. Inside the root a
        // declaration is not skipped, and the tag reader that comes next rejects it.
        for (;;) {
            skipSpace();
            if (at("<!--")) {
                // Steps over the opener first, so its dashes cannot also count as part of the
                // closer.
                pos_ += 4;
                skipPast("-->", "comment");
            } else if (prologue && at("<?")) {
                pos_ += 2;
                skipPast("?>", "declaration");
            } else if (prologue && at("<!DOCTYPE")) {
                skipDoctype();
            } else {
                return;
            }
        }
    }

    // Ends at the first closing angle bracket outside quotes and outside the square brackets of an
    // internal subset, whose declarations have closing brackets of their own. Nothing declared
    // there is kept; entity knows five names and numeric references.
    void skipDoctype() {
        int brackets = 0;
        char quote = 0;
        for (pos_ += 9; !atEnd(); ++pos_) {
            const char c = s_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return;
            }
        }
        fail("unclosed DOCTYPE");
    }

    std::string name() {
        const std::size_t start = pos_;
        while (!atEnd() && isNameChar(s_[pos_]))
            ++pos_;
        if (pos_ == start) fail("expected an element name");
        return std::string(s_.substr(start, pos_ - start));
    }

    bool peekClose() const { return at("</"); }

    // Expects pos_ on the opening bracket, so skipMisc has to run first.
    Tag openTag() {
        if (atEnd()) fail("unexpected end of file");
        if (s_[pos_] != '<' || peekClose()) fail("expected an element");
        ++pos_;
        Tag t{name()};
        // Attributes are read past, never used.
        for (;;) {
            skipSpace();
            if (atEnd()) fail("unclosed <" + t.name + "> tag");
            if (at("/>")) {
                pos_ += 2;
                t.empty = true;
                return t;
            }
            if (s_[pos_] == '>') {
                ++pos_;
                return t;
            }
            name();
            skipSpace();
            if (atEnd() || s_[pos_] != '=') fail("attribute without a value");
            ++pos_;
            skipSpace();
            if (atEnd() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("unquoted attribute");
            const char q = s_[pos_++];
            // Jumps to the matching quote, so an angle bracket or the other kind of quote inside
            // the value does not end the tag.
            const std::size_t end = s_.find(q, pos_);
            if (end == std::string_view::npos) fail("unclosed attribute value");
            pos_ = end + 1;
        }
    }

    // Crossed elements are caught here, as the name must match exactly. White space may follow the
    // name but not precede it.
    void closeTag(const std::string& expected) {
        if (atEnd()) fail("<" + expected + "> is not closed");
        if (!peekClose()) fail("expected </" + expected + ">");
        pos_ += 2;
        const std::string n = name();
        if (n != expected) fail("</" + n + "> closes <" + expected + ">");
        skipSpace();
        if (atEnd() || s_[pos_] != '>') fail("unclosed </" + n + "> tag");
        ++pos_;
    }

    // A lead byte takes the high bits and each following byte takes 6 more: 0x20AC needs three
    // bytes and gives E2 82 AC. Relies on entity to refuse surrogates and values above 0x10FFFF.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Starts on the ampersand and moves pos_ only after decoding, so a fault reports the byte
    // where the reference begins.
    void entity(std::string& out) {
        const std::size_t semi = s_.find(';', pos_);
        // At most 11 characters may stand between the two marks, so a bare ampersand is not paired
        // with a semicolon far away.
        if (semi == std::string_view::npos || semi - pos_ > 12) fail("unterminated entity");
        const std::string_view e = s_.substr(pos_ + 1, semi - pos_ - 1);
        if (e == "amp") {
            out += '&';
        } else if (e == "lt") {
            out += '<';
        } else if (e == "gt") {
            out += '>';
        } else if (e == "quot") {
            out += '"';
        } else if (e == "apos") {
            out += '\'';
        } else if (e.size() > 1 && e[0] == '#') {
            const bool hex = e[1] == 'x';
            const std::string_view digits = e.substr(hex ? 2 : 1);
            // Builds the number digit by digit: hex 41 gives 4, then 4 * 16 + 1 = 65, the letter
            // A.
            std::uint32_t cp = 0;
            for (const char c : digits) {
                int d = -1;
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                if (d < 0) fail("bad character reference");
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
            }
            if (digits.empty() || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                fail("bad character reference");
            appendUtf8(out, cp);
        } else {
            fail("unknown entity &" + std::string(e) + ";");
        }
        pos_ = semi + 1;
    }

    // Character data up to the closing tag, with entities, comments and CDATA sections.
    std::string text(const Tag& t) {
        std::string out;
        if (t.empty) return out;
        for (;;) {
            if (atEnd()) fail("<" + t.name + "> is not closed");
            const char c = s_[pos_];
            if (c == '&') {
                entity(out);
            } else if (at("<!--")) {
                pos_ += 4;
                skipPast("-->", "comment");
            } else if (at("<![CDATA[")) {
                pos_ += 9;
                // The section is copied as it stands; an ampersand in it is not decoded.
                const std::size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) fail("unclosed CDATA section");
                out.append(s_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (c == '<') {
                // Comments and CDATA are tested earlier because they begin with the same
                // character. A child element ends up here and fails, as closeTag finds an opening
                // tag.
                closeTag(t.name);
                return out;
            } else {
                out += c;
                ++pos_;
            }
        }
    }

    // The caller has already read the opening tag; on return pos_ is past the matching end. depth
    // counts the value itself, starting at 1, so 64 levels pass and the 65th fails before
    // recursing further.
    PlistValue value(const Tag& t, int depth) {
        if (depth > kMaxDepth) fail("nested too deeply");
        PlistValue v;
        if (t.name == "dict") {
            v.kind = PlistValue::Kind::Dict;
            if (t.empty) return v;
            for (;;) {
                skipMisc(false);
                // Leaves at the end of the text too, so that closeTag reports the dict as not
                // closed.
                if (atEnd() || peekClose()) break;
                const Tag k = openTag();
                if (k.name != "key") fail("<" + k.name + "> in a dict where a <key> belongs");
                std::string key = text(k);
                skipMisc(false);
                if (atEnd() || peekClose()) fail("key \"" + key + "\" has no value");
                const Tag vt = openTag();
                // Without this test, two keys in a row would be reported as an unknown element
                // instead of a missing value.
                if (vt.name == "key") fail("key \"" + key + "\" has no value");
                // Both lists grow by one per round, so keys[i] keeps naming items[i] as find
                // requires.
                v.items.push_back(value(vt, depth + 1));
                v.keys.push_back(std::move(key));
            }
            closeTag("dict");
        } else if (t.name == "array") {
            v.kind = PlistValue::Kind::Array;
            if (t.empty) return v;
            for (;;) {
                skipMisc(false);
                if (atEnd() || peekClose()) break;
                v.items.push_back(value(openTag(), depth + 1));
            }
            closeTag("array");
        } else if (t.name == "true" || t.name == "false") {
            v.kind = PlistValue::Kind::Bool;
            v.boolean = t.name == "true";
            // The long form with a separate closing tag is accepted if it holds only white space
            // or comments.
            if (!t.empty) {
                skipMisc(false);
                closeTag(t.name);
            }
        } else {
            static constexpr struct {
                const char* name;
                PlistValue::Kind kind;
            } kTextKinds[] = {{"string", PlistValue::Kind::String},
                              {"real", PlistValue::Kind::Real},
                              {"integer", PlistValue::Kind::Integer},
                              {"data", PlistValue::Kind::Data},
                              {"date", PlistValue::Kind::Date}};
            bool known = false;
            for (const auto& k : kTextKinds) {
                if (t.name == k.name) {
                    v.kind = k.kind;
                    known = true;
                }
            }
            if (!known) fail("unknown element <" + t.name + ">");
            // Kept with its surrounding white space; Fields::readNumber, for one, trims it before
            // converting.
            v.text = text(t);
        }
        return v;
    }

    std::string_view s_;
    // Byte offset that stays at or below s_.size(), because it moves only over text already
    // matched or found.
    std::size_t pos_ = 0;
};

} // namespace

// Leaves error untouched on success. Only Failure is caught, so running out of memory still
// reaches the caller as an exception.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error) {
    try {
        return Reader(xml).document();
    } catch (const Failure& f) {
        if (error) *error = f.why;
        return std::nullopt;
    }
}

} // namespace engine
