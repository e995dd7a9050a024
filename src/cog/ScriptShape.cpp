#include "cog/ScriptShape.h"

#include <algorithm>

#include "cog/DiagnosticSink.h"
#include "cog/LayoutReader.h"
#include "cog/Lexer.h"
#include "cog/Lines.h"

namespace cog {

namespace {

// The first "end" word lexed from the line start `from` on, before `limit`; -1 when none.
int firstEnd(std::string_view text, int from, int limit) {
  Lexer lexer(text, from);
  Token token{};
  while (lexer.next(token) && token.offset < limit)
    if (token.kind == TokenKind::SectionWord && equalsNoCase(text.substr(std::size_t(token.offset), 3), "end") &&
        token.length == 3)
      return token.offset;
  return -1;
}

void setEnd(ScriptShape& shape, int endAt) {
  shape.endAt = endAt;
  shape.deadFrom = endAt < 0 ? -1 : endAt + 3;
}

// The declarations and the code's start, as the game's line reader finds them.
ScriptShape layoutShape(std::string_view text) {
  DiagnosticSink ignored;
  const Layout layout = readLayout(text, ignored);
  ScriptShape shape;
  if (layout.hasSymbols) {
    shape.declarationsFrom = nextLineStart(text, lineEndOf(text, layout.symbolsAt.offset));
    if (layout.hasSymbolsEnd)
      shape.declarationsTo = lineStartOf(text, layout.symbolsEndAt.offset);
    else if (layout.hasCode)
      shape.declarationsTo = lineStartOf(text, layout.codeAt.offset);
    else {
      shape.declarationsTo = int(text.size());
      shape.declarationsOpen = true;
    }
    shape.declarationsTo = std::max(shape.declarationsTo, shape.declarationsFrom);
  }
  if (layout.hasCode) shape.codeFrom = layout.codeOffset;
  return shape;
}

}  // namespace

ScriptShape shapeOf(std::string_view text) {
  ScriptShape shape = layoutShape(text);
  if (shape.codeFrom >= 0) setEnd(shape, firstEnd(text, shape.codeFrom, int(text.size())));
  return shape;
}

ScriptShape shapeAfterEdit(const ScriptShape& before, std::string_view text, int position, int inserted,
                           int deleted) {
  const int size = int(text.size());
  const int delta = inserted - deleted;
  if (position < 0 || inserted < 0 || deleted < 0 || position + inserted > size) return shapeOf(text);

  // Without a symbols section the game's reader searches the whole text for
  // one, so that any line may change where the code begins.
  if (before.codeFrom < 0 || before.declarationsFrom < 0 || position <= before.codeFrom) {
    // The lines the game reads one by one may have changed: read them again.
    ScriptShape shape = layoutShape(text);
    if (shape.codeFrom < 0) return shape;
    // When the code's bytes are the same as before, only moved, so is its "end".
    if (before.codeFrom >= 0 && position + deleted <= before.codeFrom && shape.codeFrom == before.codeFrom + delta) {
      setEnd(shape, before.endAt < 0 ? -1 : before.endAt + delta);
      return shape;
    }
    setEnd(shape, firstEnd(text, shape.codeFrom, size));
    return shape;
  }

  // Inside the code: the part before it stays as it was.
  if (before.endAt >= 0 && position > before.deadFrom) return before;
  ScriptShape shape = before;
  // Tokens never span a line, so the lines holding the edit are all that can
  // have gained or lost an "end"; the lines before them held none.
  const int from = std::max(lineStartOf(text, position), before.codeFrom);
  const int to = lineEndOf(text, position + inserted);
  const int found = firstEnd(text, from, to);
  if (found >= 0) {
    setEnd(shape, found);
  } else if (before.endAt < 0) {
    setEnd(shape, -1);
  } else {
    const bool moved = before.endAt >= position + deleted;
    const int shifted = before.endAt + delta;
    setEnd(shape, moved && shifted >= to ? shifted : firstEnd(text, to, size));
  }
  return shape;
}

}  // namespace cog
