#pragma once
// A script read whole, as the checks see it: its layout, the facts of its
// code and the look-ups the checks share.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cog/DiagnosticSink.h"
#include "cog/Game.h"
#include "cog/Structure.h"
#include "cog/Tables.h"

namespace cog {

struct ScriptModel {
  std::string_view text;
  Layout layout;
  CodeFacts code;
  // By lower-case name: the first declaration of a known type, the first label.
  std::unordered_map<std::string, const SymbolDeclaration*> symbols;
  std::unordered_map<std::string, const LabelDefinition*> labels;
  std::unordered_set<std::string> jumpTargets;
  // For code.names[i]: the symbol it names (null for a variable the game
  // makes), and whether it is also a label's name.
  std::vector<const SymbolDeclaration*> nameSymbols;
  std::vector<char> nameIsLabel;
  // For layout.symbols[i], first declarations only: how the code uses it.
  std::vector<const NameUse*> symbolUses;
  bool indexedWrites = false;  // some name[index] is assigned: any symbol may change

  // By lower-case name.
  const SymbolDeclaration* symbolByKey(const std::string& key) const {
    const auto it = symbols.find(key);
    return it == symbols.end() ? nullptr : it->second;
  }
  // Whether the first symbol of that lower-case name is a message: a label
  // of that name is then its handler.
  bool declaresMessage(const std::string& key) const;
  // How the code uses a declaration's name (null when it never names it).
  const NameUse* useOf(const SymbolDeclaration& d) const {
    return symbolUses[std::size_t(&d - layout.symbols.data())];
  }
};

// The value kind a declaration's type gives its symbol; Any for an unknown type.
ValueKind kindOfType(std::string_view type);
// "Jedi Knight and Mysteries of the Sith": the games other than `game` that know a verb or message.
std::string otherGames(std::uint8_t games, Game game);

void checkDeclarations(const ScriptModel& s, Game game, DiagnosticSink& sink);
void checkLabels(const ScriptModel& s, Game game, DiagnosticSink& sink);
void checkNames(const ScriptModel& s, Game game, DiagnosticSink& sink);
void checkCalls(const ScriptModel& s, Game game, DiagnosticSink& sink);

}  // namespace cog
