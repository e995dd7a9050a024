#include "cog/Completion.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "cog/Quoting.h"
#include "cog/Tables.h"
#include "cog/TablesOrder.h"

namespace cog {

namespace {

// Longer typed words find nothing: no name in a script is typed that long,
// and the matching stays quick whatever the text holds.
constexpr std::size_t kLongestTyped = 128;

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a part of the name begins at `i`: its start, a capital after a
// small letter or a digit, a letter or digit after '_', the first digit of a run.
bool partStartsAt(std::string_view name, std::size_t i) {
  const char c = name[i];
  if (c == '_') return false;
  const char p = i > 0 ? name[i - 1] : '_';
  return p == '_' || (isUpper(c) && (isLower(p) || isDigit(p))) || (isDigit(c) && !isDigit(p));
}

// Whether `typed` is made of beginnings of the name's parts, in order, the
// first part's among them; later parts may be passed over: gtp, getthp and
// gp all find GetThingPos. `typed` is at most kLongestTyped long.
bool byInitials(std::string_view name, std::string_view typed) {
  if (name.empty() || typed.empty() || !partStartsAt(name, 0)) return false;
  // reach[k]: typed[0..k) is matched by beginnings of the parts so far.
  const std::size_t n = typed.size();
  std::array<char, kLongestTyped + 1> reach{};
  std::array<char, kLongestTyped + 1> next{};
  reach[0] = 1;
  bool first = true;
  for (std::size_t start = 0; start < name.size();) {
    std::size_t end = start + 1;
    while (end < name.size() && !partStartsAt(name, end)) ++end;
    // A later part may be passed over; the first may not.
    for (std::size_t k = 0; k <= n; ++k) next[k] = first ? 0 : reach[k];
    for (std::size_t k = 0; k < n; ++k) {
      if (!reach[k]) continue;
      for (std::size_t m = 0; k + m < n && start + m < end; ++m) {
        if (tables::foldCase(name[start + m]) != tables::foldCase(typed[k + m])) break;
        next[k + m + 1] = 1;
      }
    }
    if (next[n]) return true;
    bool any = false;
    for (std::size_t k = 0; k <= n; ++k) {
      reach[k] = next[k];
      any = any || next[k];
    }
    if (!any) return false;
    first = false;
    start = end;
  }
  return false;
}

bool startsWith(std::string_view name, std::string_view typed) {
  if (typed.size() > name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i)
    if (tables::foldCase(name[i]) != tables::foldCase(typed[i])) return false;
  return true;
}

bool contains(std::string_view name, std::string_view typed) {
  if (typed.empty()) return true;
  const char head = tables::foldCase(typed[0]);
  for (std::size_t i = 0; i + typed.size() <= name.size(); ++i)
    if (tables::foldCase(name[i]) == head && startsWith(name.substr(i), typed)) return true;
  return false;
}

}  // namespace

std::vector<Entry> entriesFor(WordPlace place, const ScriptIndex& index, Game game) {
  // Two lists, each sorted by name: the script's names (a symbol before a
  // label of the same name) and the game's words, whose tables are sorted
  // already, so that one merge orders them all.
  std::vector<Entry> script;
  std::vector<Entry> words;
  const auto before = [](const Entry& a, const Entry& b) { return tables::compareNames(a.name, b.name) < 0; };
  const auto add = [](std::vector<Entry>& to, std::string_view name, EntryKind kind, std::string detail = std::string()) {
    if (!name.empty()) to.push_back(Entry{std::string(name), kind, std::move(detail)});
  };
  // Appends one more sorted run of words and keeps the whole sorted.
  const auto run = [&](auto&& fill) {
    const std::ptrdiff_t from = std::ptrdiff_t(words.size());
    fill();
    std::inplace_merge(words.begin(), words.begin() + from, words.end(), before);
  };
  const auto labels = [&] {
    for (const IndexedLabel& l : index.labels) add(script, l.name, l.handler ? EntryKind::Handler : EntryKind::Label);
  };
  switch (place) {
    case WordPlace::None:
    case WordPlace::DeclaredName:
      break;
    case WordPlace::Code:
      for (const IndexedSymbol& s : index.symbols) add(script, s.name, EntryKind::Symbol, lowered(s.type));
      labels();
      words.reserve(allVerbs().size() + allKeywords().size() + 1);
      run([&] {
        for (const VerbInfo& v : allVerbs())
          if (v.in(game)) add(words, v.name, EntryKind::Verb);
      });
      run([&] {
        for (std::string_view k : allKeywords())
          if (k != "break" && k != "continue") add(words, k, EntryKind::Keyword);  // lexed, but no statement takes them
      });
      run([&] { add(words, "end", EntryKind::SectionWord, "code"); });
      break;
    case WordPlace::JumpTarget:
      labels();
      break;
    case WordPlace::SymbolType:
      run([&] {
        for (std::string_view t : allSymbolTypes()) add(words, t, EntryKind::SymbolType);
      });
      run([&] { add(words, "end", EntryKind::SectionWord, "symbols"); });
      break;
    case WordPlace::MessageName:
      run([&] {
        for (const MessageInfo& m : allMessages())
          if (m.in(game)) add(words, m.name, EntryKind::Message);
      });
      break;
    case WordPlace::Extension:
      run([&] {
        for (std::string_view e : allSymbolExtensions()) add(words, e, EntryKind::Extension);
      });
      break;
  }
  std::stable_sort(script.begin(), script.end(), before);
  std::vector<Entry> entries;
  entries.reserve(script.size() + words.size());
  // Of two entries of one name, the script's comes first and stays.
  std::merge(std::make_move_iterator(script.begin()), std::make_move_iterator(script.end()),
             std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()), std::back_inserter(entries),
             before);
  const auto same = [](const Entry& a, const Entry& b) { return tables::compareNames(a.name, b.name) == 0; };
  entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
  return entries;
}

int matchRank(std::string_view name, std::string_view typed) {
  if (typed.size() > kLongestTyped || typed.size() > name.size()) return -1;
  if (startsWith(name, typed)) return 0;
  if (byInitials(name, typed)) return 1;
  if (contains(name, typed)) return 2;
  return -1;
}

std::vector<int> narrowEntries(const std::vector<Entry>& entries, std::string_view typed) {
  std::vector<std::pair<int, int>> found;  // rank, entry
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int rank = matchRank(entries[i].name, typed);
    if (rank >= 0) found.emplace_back(rank, int(i));
  }
  // The entries are sorted by name already: a stable sort by rank keeps that within a rank.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> order;
  order.reserve(found.size());
  for (const auto& f : found) order.push_back(f.second);
  return order;
}

}  // namespace cog
