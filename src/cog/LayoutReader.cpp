#include "cog/LayoutReader.h"

#include <string>
#include <vector>

#include "cog/Lexer.h"
#include "cog/Lines.h"

namespace cog {

namespace {

struct Word {
  std::string_view key;    // before '=' (the whole word when there is none)
  std::string_view value;  // after '=' (the whole word when there is none)
  bool hasValue = false;
  Span at;
};

struct Line {
  int start = 0;
  int end = 0;  // before the line end
  int number = 1;
};

// The game's reader: lines that begin with ';' or '#' are comments, '#'
// anywhere ends the line, words are split on blanks, tabs and commas, and a
// line of no words is skipped. Inside the symbols section "//" also ends a
// line here: the game takes it for an unknown type or an extra word there,
// which it skips either way.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  // The next line that holds words; false at the end of the text.
  bool next(Line& line, std::vector<Word>& words, bool slashComments) {
    while (pos_ < int(text_.size())) {
      line.start = pos_;
      line.number = number_;
      line.end = lineEndOf(text_, pos_);
      if (line.end < int(text_.size())) ++number_;
      pos_ = nextLineStart(text_, line.end);
      if (line.end == line.start || text_[line.start] == ';' || text_[line.start] == '#') continue;
      split(line, words, slashComments);
      if (!words.empty()) return true;
    }
    return false;
  }

  int position() const { return pos_; }
  int lineNumber() const { return number_; }
  Span endSpan() const {
    const int lineStart = lineStartOf(text_, int(text_.size()));
    return Span{int(text_.size()), 0, number_, int(text_.size()) - lineStart + 1};
  }

 private:
  void split(Line line, std::vector<Word>& words, bool slashComments) {
    words.clear();
    // The game's reader works on C strings: a NUL ends the line for it.
    for (int k = line.start; k < line.end; ++k)
      if (text_[k] == '\0') line.end = k;
    int i = line.start;
    while (i < line.end) {
      const char c = text_[i];
      if (c == '#' || (slashComments && c == '/' && i + 1 < line.end && text_[i + 1] == '/')) break;
      if (c == ' ' || c == '\t' || c == ',') {
        ++i;
        continue;
      }
      int j = i;
      while (j < line.end && text_[j] != ' ' && text_[j] != '\t' && text_[j] != ',' && text_[j] != '#' &&
             !(slashComments && text_[j] == '/' && j + 1 < line.end && text_[j + 1] == '/'))
        ++j;
      Word w;
      const std::string_view word = text_.substr(i, j - i);
      const std::size_t eq = word.find('=');
      w.key = eq == std::string_view::npos ? word : word.substr(0, eq);
      w.value = eq == std::string_view::npos ? word : word.substr(eq + 1);
      w.hasValue = eq != std::string_view::npos;
      w.at = Span{i, j - i, line.number, i - line.start + 1};
      words.push_back(w);
      i = j;
    }
  }

  std::string_view text_;
  int pos_ = 0;
  int number_ = 1;
};

SymbolDeclaration declarationOf(const std::vector<Word>& words, const Line& line) {
  SymbolDeclaration d;
  d.type = std::string(words[0].value);
  d.typeAt = words[0].at;
  d.line = line.number;
  d.nameAt = words[0].at;
  if (words.size() > 1) {
    d.name = std::string(words[1].key);
    d.value = words[1].hasValue ? std::string(words[1].value) : std::string();
    d.hasValue = words[1].hasValue;
    d.nameAt = words[1].at;
    d.nameAt.length = int(words[1].key.size());
  }
  for (std::size_t i = 2; i < words.size(); ++i) {
    SymbolExtension e;
    e.key = std::string(words[i].key);
    e.value = words[i].hasValue ? std::string(words[i].value) : std::string();
    e.hasValue = words[i].hasValue;
    e.at = words[i].at;
    d.extensions.push_back(std::move(e));
  }
  return d;
}

// The phases of the reading, in the game's order: the first line (an
// optional flags line), the "symbols" line, the declarations up to "end",
// and the "code" line after them. Each phase reports what keeps the game
// from going on and says whether the next one runs.
class LayoutPass {
 public:
  LayoutPass(std::string_view text, DiagnosticSink& sink) : reader_(text), sink_(sink) {}

  Layout run() {
    if (!firstLine()) return std::move(layout_);
    const Where where = symbolsLine();
    if (where == Where::Symbols && declarations() && codeAfterSymbols()) startCode();
    return std::move(layout_);
  }

 private:
  enum class Where { Symbols, Code, Nowhere };

  bool firstIs(std::string_view word) const { return !words_.empty() && equalsNoCase(words_[0].value, word); }
  // Looks ahead for a line that begins with `word`; the reader is left after it when found.
  bool seek(std::string_view word) {
    while (reader_.next(line_, words_, false))
      if (firstIs(word)) return true;
    return false;
  }
  void startCode() {
    layout_.hasCode = true;
    layout_.codeAt = words_[0].at;
    layout_.codeOffset = reader_.position();
    layout_.codeLine = reader_.lineNumber();
  }

  // The first line that holds words, and the flags line when it is one.
  bool firstLine() {
    if (!reader_.next(line_, words_, false)) {
      sink_.add("missing-symbols", "the script is empty: it needs a 'symbols' section and a 'code' section", Span{});
      return false;
    }
    if (!equalsNoCase(words_[0].key, "flags")) return true;
    layout_.hasFlags = true;
    layout_.flags = std::string(words_[0].value);
    layout_.flagsAt = words_[0].at;
    if (reader_.next(line_, words_, false)) return true;
    sink_.add("missing-symbols", "no 'symbols' section after the flags line", reader_.endSpan());
    return false;
  }

  // The "symbols" line where the game looks for it; when it is not there, the
  // reading goes on where the game would find something: a later "symbols"
  // line, or straight to "code".
  Where symbolsLine() {
    if (firstIs("symbols")) {
      layout_.hasSymbols = true;
      layout_.symbolsAt = words_[0].at;
      return Where::Symbols;
    }
    const Span at = words_[0].at;
    const std::string found(words_[0].key.substr(0, 40));
    const bool slashes = words_[0].key.substr(0, 2) == "//";
    const LineReader rest = reader_;
    if (firstIs("code")) {
      sink_.add("missing-symbols", "no 'symbols' section before 'code'", at);
      startCode();
      return Where::Code;
    }
    if (seek("symbols")) {
      sink_.add("missing-symbols",
                slashes ? "the game reads '//' here as text, not as a comment: a script must begin with 'symbols' "
                          "(after an optional flags= line); start the remark with '#'"
                        : "a script must begin with 'symbols' (after an optional flags= line), not '" + found + "'",
                at);
      layout_.hasSymbols = true;
      layout_.symbolsAt = words_[0].at;
      return Where::Symbols;
    }
    reader_ = rest;
    sink_.add("missing-symbols", "no 'symbols' section: a script begins with 'symbols' (after an optional flags= line)",
              at);
    if (seek("code")) {
      startCode();
      return Where::Code;
    }
    sink_.add("missing-code", "no 'code' section", reader_.endSpan());
    return Where::Nowhere;
  }

  // The declarations, up to the section's "end"; false when the code's place is settled without one.
  bool declarations() {
    const Span symbolsAt = layout_.symbolsAt;
    while (reader_.next(line_, words_, true)) {
      if (firstIs("end")) {
        layout_.hasSymbolsEnd = true;
        layout_.symbolsEndAt = words_[0].at;
        return true;
      }
      if (firstIs("code")) {
        sink_.add("missing-symbols-end", "the symbols section has no 'end' before 'code'", words_[0].at);
        startCode();
        return false;
      }
      layout_.symbols.push_back(declarationOf(words_, line_));
    }
    sink_.add("missing-symbols-end", "the symbols section has no 'end'", symbolsAt);
    sink_.add("missing-code", "no 'code' section", reader_.endSpan());
    return false;
  }

  // The "code" line after the symbols' "end": only comments may stand between.
  bool codeAfterSymbols() {
    if (!reader_.next(line_, words_, false)) {
      sink_.add("missing-code", "no 'code' section after the symbols", reader_.endSpan());
      return false;
    }
    if (firstIs("code")) return true;
    const Span at = words_[0].at;
    const bool slashes = words_[0].key.substr(0, 2) == "//";
    sink_.add("text-between-sections",
              slashes ? "the game reads '//' here as text, not as a comment: only blank lines and lines starting "
                        "with '#' or ';' may stand between the symbols' 'end' and 'code'"
                      : "only blank lines and comments may stand between the symbols' 'end' and 'code': the game "
                        "refuses the script",
              at);
    if (seek("code")) return true;
    sink_.add("missing-code", "no 'code' section", reader_.endSpan());
    return false;
  }

  LineReader reader_;
  DiagnosticSink& sink_;
  Layout layout_;
  Line line_;
  std::vector<Word> words_;
};

}  // namespace

Layout readLayout(std::string_view text, DiagnosticSink& sink) { return LayoutPass(text, sink).run(); }

}  // namespace cog
