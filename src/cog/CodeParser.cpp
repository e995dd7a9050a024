#include "cog/CodeParser.h"

#include <string>
#include <vector>

#include "cog/ExpressionReader.h"
#include "cog/Lexer.h"
#include "cog/Quoting.h"
#include "cog/TokenStream.h"

namespace cog {

namespace {

// How a statement leaves: whether control can reach what follows it.
enum class Ends : signed char {
  Empty = -1,  // a lone ';': says nothing either way
  No = 0,      // control can run on
  Yes = 1,     // return, stop or goto on every path
};

// Statements are read with an explicit stack of the constructs still open
// (blocks, the branches of 'if', loop bodies, labels), so that nesting costs
// heap, not stack.
class Parser {
 public:
  Parser(std::string_view text, int offset, int line, DiagnosticSink& sink)
      : text_(text), t_(text, offset, line, sink), sink_(sink), expression_(t_, facts_, sink) {}

  CodeFacts run();

 private:
  enum class Frame { Block, IfThen, IfElse, Loop, DoBody, Label };
  struct Open {
    Frame kind;
    Token at;
    Ends thenEnds = Ends::No;  // IfElse: how the 'then' branch left
    Ends lastEnds = Ends::No;  // Block: how its last statement left
  };

  void closeBrace();
  void statement();
  void keywordStatement(const Token& t);
  void ifOrWhile(const Token& t, const std::string& word);
  void forStatement(const Token& t);
  void jump(const std::string& word);
  void leave(const Token& t);
  void label(const Token& t);
  void expressionStatement();
  // A statement is complete: the constructs it completes close in turn.
  void statementDone(Ends ends);
  bool doWhileTail(const Token& doAt);
  void topLevelStatement(Ends ends);
  void handlerBoundary(int label);

  // Takes `op` or reports `message()`: the text is made only for the report.
  template <class Message>
  bool expect(std::string_view op, const char* check, Message&& message) {
    if (t_.is(0, op)) {
      t_.take();
      return true;
    }
    reportExpected(check, message());
    return false;
  }
  void reportExpected(const char* check, const std::string& text);
  void skipStatement();
  void recover();
  void finishAtEnd();
  void finishAtEof();
  void missingStatement(const Open& open, const Span& at);

  std::string_view text_;
  TokenStream t_;
  DiagnosticSink& sink_;
  CodeFacts facts_;
  ExpressionReader expression_;
  std::vector<Open> frames_;
  // The handler being read: its label, its top-level statements, how the last left.
  int handler_ = -1;
  int handlerStatements_ = 0;
  Ends lastEnds_ = Ends::No;
};

const char* frameWord(int kind) {
  switch (kind) {
    case 1: return "'if (...)'";
    case 2: return "'else'";
    case 3: return "the loop's head";
    case 4: return "'do'";
    case 5: return "a label";
    default: return "'{'";
  }
}

CodeFacts Parser::run() {
  for (;;) {
    if (t_.eof()) {
      finishAtEof();
      break;
    }
    if (t_.isEnd()) {
      finishAtEnd();
      break;
    }
    if (t_.is(0, "}")) {
      closeBrace();
      continue;
    }
    const int before = t_.peek().offset;
    statement();
    // Whatever went wrong, the reading moves on.
    if (!t_.eof() && t_.peek().offset == before && !t_.isEnd() && !t_.is(0, "}")) t_.take();
  }
  return std::move(facts_);
}

void Parser::closeBrace() {
  const Token close = t_.take();
  int block = int(frames_.size()) - 1;
  while (block >= 0 && frames_[block].kind != Frame::Block) --block;
  if (block < 0) {
    sink_.add("unbalanced-brackets", "'}' without a matching '{'", spanOf(close));
    return;
  }
  Ends ends = frames_[block].lastEnds;
  if (block != int(frames_.size()) - 1) {
    missingStatement(frames_.back(), spanOf(close));
    ends = Ends::No;
  }
  frames_.resize(block);
  statementDone(ends == Ends::Empty ? Ends::No : ends);
}

void Parser::statement() {
  ++facts_.statements;
  const Token t = t_.peek();
  if (t_.is(0, "{")) {
    frames_.push_back({Frame::Block, t_.take()});
    frames_.back().lastEnds = Ends::Empty;
    return;
  }
  if (t_.is(0, ";")) {
    t_.take();
    statementDone(Ends::Empty);
    return;
  }
  if (t.kind == TokenKind::Keyword) return keywordStatement(t);
  if (t.kind == TokenKind::Name && t_.is(1, ":")) return label(t);
  expressionStatement();
}

void Parser::keywordStatement(const Token& t) {
  const std::string word = lowered(t_.text(t));
  if (word == "if" || word == "while") return ifOrWhile(t, word);
  if (word == "do") {
    frames_.push_back({Frame::DoBody, t_.take()});
    return;
  }
  if (word == "for") return forStatement(t);
  if (word == "goto" || word == "call") return jump(word);
  if (word == "return" || word == "stop") return leave(t);
  if (word == "break" || word == "continue") {
    sink_.add("unsupported-statement",
              "'" + word + "' is not part of the language: the game's grammar refuses it; use goto", spanOf(t));
    t_.take();
    return recover();
  }
  if (word == "else") {
    sink_.add("syntax", "'else' without an 'if'", spanOf(t));
    t_.take();
    return;
  }
  // "while" after a statement that is not the body of 'do'
  sink_.add("syntax", "unexpected " + quote(t_.text(t)), spanOf(t));
  t_.take();
  recover();
}

void Parser::ifOrWhile(const Token& t, const std::string& word) {
  t_.take();
  if (!expect("(", "syntax", [&] { return "'" + word + "' must be followed by '('"; }) || !expression_.read(true))
    return recover();
  if (!expect(")", "unbalanced-brackets", [&] { return "the '(' after '" + word + "' is not closed"; }))
    return recover();
  frames_.push_back({word == "if" ? Frame::IfThen : Frame::Loop, t});
}

void Parser::forStatement(const Token& t) {
  t_.take();
  if (!expect("(", "syntax", [] { return std::string("'for' must be followed by '('"); })) return recover();
  for (int clause = 0; clause < 2; ++clause) {
    if (t_.is(0, ";")) {
      if (clause == 1)
        sink_.add("for-clause", "a 'for' needs a condition: the game does not read an empty one as true",
                  spanOf(t_.peek()));
      t_.take();
      continue;
    }
    if (!expression_.read(clause == 1)) return recover();
    if (!expect(";", "syntax", [] { return std::string("expected ';' between the clauses of 'for'"); }))
      return recover();
  }
  if (t_.is(0, ")")) {
    sink_.add("for-clause", "a 'for' needs all three clauses: the game's grammar refuses an empty third one",
              spanOf(t_.peek()));
    t_.take();
  } else {
    if (!expression_.read(false)) return recover();
    if (!expect(")", "unbalanced-brackets", [] { return std::string("the '(' after 'for' is not closed"); }))
      return recover();
  }
  frames_.push_back({Frame::Loop, t});
}

void Parser::jump(const std::string& word) {
  t_.take();
  const Token name = t_.peek();
  if (t_.eof() || name.kind != TokenKind::Name) {
    sink_.add("syntax", "'" + word + "' must be followed by a label's name", t_.eof() ? t_.endOfText() : spanOf(name));
    return recover();
  }
  t_.take();
  facts_.jumps.push_back({word == "call", std::string(t_.text(name)), spanOf(name)});
  expect(";", "missing-semicolon", [&] { return "missing ';' after '" + word + " " + std::string(t_.text(name)) + "'"; });
  // A call comes back; a goto does not.
  statementDone(word == "goto" ? Ends::Yes : Ends::No);
}

void Parser::leave(const Token& t) {
  t_.take();
  expect(";", "missing-semicolon", [&] { return "missing ';' after '" + std::string(t_.text(t)) + "'"; });
  statementDone(Ends::Yes);
}

void Parser::label(const Token& t) {
  t_.take();
  t_.take();
  const int index = int(facts_.labels.size());
  facts_.labels.push_back({std::string(t_.text(t)), spanOf(t)});
  bool topLevel = true;
  for (const Open& open : frames_) topLevel = topLevel && open.kind == Frame::Label;
  if (topLevel) handlerBoundary(index);
  frames_.push_back({Frame::Label, t});
}

void Parser::expressionStatement() {
  if (!expression_.read(false)) return recover();
  if (t_.is(0, ")")) {
    sink_.add("unbalanced-brackets", "')' without a matching '('", spanOf(t_.peek()));
    return recover();
  }
  expect(";", "missing-semicolon", [] { return std::string("missing ';' at the end of this statement"); });
  statementDone(Ends::No);
}

void Parser::statementDone(Ends ends) {
  while (!frames_.empty()) {
    Open& top = frames_.back();
    switch (top.kind) {
      case Frame::Block:
        if (ends != Ends::Empty) top.lastEnds = ends;
        return;
      case Frame::IfThen:
        if (t_.isWord(0, TokenKind::Keyword, "else")) {
          t_.take();
          top.kind = Frame::IfElse;
          top.thenEnds = ends;
          return;
        }
        frames_.pop_back();
        ends = Ends::No;
        break;
      case Frame::IfElse:
        ends = top.thenEnds == Ends::Yes && ends == Ends::Yes ? Ends::Yes : Ends::No;
        frames_.pop_back();
        break;
      case Frame::Loop:
        frames_.pop_back();
        ends = Ends::No;
        break;
      case Frame::Label:
        frames_.pop_back();
        break;
      case Frame::DoBody: {
        const Token at = top.at;
        frames_.pop_back();
        ends = Ends::No;
        if (!doWhileTail(at)) skipStatement();
        break;
      }
    }
  }
  topLevelStatement(ends);
}

// The "while (...);" after a do's body; false after reporting an error there.
bool Parser::doWhileTail(const Token& doAt) {
  if (!t_.isWord(0, TokenKind::Keyword, "while")) {
    sink_.add("syntax", "the 'do' on line " + std::to_string(doAt.line) + " needs 'while (...);' after its body",
              t_.eof() ? t_.endOfText() : spanOf(t_.peek()));
    return true;
  }
  t_.take();
  if (!expect("(", "syntax", [] { return std::string("'while' must be followed by '('"); }) ||
      !expression_.read(true) ||
      !expect(")", "unbalanced-brackets", [] { return std::string("the '(' after 'while' is not closed"); }))
    return false;
  expect(";", "missing-semicolon", [] { return std::string("missing ';' after 'do ... while (...)'"); });
  return true;
}

void Parser::topLevelStatement(Ends ends) {
  if (ends == Ends::Empty) return;
  ++handlerStatements_;
  lastEnds_ = ends;
}

// A label outside any block or branch: the code above it, when it does not
// leave, runs on into it.
void Parser::handlerBoundary(int label) {
  if (handler_ >= 0 && handlerStatements_ > 0 && lastEnds_ != Ends::Yes)
    facts_.fallThroughs.push_back({handler_, label});
  handler_ = label;
  handlerStatements_ = 0;
}

void Parser::reportExpected(const char* check, const std::string& text) {
  if (std::string_view(check) == "missing-semicolon") {
    // After a string or vector left open, the missing ';' is the same mistake.
    if (!t_.lastUnterminated()) sink_.add(check, text, t_.afterLast());
  } else
    sink_.add(check, text + (t_.eof() ? "" : "; found " + t_.describeNext()),
              t_.eof() ? t_.endOfText() : spanOf(t_.peek()));
}

// After an error: on to the end of the statement.
void Parser::skipStatement() {
  while (!t_.eof() && !t_.isEnd() && !t_.is(0, "{") && !t_.is(0, "}")) {
    if (t_.is(0, ";")) {
      t_.take();
      break;
    }
    t_.take();
  }
}

void Parser::recover() {
  skipStatement();
  statementDone(Ends::No);
}

// A label, 'if (...)', 'else' or a loop's head with no statement after it.
void Parser::missingStatement(const Open& open, const Span& at) {
  if (open.kind == Frame::Label)
    sink_.add("label-without-statement",
              "the label " + quote(t_.text(open.at)) + " must be followed by a statement (a lone ';' will do)",
              spanOf(open.at));
  else
    sink_.add("syntax",
              "a statement must follow " + std::string(frameWord(int(open.kind))) + " on line " +
                  std::to_string(open.at.line),
              at);
}

void Parser::finishAtEnd() {
  const Token end = t_.take();
  facts_.hasEnd = true;
  facts_.endAt = spanOf(end);
  if (!frames_.empty()) {
    const Open& open = frames_.back();
    int block = int(frames_.size()) - 1;
    while (block >= 0 && frames_[block].kind != Frame::Block) --block;
    if (block >= 0)
      sink_.add("end-in-block",
                "'end' before the '{' on line " + std::to_string(frames_[block].at.line) +
                    " is closed: the game stops reading here and refuses the script",
                spanOf(end));
    else
      missingStatement(open, spanOf(end));
  } else if (facts_.statements == 0) {
    sink_.add("empty-code", "the code section holds no statement: the game's grammar refuses it", spanOf(end));
  }
  // The game reads nothing after this word.
  Lexer rest(text_, end.offset - (end.column - 1), end.line);
  Token t{};
  while (rest.next(t)) {
    if (t.offset <= end.offset || t.kind == TokenKind::Comment || t.kind == TokenKind::LineEnd ||
        t.kind == TokenKind::Unknown)
      continue;
    sink_.add("text-after-end",
              "text after the code's 'end' on line " + std::to_string(end.line) + ": the game never reads it",
              spanOf(t));
    break;
  }
}

void Parser::finishAtEof() {
  const Span at = t_.endOfText();
  for (int i = int(frames_.size()) - 1; i >= 0; --i) {
    if (frames_[i].kind == Frame::Block) {
      sink_.add("unbalanced-brackets", "this '{' is never closed", spanOf(frames_[i].at));
      break;
    }
    if (i == int(frames_.size()) - 1) missingStatement(frames_[i], at);
  }
  if (facts_.statements == 0)
    sink_.add("empty-code", "the code section holds no statement: the game's grammar refuses it", at);
  sink_.add("missing-end", "the code section has no closing 'end'", at);
}

}  // namespace

CodeFacts parseCode(std::string_view text, int offset, int line, DiagnosticSink& sink) {
  Parser parser(text, offset, line, sink);
  return parser.run();
}

}  // namespace cog
