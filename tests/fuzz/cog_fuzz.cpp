// libFuzzer target over the COG library: the whole check for every game
// (the call checks against the verbs' signatures, the suppression comments),
// the outline, and the lexer started at a line start the input chooses, with
// the library's promises checked:
// - every finding lies in the text and names a check of the registry, with
//   that check's severity;
// - a suppression comment hides only findings of the checks it names on the
//   line it names (or in the whole script), and adds none but its own
//   bad-suppression warnings;
// - the lexer's tokens come in order, none across a line end.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cog/Checks.h"
#include "cog/LayoutReader.h"
#include "cog/Lexer.h"
#include "cog/Script.h"
#include "cog/Suppressions.h"
#include "AssistFuzz.h"

namespace {

using assistfuzz::require;

void lexFrom(std::string_view text, std::size_t wanted) {
  // The wanted-th line start (counting CR LF, lone CR and lone LF as line ends).
  std::size_t start = 0;
  int line = 1;
  for (std::size_t i = 0; i < text.size() && wanted > 0; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      start = i + 1;
      ++line;
      --wanted;
    }
  }
  cog::Lexer lexer(text, int(start), line);
  cog::Token t{};
  int previousEnd = int(start);
  int lineStart = int(start);
  int currentLine = line;
  while (lexer.next(t)) {
    require(t.offset >= previousEnd && t.length > 0 && t.offset + t.length <= int(text.size()));
    require(t.line == currentLine && t.column == t.offset - lineStart + 1);
    const std::string_view s = text.substr(t.offset, t.length);
    if (t.kind == cog::TokenKind::LineEnd) {
      require(s == "\n" || s == "\r" || s == "\r\n");
      ++currentLine;
      lineStart = t.offset + t.length;
    } else {
      require(s.find('\n') == std::string_view::npos && s.find('\r') == std::string_view::npos);
    }
    previousEnd = t.offset + t.length;
  }
}

bool same(const cog::Diagnostic& a, const cog::Diagnostic& b) {
  return a.line == b.line && a.column == b.column && a.offset == b.offset && a.length == b.length &&
         a.severity == b.severity && a.check == b.check && a.text == b.text;
}

bool contains(const std::vector<cog::Diagnostic>& list, const cog::Diagnostic& d) {
  for (const cog::Diagnostic& e : list)
    if (same(e, d)) return true;
  return false;
}

void checkFindings(const cog::ScriptReport& report, std::size_t size) {
  for (const cog::Diagnostic& d : report.diagnostics) {
    require(d.offset >= 0 && d.length >= 0 && std::size_t(d.offset) + std::size_t(d.length) <= size);
    require(d.line >= 1 && d.column >= 1 && !d.check.empty() && !d.text.empty());
    const cog::CheckInfo* check = cog::findCheck(d.check);
    require(check != nullptr && check->severity == d.severity);
  }
}

// With the comments honoured, a finding is gone only where a suppression
// names its check on its line (or the whole script); and nothing new comes
// but bad-suppression warnings (unless a check went over its listing limit,
// which the hidden findings make room under).
void checkSuppressions(std::string_view text, cog::Game game, const cog::ScriptReport& honoured) {
  cog::CheckOptions off;
  off.honourSuppressions = false;
  const cog::ScriptReport all = cog::checkScript(text, game, off);
  cog::DiagnosticSink scratch;
  const cog::Layout layout = cog::readLayout(text, scratch);
  const cog::Suppressions suppressions = cog::Suppressions::read(text, layout, scratch);
  for (const cog::Diagnostic& d : all.diagnostics) {
    if (contains(honoured.diagnostics, d)) continue;
    require(d.check != "bad-suppression" && d.check != "too-large");
    bool named = false;
    for (const cog::Suppression& s : suppressions.list())
      named = named || (s.check == d.check && (s.line == 0 || s.line == d.line));
    require(named);
  }
  const bool overLimit = all.omitted[0] + all.omitted[1] + all.omitted[2] > 0;
  for (const cog::Diagnostic& d : honoured.diagnostics)
    require(d.check == "bad-suppression" || overLimit || contains(all.diagnostics, d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const cog::Game game : cog::allGames()) {
    const cog::ScriptReport report = cog::checkScript(text, game);
    checkFindings(report, size);
    if (text.find("cogcheck:") != std::string_view::npos) checkSuppressions(text, game, report);
  }
  (void)cog::outlineOf(text);
  lexFrom(text, size ? data[0] : 0);
  assistfuzz::exercise(text);
  return 0;
}
