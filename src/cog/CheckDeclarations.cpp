// The checks of declarations, labels and names: symbols the game skips or
// never uses, messages without handlers, labels missing, doubled or run
// into, names the game makes variables of.
#include <string>

#include "cog/Lexer.h"
#include "cog/Quoting.h"
#include "cog/ScriptModel.h"

namespace cog {

namespace {

bool hasExtension(const SymbolDeclaration& d, std::string_view key) {
  for (const SymbolExtension& e : d.extensions)
    if (equalsNoCase(e.key, key)) return true;
  return false;
}

void checkMessageSymbol(const ScriptModel& s, const SymbolDeclaration& d, const std::string& key, Game game,
                        DiagnosticSink& sink) {
  // The game looks the message up by the text after '=' when there is one.
  const std::string_view message = d.hasValue ? std::string_view(d.value) : std::string_view(d.name);
  if (isMessage(message, game)) {
    if (!s.labels.count(key))
      sink.add("unhandled-message",
               "message " + quote(d.name) + " is declared but no label of that name handles it", d.nameAt);
    return;
  }
  std::uint8_t games = 0;
  for (const Game g : allGames())
    if (isMessage(message, g)) games |= gameBit(g);
  const std::string others = otherGames(games, game);
  sink.add("unknown-message",
           quote(message) + (others.empty() ? std::string(" is not a message the game sends")
                                            : " is not a message of " + std::string(gameName(game)) + " (only of " +
                                                  others + ")") +
               ": the game ignores this declaration",
           d.nameAt);
}

// A declaration whose value names a file or template has the game load it,
// which other scripts may rely on: it does something even if unused.
bool loadsSomething(const SymbolDeclaration& d) {
  if (!d.hasValue) return false;
  for (const char* plain : {"int", "flex", "float", "vector", "thing", "sector", "surface", "message"})
    if (equalsNoCase(d.type, plain)) return false;
  return true;
}

// A local symbol the code never names does nothing. A symbol after one the
// code indexes (name[i] reads the symbols declared after name) may be reached
// that way, and is left alone.
class UnusedLocals {
 public:
  // `first` is the first declaration of d's name: the one the code's uses reach.
  void symbol(const ScriptModel& s, const SymbolDeclaration& d, const SymbolDeclaration& first, const std::string& key,
              DiagnosticSink& sink) {
    const NameUse* use = s.useOf(first);
    const bool used = use || s.labels.count(key) || s.jumpTargets.count(key);
    if (!used && !reachableByIndex_ && hasExtension(d, "local") && !equalsNoCase(d.type, "message") &&
        !loadsSomething(d))
      sink.add("unused-local", quote(d.name) + " is declared local but the code never uses it", d.nameAt);
    reachableByIndex_ = reachableByIndex_ || (use && use->indexed);
  }

 private:
  bool reachableByIndex_ = false;
};

}  // namespace

void checkDeclarations(const ScriptModel& s, Game game, DiagnosticSink& sink) {
  UnusedLocals unused;
  for (const SymbolDeclaration& d : s.layout.symbols) {
    if (!isSymbolType(d.type)) {
      sink.add("unknown-symbol-type", "unknown symbol type " + quote(d.type) + ": the game skips this line", d.typeAt);
      continue;
    }
    if (d.name.empty()) {
      sink.add("symbol-without-name", "this " + quote(d.type) + " declaration names no symbol", d.typeAt);
      continue;
    }
    const std::string key = lowered(d.name);
    // The model keeps the first declaration of each name of a known type: this one or an earlier.
    const SymbolDeclaration& first = *s.symbols.at(key);
    if (&first != &d)
      sink.add("duplicate-symbol",
               quote(d.name) + " is already declared on line " + std::to_string(first.line), d.nameAt);
    if (equalsNoCase(d.type, "message")) checkMessageSymbol(s, d, key, game, sink);
    unused.symbol(s, d, first, key, sink);
  }
}

void checkLabels(const ScriptModel& s, Game game, DiagnosticSink& sink) {
  for (const LabelDefinition& l : s.code.labels) {
    const std::string key = lowered(l.name);
    const LabelDefinition& first = *s.labels.at(key);  // the model keeps each name's first label
    if (&first != &l) {
      sink.add("duplicate-label",
               "label " + quote(l.name) + " is already defined on line " + std::to_string(first.at.line) +
                   ": the game jumps to only one of them",
               l.at);
      continue;
    }
    if (isMessage(l.name, game) && !s.declaresMessage(key) && !s.jumpTargets.count(key))
      sink.add("undeclared-handler",
               quote(l.name) + " is named after a message that the symbols do not declare: the game never sends it "
                               "here (add 'message " + l.name + "')",
               l.at);
  }
  for (const Jump& j : s.code.jumps)
    if (!s.labels.count(lowered(j.label)))
      sink.add("missing-label",
               std::string(j.isCall ? "call" : "goto") + " to " + quote(j.label) + ", a label the code does not define",
               j.at);
  for (const FallThrough& f : s.code.fallThroughs) {
    const LabelDefinition& from = s.code.labels[std::size_t(f.from)];
    const LabelDefinition& into = s.code.labels[std::size_t(f.into)];
    sink.add("fall-through",
             "the code of " + quote(from.name) + " (line " + std::to_string(from.at.line) + ") runs on into " +
                 quote(into.name) + " here: end it with 'return;' unless it is meant to",
             into.at);
  }
}

void checkNames(const ScriptModel& s, Game game, DiagnosticSink& sink) {
  for (std::size_t i = 0; i < s.code.names.size(); ++i) {
    const NameUse& n = s.code.names[i];
    if (s.nameSymbols[i] || s.nameIsLabel[i] || isMessage(n.name, game) || findVerb(n.name, game)) continue;
    sink.add("undeclared-name", quote(n.name) + " is not declared: the game makes it a new variable", n.at);
  }
}

}  // namespace cog
