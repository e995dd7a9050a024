#include "cog/Suppressions.h"

#include "cog/Checks.h"
#include "cog/Lexer.h"
#include "cog/Lines.h"
#include "cog/Quoting.h"

namespace cog {

namespace {

constexpr std::string_view kMark = "cogcheck:";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// One "cogcheck:" comment being read.
struct Comment {
  std::size_t start;   // of '#' or '//'
  std::size_t end;     // of its line
  bool slashes;
  bool codeBefore;     // code stands before it on its line
};

class Reader {
 public:
  Reader(std::string_view text, const Layout& layout, DiagnosticSink& sink, std::vector<Suppression>& out)
      : text_(text), codeStart_(layout.hasCode ? std::size_t(layout.codeOffset) : text.size()),
        sink_(sink), out_(out), cursor_(text) {}

  // One look at each line holding the mark: a line has one comment at most.
  void run() {
    std::size_t p = text_.find(kMark);
    while (p != std::string_view::npos) {
      cursor_.moveTo(p);
      const std::size_t lineEnd = lineEndOf(text_, p);
      Comment c{};
      c.end = lineEnd;
      std::size_t mark = 0;
      if (commentOf(c) && markAfter(c, mark)) directive(mark, c);
      p = text_.find(kMark, lineEnd);
    }
  }

 private:
  Span spanAt(std::size_t offset, std::size_t length) const {
    return Span{int(offset), int(length), cursor_.line(), int(offset - cursor_.lineStart()) + 1};
  }

  // The comment of the cursor's line, if it has one the game reads as a comment.
  bool commentOf(Comment& c) const {
    const std::size_t lineStart = cursor_.lineStart();
    if (lineStart < codeStart_) {
      // Read line by line there: '#' anywhere starts a comment, whatever quotes come before.
      const std::size_t hash = text_.substr(0, c.end).find('#', lineStart);
      if (hash == std::string_view::npos) {
        slashesOutsideCode(lineStart, c.end);
        return false;
      }
      c.start = hash;
      c.slashes = false;
      c.codeBefore = false;
      for (std::size_t i = lineStart; i < hash; ++i) c.codeBefore = c.codeBefore || !isBlank(text_[i]);
      return true;
    }
    Lexer lexer(text_, int(lineStart), cursor_.line());
    Token t{};
    c.codeBefore = false;
    while (lexer.next(t) && t.kind != TokenKind::LineEnd) {
      if (t.kind == TokenKind::Comment) {
        c.start = std::size_t(t.offset);
        c.slashes = text_[c.start] == '/';
        return true;
      }
      c.codeBefore = true;
    }
    return false;  // the marks are in strings, or in code
  }

  // Whether the comment's text begins with the mark, and where.
  bool markAfter(const Comment& c, std::size_t& mark) const {
    std::size_t q = c.start + (c.slashes ? 2 : 1);
    while (q < c.end && isBlank(text_[q])) ++q;
    mark = q;
    return text_.substr(q, kMark.size()) == kMark;
  }

  // Before the code section the game does not read '//' as a comment: a
  // "// cogcheck:" there hides nothing, which is said.
  void slashesOutsideCode(std::size_t lineStart, std::size_t lineEnd) const {
    const std::size_t slashes = text_.substr(0, lineEnd).find("//", lineStart);
    if (slashes == std::string_view::npos) return;
    Comment c{};
    c.start = slashes;
    c.end = lineEnd;
    c.slashes = true;
    std::size_t mark = 0;
    if (markAfter(c, mark))
      sink_.add("bad-suppression",
                "the game does not read '//' as a comment outside the code section: this comment hides nothing; "
                "start it with '#'",
                spanAt(slashes, 2));
  }

  void directive(std::size_t p, const Comment& c) {
    std::size_t q = p + kMark.size();
    while (q < c.end && isBlank(text_[q])) ++q;
    const std::size_t wordStart = q;
    while (q < c.end && (isNameChar(text_[q]))) ++q;
    const std::string_view word = text_.substr(wordStart, q - wordStart);
    while (q < c.end && isBlank(text_[q])) ++q;
    const bool known = word == "disable" || word == "disable-file";
    if (!known || q >= c.end || text_[q] != '=') {
      sink_.add("bad-suppression",
                "a cogcheck comment reads 'cogcheck: disable=NAME[,NAME...]' or "
                "'cogcheck: disable-file=NAME[,NAME...]': this one hides nothing",
                spanAt(p, kMark.size()));
      return;
    }
    const int line = word == "disable-file" ? 0 : c.codeBefore ? cursor_.line() : nextCodeLine(c.end);
    ++q;
    for (;;) {
      while (q < c.end && isBlank(text_[q])) ++q;
      const std::size_t nameStart = q;
      while (q < c.end && isNameChar(text_[q])) ++q;
      name(text_.substr(nameStart, q - nameStart), nameStart, line);
      while (q < c.end && isBlank(text_[q])) ++q;
      if (q >= c.end || text_[q] != ',') break;  // what follows the list is a remark
      ++q;
    }
  }

  void name(std::string_view check, std::size_t at, int line) {
    const Span where = spanAt(at, check.size());
    const CheckInfo* info = findCheck(check);
    if (check.empty())
      sink_.add("bad-suppression", "a check's name is missing here: this comment hides nothing", where);
    else if (!info)
      sink_.add("bad-suppression",
                quote(check) + " is not a check (see torvane-cogcheck --explain): this comment hides nothing for it",
                where);
    else if (check == "bad-suppression" || check == "too-large")
      sink_.add("bad-suppression", quote(check) + " findings cannot be hidden", where);
    else if (line >= 0)
      out_.push_back({std::string(check), line, where});
  }

  // The number of the first line after the one ending at `from` that holds
  // code; -1 when none does. The lines a search passes over hold no code, so
  // a later search from among them ends where it ended.
  int nextCodeLine(std::size_t from) {
    if (from < found_.searchedFrom || from >= found_.end) found_ = search(from);
    return found_.line;
  }

  struct Found {
    std::size_t searchedFrom = 0;
    std::size_t end = 0;  // the start of the line found (the text's size when none)
    int line = -1;
  };

  Found search(std::size_t from) const {
    Found f;
    f.searchedFrom = from;
    int line = cursor_.line();
    std::size_t i = from;
    while (i < text_.size()) {
      i = nextLineStart(text_, i);  // past this line's end
      ++line;
      const std::size_t start = i;
      while (i < text_.size() && isBlank(text_[i])) ++i;
      const bool comment = i >= text_.size() || isLineEnd(text_[i]) || text_[i] == '#' ||
                           text_.substr(i, 2) == "//" || (start < codeStart_ && text_[i] == ';');
      if (!comment) {
        f.end = start;
        f.line = line;
        return f;
      }
      i = lineEndOf(text_, i);
    }
    f.end = text_.size();
    return f;
  }

  std::string_view text_;
  std::size_t codeStart_;
  DiagnosticSink& sink_;
  std::vector<Suppression>& out_;
  LineCursor cursor_;
  Found found_;
};

}  // namespace

Suppressions Suppressions::read(std::string_view text, const Layout& layout, DiagnosticSink& sink) {
  Suppressions s;
  Reader(text, layout, sink, s.list_).run();
  return s;
}

bool Suppressions::hides(std::string_view check, int line) const {
  for (const Suppression& s : list_)
    if (s.check == check && (s.line == 0 || s.line == line)) return true;
  return false;
}

}  // namespace cog
