// Reads a script whole and runs the checks that need the whole script and
// the game's tables; the outline comes from the same reading.
#include <algorithm>
#include <string>

#include "cog/CodeParser.h"
#include "cog/DiagnosticSink.h"
#include "cog/LayoutReader.h"
#include "cog/Lexer.h"
#include "cog/Quoting.h"
#include "cog/Script.h"
#include "cog/ScriptModel.h"
#include "cog/Suppressions.h"
#include "cog/Tables.h"

namespace cog {

namespace {

// Larger texts are refused whole: offsets are ints.
constexpr std::size_t kLargestText = 512u * 1024 * 1024;

void readCode(ScriptModel& s, DiagnosticSink& sink) {
  if (s.layout.hasCode) s.code = parseCode(s.text, s.layout.codeOffset, s.layout.codeLine, sink);
  for (const SymbolDeclaration& d : s.layout.symbols)
    if (!d.name.empty() && isSymbolType(d.type)) s.symbols.emplace(lowered(d.name), &d);
  for (const LabelDefinition& l : s.code.labels) s.labels.emplace(lowered(l.name), &l);
  for (const Jump& j : s.code.jumps) s.jumpTargets.insert(lowered(j.label));
  // Each name the code uses, looked up once.
  s.nameSymbols.resize(s.code.names.size());
  s.nameIsLabel.resize(s.code.names.size());
  s.symbolUses.assign(s.layout.symbols.size(), nullptr);
  std::string key;
  for (std::size_t i = 0; i < s.code.names.size(); ++i) {
    const NameUse& n = s.code.names[i];
    key.assign(n.name);
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = char(c | 0x20);
    const SymbolDeclaration* d = s.symbolByKey(key);
    s.nameSymbols[i] = d;
    s.nameIsLabel[i] = s.labels.count(key) != 0;
    if (d) s.symbolUses[std::size_t(d - s.layout.symbols.data())] = &n;
    s.indexedWrites = s.indexedWrites || (n.indexed && n.assigned);
  }
}

std::vector<OutlineEntry> outlineFrom(const ScriptModel& s) {
  std::vector<OutlineEntry> out;
  out.reserve(s.layout.symbols.size() + s.code.labels.size());
  for (const SymbolDeclaration& d : s.layout.symbols)
    if (!d.name.empty())
      out.push_back({OutlineEntry::Kind::Symbol, d.name, d.type, d.nameAt.line, d.nameAt.offset});
  for (const LabelDefinition& l : s.code.labels)
    out.push_back({s.declaresMessage(lowered(l.name)) ? OutlineEntry::Kind::Handler : OutlineEntry::Kind::Label,
                   l.name, std::string(), l.at.line, l.at.offset});
  std::stable_sort(out.begin(), out.end(),
                   [](const OutlineEntry& a, const OutlineEntry& b) { return a.offset < b.offset; });
  return out;
}

}  // namespace

bool ScriptModel::declaresMessage(const std::string& key) const {
  const SymbolDeclaration* d = symbolByKey(key);
  return d && equalsNoCase(d->type, "message");
}

ValueKind kindOfType(std::string_view type) {
  static constexpr struct {
    std::string_view type;
    ValueKind kind;
  } kTypes[] = {
      {"ai", ValueKind::Ai},         {"cog", ValueKind::Cog},           {"flex", ValueKind::Flex},
      {"float", ValueKind::Flex},    {"int", ValueKind::Int},           {"keyframe", ValueKind::Keyframe},
      {"material", ValueKind::Material}, {"message", ValueKind::Message}, {"model", ValueKind::Model},
      {"sector", ValueKind::Sector}, {"sound", ValueKind::Sound},       {"surface", ValueKind::Surface},
      {"template", ValueKind::Template}, {"thing", ValueKind::Thing},   {"vector", ValueKind::Vector},
  };
  for (const auto& t : kTypes)
    if (equalsNoCase(t.type, type)) return t.kind;
  return ValueKind::Any;
}

std::string otherGames(std::uint8_t games, Game game) {
  std::string out;
  for (const Game g : allGames()) {
    if (g == game || (games & gameBit(g)) == 0) continue;
    out += out.empty() ? "" : " and ";
    out += gameName(g);
  }
  return out;
}

ScriptReport checkScript(std::string_view text, Game game, const CheckOptions& options) {
  ScriptReport report;
  DiagnosticSink sink;
  if (text.size() > kLargestText) {
    sink.add("too-large", "the text is too large to be a script", Span{});
    report.diagnostics = sink.take();
    return report;
  }
  ScriptModel s;
  s.text = text;
  s.layout = readLayout(text, sink);
  Suppressions suppressions;
  if (options.honourSuppressions) suppressions = Suppressions::read(text, s.layout, sink);
  sink.setSuppressions(&suppressions);
  readCode(s, sink);
  checkDeclarations(s, game, sink);
  checkLabels(s, game, sink);
  checkCalls(s, game, sink);
  checkNames(s, game, sink);
  report.outline = outlineFrom(s);
  std::copy_n(sink.omitted(), 3, report.omitted);
  report.diagnostics = sink.take();
  return report;
}

std::vector<OutlineEntry> outlineOf(std::string_view text) {
  if (text.size() > kLargestText) return {};
  DiagnosticSink sink;
  ScriptModel s;
  s.text = text;
  s.layout = readLayout(text, sink);
  readCode(s, sink);
  return outlineFrom(s);
}

}  // namespace cog
