#include "cog/ScriptIndex.h"

#include <unordered_set>

#include "cog/DiagnosticSink.h"
#include "cog/LayoutReader.h"
#include "cog/Lexer.h"
#include "cog/Lines.h"
#include "cog/Quoting.h"
#include "cog/Tables.h"

namespace cog {

namespace {

template <typename T>
const T* firstNamed(const std::vector<T>& rows, std::string_view name) {
  for (const T& row : rows)
    if (equalsNoCase(row.name, name)) return &row;
  return nullptr;
}

}  // namespace

const IndexedSymbol* ScriptIndex::symbol(std::string_view name) const { return firstNamed(symbols, name); }
const IndexedLabel* ScriptIndex::label(std::string_view name) const { return firstNamed(labels, name); }

ScriptIndex indexScript(std::string_view text) {
  ScriptIndex index;
  DiagnosticSink ignored;
  const Layout layout = readLayout(text, ignored);
  index.symbols.reserve(layout.symbols.size());
  for (const SymbolDeclaration& d : layout.symbols) {
    if (d.name.empty() || !isSymbolType(d.type)) continue;
    IndexedSymbol s{d.name, d.type, d.nameAt.offset, d.line, d.typeAt.offset - (d.typeAt.column - 1), 0};
    s.lineEnd = lineEndOf(text, s.lineStart);
    index.symbols.push_back(std::move(s));
  }
  if (!layout.hasCode) return index;
  std::unordered_set<std::string> messages;
  for (const IndexedSymbol& s : index.symbols)
    if (equalsNoCase(s.type, "message")) messages.insert(lowered(s.name));
  // A label is a name and a ':', the only place the grammar has a ':', so
  // the tokens alone find them, up to the code's first "end": quicker than
  // the parser, and as sure in code that does not parse.
  Lexer lexer(text, layout.codeOffset, layout.codeLine);
  Token token{};
  Token name{};
  bool afterName = false;
  while (lexer.next(token)) {
    if (token.kind == TokenKind::LineEnd || token.kind == TokenKind::Comment || token.kind == TokenKind::Unknown)
      continue;
    const std::string_view word = text.substr(std::size_t(token.offset), std::size_t(token.length));
    if (token.kind == TokenKind::SectionWord && equalsNoCase(word, "end")) break;
    if (afterName && token.kind == TokenKind::Operator && word == ":") {
      std::string label(text.substr(std::size_t(name.offset), std::size_t(name.length)));
      const bool handler = messages.count(lowered(label)) > 0;
      index.labels.push_back({std::move(label), name.offset, name.line, handler});
    }
    afterName = token.kind == TokenKind::Name;
    name = token;
  }
  return index;
}

}  // namespace cog
