#include "ui/form_definition.h"

#include <array>

namespace vantrell {

bool DefValue::IsIdentifier(std::string_view name) const {
  return kind == Kind::Identifier && text == name;
}

EDefinitionError::EDefinitionError(int line, const std::string& what)
    : Exception("Window definition, line " + std::to_string(line) + ": " + what) {}

namespace {

// Objects and collections parse by recursion, and a 2 MB Windows stack holds a few thousand
// levels; real windows nest a handful deep, so a bound this low costs nothing.
constexpr int kDeepestNesting = 256;

// The character classes of the C locale, without a library call per character: a window
// definition is mostly hex digits, a hundred thousand of them for a window with pictures.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNameChar(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

constexpr int kNotHex = -1;

constexpr std::array<signed char, 256> HexDigitValues() {
  std::array<signed char, 256> values{};
  for (int c = 0; c < 256; ++c) {
    values[c] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                                       : kNotHex;
  }
  return values;
}

constexpr std::array<signed char, 256> kHexDigitValues = HexDigitValues();

int HexDigitValue(char c) { return kHexDigitValues[static_cast<unsigned char>(c)]; }

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  DefObject ParseTopLevel() {
    DefObject root = ParseObject();
    SkipSpace();
    if (pos_ < text_.size()) Fail("text after the last 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw EDefinitionError(line_, what); }

  // Counts one level of objects or collections for as long as it lives.
  class NestingLevel {
   public:
    explicit NestingLevel(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kDeepestNesting) {
        parser_.Fail("objects and collections nested deeper than " + std::to_string(kDeepestNesting) + " levels");
      }
    }
    ~NestingLevel() { --parser_.depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

   private:
    Parser& parser_;
  };

  void SkipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (IsSpace(c)) {
        ++pos_;
      } else {
        break;
      }
    }
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  void Expect(char c) {
    SkipSpace();
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  // A name, optionally dotted (Font.Name).
  std::string ReadName() {
    SkipSpace();
    std::size_t start = pos_;
    while (!AtEnd() && (IsNameChar(Peek()) || (Peek() == '.' && pos_ > start))) ++pos_;
    if (start == pos_) Fail("name expected");
    return std::string(text_.substr(start, pos_ - start));
  }

  bool NextWordIs(std::string_view word) {
    SkipSpace();
    if (text_.substr(pos_, word.size()) != word) return false;
    std::size_t after = pos_ + word.size();
    return after >= text_.size() || !IsNameChar(text_[after]);
  }

  DefObject ParseObject() {
    SkipSpace();
    if (!NextWordIs("object")) Fail("'object' expected");
    NestingLevel level(*this);
    DefObject object;
    object.line = line_;
    pos_ += 6;
    object.name = ReadName();
    Expect(':');
    object.className = ReadName();
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail("'end' expected for object " + object.name);
      if (NextWordIs("end")) {
        pos_ += 3;
        return object;
      }
      if (NextWordIs("object")) {
        object.children.push_back(ParseObject());
        continue;
      }
      object.properties.push_back(ParseProperty());
    }
  }

  DefProperty ParseProperty() {
    DefProperty property;
    property.line = line_;
    property.name = ReadName();
    Expect('=');
    property.value = ParseValue();
    return property;
  }

  DefValue ParseValue() {
    SkipSpace();
    DefValue value;
    char c = Peek();
    if (c == '\'' || c == '#') {
      value.kind = DefValue::Kind::String;
      value.text = ParseString();
    } else if (c == '-' || IsDigit(c)) {
      value.kind = DefValue::Kind::Integer;
      value.integer = ParseInteger();
    } else if (c == '[') {
      value.kind = DefValue::Kind::Set;
      value.items = ParseSet();
    } else if (c == '{') {
      value.kind = DefValue::Kind::Bytes;
      value.bytes = ParseBytes();
    } else if (c == '<') {
      value.kind = DefValue::Kind::Collection;
      value.collection = ParseCollection();
    } else if (IsNameChar(c)) {
      value.kind = DefValue::Kind::Identifier;
      value.text = ReadName();
    } else {
      Fail("value expected");
    }
    return value;
  }

  std::int64_t ParseInteger() {
    bool negative = false;
    if (Peek() == '-') {
      negative = true;
      ++pos_;
    }
    if (!IsDigit(Peek())) Fail("digit expected");
    std::int64_t value = 0;
    while (IsDigit(Peek())) {
      value = value * 10 + (Peek() - '0');
      if (value > (std::int64_t{1} << 40)) Fail("number too large");
      ++pos_;
    }
    return negative ? -value : value;
  }

  // 'text' pieces and #nn character codes, adjacent or joined by +.
  std::string ParseString() {
    std::string result;
    for (;;) {
      SkipSpace();
      if (Peek() == '\'') {
        ++pos_;
        for (;;) {
          if (AtEnd() || Peek() == '\n') Fail("unterminated string");
          char ch = text_[pos_++];
          if (ch == '\'') {
            if (Peek() != '\'') break;
            ++pos_;
          }
          result += ch;
        }
      } else if (Peek() == '#') {
        ++pos_;
        std::int64_t code = ParseInteger();
        if (code < 0 || code > 255) Fail("character code out of range");
        result += static_cast<char>(code);
      } else {
        return result;
      }
      std::size_t save = pos_;
      int saveLine = line_;
      SkipSpace();
      if (Peek() == '+') {
        ++pos_;
        SkipSpace();
        if (Peek() != '\'' && Peek() != '#') Fail("string expected after '+'");
      } else if (Peek() != '\'' && Peek() != '#') {
        pos_ = save;
        line_ = saveLine;
        return result;
      }
    }
  }

  std::vector<std::string> ParseSet() {
    Expect('[');
    std::vector<std::string> items;
    SkipSpace();
    if (Peek() == ']') {
      ++pos_;
      return items;
    }
    for (;;) {
      items.push_back(ReadName());
      SkipSpace();
      if (Peek() == ']') {
        ++pos_;
        return items;
      }
      Expect(',');
    }
  }

  // Two hex digits a byte; spaces and line breaks may stand anywhere between digits.
  std::vector<std::uint8_t> ParseBytes() {
    Expect('{');
    std::vector<std::uint8_t> bytes;
    std::size_t close = text_.find('}', pos_);
    if (close != std::string_view::npos) bytes.reserve((close - pos_) / 2);
    int pending = kNotHex;
    for (;;) {
      if (AtEnd()) Fail("'}' expected");
      char c = text_[pos_++];
      if (int digit = HexDigitValue(c); digit != kNotHex) {
        if (pending == kNotHex) {
          pending = digit;
        } else {
          bytes.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
          pending = kNotHex;
        }
      } else if (c == '}') {
        break;
      } else if (c == '\n') {
        ++line_;
      } else if (!IsSpace(c)) {
        Fail("hex digit expected in byte block");
      }
    }
    if (pending != kNotHex) Fail("odd number of hex digits in byte block");
    return bytes;
  }

  std::vector<std::vector<DefProperty>> ParseCollection() {
    Expect('<');
    NestingLevel level(*this);
    std::vector<std::vector<DefProperty>> items;
    for (;;) {
      SkipSpace();
      if (Peek() == '>') {
        ++pos_;
        return items;
      }
      if (!NextWordIs("item")) Fail("'item' expected");
      pos_ += 4;
      std::vector<DefProperty> properties;
      for (;;) {
        SkipSpace();
        if (AtEnd()) Fail("'end' expected for item");
        if (NextWordIs("end")) {
          pos_ += 3;
          break;
        }
        properties.push_back(ParseProperty());
      }
      items.push_back(std::move(properties));
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

}  // namespace

DefObject ParseDefinition(std::string_view text) { return Parser(text).ParseTopLevel(); }

}  // namespace vantrell
