#pragma once
// Lines as the game's reader splits them: a line ends at CR LF, a lone CR or
// a lone LF. Positions are ints or std::size_t, as the caller counts them.
#include <cstddef>
#include <string_view>

namespace cog {

constexpr bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// The start of the line holding `position`.
template <typename Pos>
constexpr Pos lineStartOf(std::string_view text, Pos position) {
  while (position > 0 && !isLineEnd(text[std::size_t(position - 1)])) --position;
  return position;
}

// The end of the line holding `position`: its first line-end character, or the text's size.
template <typename Pos>
constexpr Pos lineEndOf(std::string_view text, Pos position) {
  while (std::size_t(position) < text.size() && !isLineEnd(text[std::size_t(position)])) ++position;
  return position;
}

// The start of the line after the line end at `lineEnd` (a CR LF is one
// break); `lineEnd` itself at the text's end.
template <typename Pos>
constexpr Pos nextLineStart(std::string_view text, Pos lineEnd) {
  const std::size_t i = std::size_t(lineEnd);
  if (i >= text.size()) return lineEnd;
  return lineEnd + ((text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1);
}

// Line numbers of offsets met in increasing order: one pass over the text in all.
class LineCursor {
 public:
  // At `offset`, which lies on line `line` starting at `lineStart`.
  explicit LineCursor(std::string_view text, std::size_t offset = 0, int line = 1, std::size_t lineStart = 0)
      : text_(text), pos_(offset), lineStart_(lineStart), line_(line) {}

  void moveTo(std::size_t offset) {
    for (; pos_ < offset; ++pos_) {
      const char c = text_[pos_];
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) {
        ++line_;
        lineStart_ = pos_ + 1;
      }
    }
  }
  int line() const { return line_; }
  std::size_t lineStart() const { return lineStart_; }

 private:
  std::string_view text_;
  std::size_t pos_;
  std::size_t lineStart_;
  int line_;
};

}  // namespace cog
