#include "cog/TokenStream.h"

#include <string>

#include "cog/Lines.h"
#include "cog/Quoting.h"

namespace cog {

std::string TokenStream::describeNext() {
  const Token& t = peek();
  if (eof()) return "the end of the text";
  if (t.kind == TokenKind::String) return "a string";
  if (t.kind == TokenKind::Vector) return "a vector";
  return quote(text(t));
}

void TokenStream::fill() {
  Token t{};
  if (eofAt_ >= 0) {
    t = buffer_[(first_ + eofAt_) % kSize];
  } else {
    for (;;) {
      if (!lexer_.next(t)) {
        eofAt_ = count_;
        t = Token{TokenKind::LineEnd};
        t.offset = int(text_.size());
        t.line = lastLine_;
        t.column = int(text_.size()) - lastLineStart_ + 1;
        eofSpan_ = spanOf(t);
        break;
      }
      if (t.kind == TokenKind::LineEnd) {
        lastLine_ = t.line + 1;
        lastLineStart_ = t.offset + t.length;
        continue;
      }
      lastLine_ = t.line;
      lastLineStart_ = t.offset - (t.column - 1);
      if (t.kind == TokenKind::Comment) continue;
      // The common tokens have nothing to report.
      const bool common = t.kind == TokenKind::Name || t.kind == TokenKind::Integer ||
                          (t.kind == TokenKind::Operator && text_[t.offset] != '/');
      if (common || special(t)) break;
    }
  }
  buffer_[(first_ + count_) % kSize] = t;
  ++count_;
}


bool TokenStream::special(const Token& t) {
  if (t.kind == TokenKind::Operator && text_[t.offset] == '/' && t.offset + 1 < int(text_.size()) &&
      text_[t.offset + 1] == '*') {
    skipBlockComment(t);
    return false;
  }
  if (t.kind == TokenKind::Unknown) {
    sink_.add("ignored-character",
              "the game skips " + std::string(t.length == 1 ? "this byte" : "these bytes") +
                  ", which are not part of the language",
              spanOf(t));
    return false;
  }
  if (t.unterminated)
    sink_.add(t.kind == TokenKind::String ? "unterminated-string" : "unterminated-vector",
              t.kind == TokenKind::String ? "this string has no closing '\"' on its line"
                                          : "this vector has no closing ' on its line",
              spanOf(t));
  return true;
}

// The language has no /* */ comments; the game would read one as code.
// Reported once, and read on after its close so that one mistake makes one error.
void TokenStream::skipBlockComment(const Token& open) {
  std::size_t close = text_.find("*/", std::size_t(open.offset) + 2);
  close = close == std::string_view::npos ? text_.size() : close + 2;
  Span at = spanOf(open);
  at.length = 2;
  sink_.add("block-comment", "'/* */' comments are not part of the language: start each comment line with # or //", at);
  LineCursor lines(text_, std::size_t(open.offset), open.line, std::size_t(open.offset - (open.column - 1)));
  lines.moveTo(close);
  lexer_ = Lexer(text_, int(close), lines.line(), int(lines.lineStart()));
}

}  // namespace cog
