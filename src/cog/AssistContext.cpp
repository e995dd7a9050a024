#include "cog/AssistContext.h"

#include <algorithm>
#include <vector>

#include "cog/Lexer.h"
#include "cog/Lines.h"

namespace cog {

namespace {

// How far back a call's '(' is looked for: a call written over many lines is rare.
constexpr int kCallLines = 10;
constexpr int kCallBytes = 4096;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view tokenText(std::string_view text, const Token& t) {
  return text.substr(std::size_t(t.offset), std::size_t(t.length));
}

enum class Region { Outside, Declarations, Code };

Region regionOf(const ScriptShape& shape, int caret, int lineStart) {
  if (shape.codeFrom >= 0 && caret >= shape.codeFrom)
    return shape.endAt >= 0 && caret > shape.endAt ? Region::Outside : Region::Code;
  if (shape.declarationsFrom >= 0 && lineStart >= shape.declarationsFrom &&
      (lineStart < shape.declarationsTo || shape.declarationsOpen))
    return Region::Declarations;
  // A fragment with neither section: read as code.
  if (shape.declarationsFrom < 0 && shape.codeFrom < 0) return Region::Code;
  return Region::Outside;
}

// In a statement: inside a comment, string or vector there is nothing to
// offer; after `call` or `goto`, a label.
WordPlace codePlace(std::string_view text, int lineStart, int caret, int start) {
  Lexer lexer(text, lineStart);
  Token t{};
  Token previous{};
  bool havePrevious = false;
  while (lexer.next(t) && t.kind != TokenKind::LineEnd && t.offset < caret) {
    const int end = t.offset + t.length;
    const bool quoted = t.kind == TokenKind::Comment || t.kind == TokenKind::String || t.kind == TokenKind::Vector;
    if (quoted && (caret < end || (caret == end && (t.kind == TokenKind::Comment || t.unterminated))))
      return WordPlace::None;
    if (end <= start) {
      previous = t;
      havePrevious = true;
    }
  }
  if (havePrevious && previous.kind == TokenKind::Keyword &&
      (equalsNoCase(tokenText(text, previous), "call") || equalsNoCase(tokenText(text, previous), "goto")))
    return WordPlace::JumpTarget;
  return WordPlace::Code;
}

// A declaration line, split as the game's line reader splits it.
WordAt declarationWord(std::string_view text, int lineStart, int caret) {
  WordAt none{WordPlace::None, caret, caret};
  const int size = int(text.size());
  const auto at = [&](int i) { return i < size ? text[std::size_t(i)] : '\n'; };
  if (at(lineStart) == ';' || at(lineStart) == '#') return none;
  int index = 0;
  int wordStart = caret;
  bool found = false;
  bool firstIsMessage = false;
  int i = lineStart;
  while (i < size && !isLineEnd(at(i)) && at(i) != '\0') {
    const char c = at(i);
    if (c == '#' || (c == '/' && at(i + 1) == '/')) break;
    if (c == ' ' || c == '\t' || c == ',') {
      ++i;
      continue;
    }
    if (i > caret) break;  // the caret stands between words
    int j = i;
    while (j < size && !isLineEnd(at(j)) && at(j) != '\0' && at(j) != ' ' && at(j) != '\t' && at(j) != ',' &&
           at(j) != '#' && !(at(j) == '/' && at(j + 1) == '/'))
      ++j;
    if (caret <= j) {
      wordStart = i;
      found = true;
      break;
    }
    if (index == 0) firstIsMessage = equalsNoCase(text.substr(std::size_t(i), std::size_t(j - i)), "message");
    ++index;
    i = j;
  }
  if (!found && i < caret) return none;  // a comment holds the caret
  for (int k = wordStart; k < caret; ++k)
    if (!isNameByte(at(k))) return none;  // after '=', or not a name
  if (wordStart < caret && isDigit(at(wordStart))) return none;
  int end = caret;
  while (end < size && isNameByte(at(end))) ++end;
  WordAt word{WordPlace::None, wordStart, end};
  if (index == 0)
    word.place = WordPlace::SymbolType;
  else if (index == 1)
    word.place = firstIsMessage ? WordPlace::MessageName : WordPlace::DeclaredName;
  else
    word.place = WordPlace::Extension;
  return word;
}

}  // namespace

bool isNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_';
}

WordAt wordAt(std::string_view text, const ScriptShape& shape, int caret) {
  caret = std::clamp(caret, 0, int(text.size()));
  const int lineStart = lineStartOf(text, caret);
  switch (regionOf(shape, caret, lineStart)) {
    case Region::Outside:
      return WordAt{WordPlace::None, caret, caret};
    case Region::Declarations:
      return declarationWord(text, lineStart, caret);
    case Region::Code:
      break;
  }
  int start = caret;
  while (start > lineStart && isNameByte(text[std::size_t(start - 1)])) --start;
  int end = caret;
  while (end < int(text.size()) && isNameByte(text[std::size_t(end)])) ++end;
  if (start < end && isDigit(text[std::size_t(start)])) return WordAt{WordPlace::None, caret, caret};
  const int from = std::max(lineStart, shape.codeFrom);
  return WordAt{codePlace(text, from, caret, start), start, end};
}

CallSite callAt(std::string_view text, const ScriptShape& shape, int caret) {
  caret = std::clamp(caret, 0, int(text.size()));
  const int lineStart = lineStartOf(text, caret);
  if (regionOf(shape, caret, lineStart) != Region::Code) return CallSite{};
  const int floor = std::max(0, shape.codeFrom);
  int from = std::max(lineStart, floor);
  for (int k = 0; k < kCallLines && from > floor; ++k) {
    const int earlier = lineStartOf(text, from - 1);
    if (caret - earlier > kCallBytes) break;
    from = std::max(earlier, floor);
  }

  struct Open {
    char kind;  // 'c' a call, '(' a grouping, '[' an index
    CallSite site;
  };
  std::vector<Open> open;
  Lexer lexer(text, from);
  Token t{};
  Token previous{};
  bool havePrevious = false;
  while (lexer.next(t) && t.offset < caret) {
    const int end = t.offset + t.length;
    if (t.kind == TokenKind::LineEnd) continue;
    if (t.kind == TokenKind::Comment) {
      if (caret <= end) return CallSite{};
      continue;
    }
    if (end > caret) break;  // a word or string being typed: inside whatever holds it
    if ((t.kind == TokenKind::String || t.kind == TokenKind::Vector) && t.unterminated && caret == end) break;
    if (t.kind == TokenKind::Operator) {
      const char c = text[std::size_t(t.offset)];
      if (t.length == 1 && c == '(') {
        const bool call = havePrevious && previous.kind == TokenKind::Name &&
                          previous.offset + previous.length <= t.offset;
        Open entry{call ? 'c' : '(', CallSite{}};
        if (call) entry.site = CallSite{true, previous.offset, previous.length, t.offset, 0};
        open.push_back(entry);
      } else if (t.length == 1 && c == '[') {
        open.push_back(Open{'[', CallSite{}});
      } else if (t.length == 1 && (c == ')' || c == ']')) {
        if (!open.empty() && (open.back().kind == '[') == (c == ']')) open.pop_back();
      } else if (t.length == 1 && c == ',') {
        if (!open.empty() && open.back().kind == 'c') ++open.back().site.argument;
      } else if (t.length == 1 && (c == ';' || c == '{' || c == '}')) {
        open.clear();  // a statement ended: no call is still open
      }
    }
    previous = t;
    havePrevious = true;
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (it->kind == 'c') return it->site;
  return CallSite{};
}

}  // namespace cog
