#include "cog/ExpressionReader.h"

#include <algorithm>

#include "cog/Lexer.h"
#include "cog/Quoting.h"

namespace cog {

namespace {

bool isBinaryOperator(int op) {
  switch (op) {
    case '*': case '/': case '%': case '+': case '-': case '<': case '>': case '&': case '^': case '|':
      return true;
    default:
      return op == opCode("<=") || op == opCode(">=") || op == opCode("==") || op == opCode("!=") ||
             op == opCode("&&") || op == opCode("||");
  }
}

// "0", "00", "0x0": an integer literal whose value is nought.
bool isZero(std::string_view literal) {
  if (literal.size() > 2 && literal[0] == '0' && (literal[1] | 0x20) == 'x') literal.remove_prefix(2);
  return std::all_of(literal.begin(), literal.end(), [](char c) { return c == '0'; });
}

ArgumentFact::Form literalForm(TokenKind kind) {
  switch (kind) {
    case TokenKind::Integer: return ArgumentFact::Form::Integer;
    case TokenKind::Float: return ArgumentFact::Form::Float;
    case TokenKind::String: return ArgumentFact::Form::String;
    case TokenKind::Vector: return ArgumentFact::Form::Vector;
    default: return ArgumentFact::Form::Other;
  }
}

}  // namespace

bool ExpressionReader::read(bool valueUsed) {
  brackets_.clear();
  pending_.clear();
  operand_ = true;
  binary_ = false;
  openedCall_ = false;
  lastName_ = -1;
  valueUsed_ = valueUsed;
  segmentBegun_ = false;
  segmentCall_ = -1;
  const std::size_t firstCall = facts_.calls.size();
  for (;;) {
    const Token t = t_.peek();
    const int op = t_.code(0);
    switch (operand_ ? operand(t, op) : operatorOrClose(t, op)) {
      case Step::Next:
        continue;
      case Step::Done:
        endSegment();
        return true;
      case Step::Failed:
        // Whether the calls' values were used is not known: none is judged.
        for (std::size_t i = firstCall; i < facts_.calls.size(); ++i) facts_.calls[i].valueUsed = false;
        return false;
    }
  }
}

// An operand is awaited: a name, a call, a literal, '(' or a prefix operator.
ExpressionReader::Step ExpressionReader::operand(const Token& t, int op) {
  const bool eof = t_.eof();
  const bool end = t_.isEnd();
  if (!eof && !end && (t.kind == TokenKind::Name || t.kind == TokenKind::SectionWord)) return nameOrCall(t);
  if (!eof && (t.kind == TokenKind::Integer || t.kind == TokenKind::Float || t.kind == TokenKind::String ||
               t.kind == TokenKind::Vector)) {
    t_.take();
    argumentOperand(t, literalForm(t.kind), -1);
    if (brackets_.empty() && !segmentBegun_) segmentBegun_ = true;
    lastName_ = -1;
    operand_ = false;
    openedCall_ = false;
    return Step::Next;
  }
  if (op == opCode("(")) {
    argumentOperand(t, ArgumentFact::Form::Other, -1);
    if (brackets_.empty() && !segmentBegun_) segmentBegun_ = true;
    lastName_ = -1;
    brackets_.push_back({'(', t_.take(), -1, 0, binary_, -1, pending_.size(), {}, false, false, false, false});
    binary_ = false;
    openedCall_ = false;
    return Step::Next;
  }
  if (op == opCode("-") || op == opCode("!")) {
    if (op == opCode("-") && mayBeBadOperator(op) && badOperator()) return Step::Failed;
    if (Bracket* b = call()) {
      if (!b->argumentBegun) beginArgument(t);
      if (op == opCode("-") && !b->operandSeen && !b->negated)
        b->negated = true;
      else
        b->expression = true;
    }
    if (brackets_.empty() && !segmentBegun_) segmentBegun_ = true;
    lastName_ = -1;
    t_.take();
    openedCall_ = false;
    return Step::Next;
  }
  if (op == opCode(")") && openedCall_) {  // a call without arguments
    keepArguments(brackets_.back());
    binary_ = brackets_.back().savedBinary;
    brackets_.pop_back();
    t_.take();
    lastName_ = -1;
    operand_ = false;
    openedCall_ = false;
    return Step::Next;
  }
  if (op && badOperator()) return Step::Failed;
  if (op == opCode("+")) {
    sink_.add("unsupported-operator", "a leading '+' is not part of the language: write the number alone", spanOf(t));
    return Step::Failed;
  }
  if (eof)
    sink_.add("syntax", "the text ends inside an expression", t_.endOfText());
  else if (end)
    sink_.add("syntax", "'end' inside an expression: the game stops reading there", spanOf(t));
  else
    sink_.add("syntax", "expected a value, a name or '(' but found " + t_.describeNext(), spanOf(t));
  return Step::Failed;
}

ExpressionReader::Step ExpressionReader::nameOrCall(const Token& t) {
  t_.take();
  openedCall_ = false;
  if (t_.is(0, "(")) {
    const Token open = t_.take();
    facts_.calls.push_back({std::string(t_.text(t)), 0, spanOf(t)});
    const int index = int(facts_.calls.size()) - 1;
    argumentOperand(t, ArgumentFact::Form::Call, index);
    if (brackets_.empty() && !segmentBegun_) {
      segmentBegun_ = true;
      segmentCall_ = index;
    }
    lastName_ = -1;
    brackets_.push_back({'c', open, index, 0, binary_, -1, pending_.size(), {}, false, false, false, false});
    binary_ = false;
    openedCall_ = true;
    return Step::Next;
  }
  const int index = useName(t);
  argumentOperand(t, ArgumentFact::Form::Name, index);
  if (brackets_.empty() && !segmentBegun_) segmentBegun_ = true;
  lastName_ = index;
  operand_ = false;
  return Step::Next;
}

// After an operand: an operator, a closing bracket or the end of the expression.
ExpressionReader::Step ExpressionReader::operatorOrClose(const Token& t, int op) {
  openedCall_ = false;
  if (op) {
    if (mayBeBadOperator(op) && badOperator()) return Step::Failed;
    if (isBinaryOperator(op)) {
      argumentIsExpression();
      topLevelOperator();
      t_.take();
      binary_ = true;
      operand_ = true;
      lastName_ = -1;
      return Step::Next;
    }
    if (op == opCode("=")) {
      if (binary_) {
        sink_.add("assignment-target", "only a name, name[index] or a call's result can stand left of '='", spanOf(t));
        return Step::Failed;
      }
      if (lastName_ >= 0) facts_.names[lastName_].assigned = true;
      argumentIsExpression();
      topLevelOperator();
      t_.take();
      operand_ = true;
      lastName_ = -1;
      return Step::Next;
    }
    if (op == opCode(",")) {
      if (Bracket* b = call()) {
        endArgument();
        ++b->commas;
      } else if (brackets_.empty()) {
        endSegment();
      }
      t_.take();
      binary_ = false;
      operand_ = true;
      lastName_ = -1;
      return Step::Next;
    }
    if (op == opCode("[") || op == opCode("(")) {
      argumentIsExpression();
      topLevelOperator();
      const Token open = t_.take();
      if (op == opCode("[") && lastName_ >= 0) facts_.names[lastName_].indexed = true;
      brackets_.push_back({op == opCode("[") ? '[' : 'c', open, -1, 0, binary_, op == opCode("[") ? lastName_ : -1,
                           pending_.size(), {}, false, false, false, false});
      binary_ = false;
      operand_ = true;
      openedCall_ = op == opCode("(");
      lastName_ = -1;
      return Step::Next;
    }
    if (op == opCode(")") || op == opCode("]")) return closeBracket(t, op);
  }
  if (brackets_.empty()) return Step::Done;
  // An open string or vector has already been reported; this is the same mistake.
  if (t_.lastUnterminated()) return Step::Failed;
  reportUnclosed(t, op);
  return Step::Failed;
}

ExpressionReader::Step ExpressionReader::closeBracket(const Token& t, int op) {
  if (brackets_.empty()) {
    if (op == opCode(")")) return Step::Done;  // the caller's
    sink_.add("unbalanced-brackets", "']' without a matching '['", spanOf(t));
    return Step::Failed;
  }
  const Bracket& top = brackets_.back();
  const char want = top.kind == '[' ? ']' : ')';
  if ((op & 0xff) != want) {
    sink_.add("unbalanced-brackets",
              quote(t_.text(t)) + " does not match the " + quote(t_.text(top.at)) + " on line " +
                  std::to_string(top.at.line),
              spanOf(t));
    return Step::Failed;
  }
  if (top.kind == 'c') {
    endArgument();
    if (top.call >= 0) facts_.calls[top.call].arguments = top.commas + 1;
    keepArguments(top);
  }
  t_.take();
  binary_ = top.savedBinary;
  lastName_ = top.kind == '[' ? top.savedName : -1;
  brackets_.pop_back();
  return Step::Next;
}

void ExpressionReader::reportUnclosed(const Token& t, int op) {
  const Bracket& b = brackets_.back();
  if (t_.eof() || t_.isEnd() || op == opCode(";") || op == opCode("{") || op == opCode("}") || t.line != b.at.line) {
    sink_.add("unbalanced-brackets", quote(t_.text(b.at)) + " is not closed", spanOf(b.at));
    return;
  }
  sink_.add("syntax",
            std::string("expected an operator, ") +
                (b.kind == 'c'   ? "',' or ')'"
                 : b.kind == '[' ? "']'"
                                 : "')'") +
                " but found " + t_.describeNext(),
            spanOf(t));
}

// Operators other languages have and this one has not.
bool ExpressionReader::badOperator() {
  const Token& t = t_.peek();
  const std::string_view op = t_.text(t);
  const bool glued = t_.adjacent(0);
  const std::string_view next = glued && t_.peek(1).kind == TokenKind::Operator ? t_.text(t_.peek(1)) : "";
  const char* message = nullptr;
  if ((op == "+" || op == "-") && next == op)
    message = op == "+" ? "'++' is not part of the language: write x = x + 1"
                        : "'--' is not part of the language: write x = x - 1";
  else if ((op == "+" || op == "-" || op == "*" || op == "/" || op == "%" || op == "&" || op == "|" || op == "^") &&
           (next == "=" || next == "=="))
    message = "compound assignments such as '+=' are not part of the language: write x = x + y";
  else if (op == "=" && next == ">")
    message = "'=>' is not an operator: did you mean '>='?";
  else if (op == "=" && next == "<")
    message = "'=<' is not an operator: did you mean '<='?";
  else if (op == "~")
    message = "'~' is not an operator the game's grammar takes";
  else if (op == ".")
    message = "'.' is not an operator the game's grammar takes";
  if (!message) return false;
  Span at = spanOf(t);
  if (!next.empty()) at.length += int(next.size());
  sink_.add("unsupported-operator", message, at);
  return true;
}

void ExpressionReader::beginArgument(const Token& first) {
  Bracket& b = brackets_.back();
  b.argumentBegun = true;
  b.operandSeen = false;
  b.negated = false;
  b.expression = false;
  b.argument = ArgumentFact{};
  b.argument.at = spanOf(first);
}

void ExpressionReader::argumentOperand(const Token& t, ArgumentFact::Form form, int index) {
  Bracket* b = call();
  if (!b) return;
  if (!b->argumentBegun) beginArgument(t);
  if (b->operandSeen) {
    b->expression = true;
    return;
  }
  b->operandSeen = true;
  b->argument.form = form;
  b->argument.index = index;
  b->argument.zero = form == ArgumentFact::Form::Integer && isZero(t_.text(t));
}

void ExpressionReader::argumentIsExpression() {
  if (Bracket* b = call(); b && b->argumentBegun) b->expression = true;
}

void ExpressionReader::endArgument() {
  Bracket* b = call();
  if (!b) return;
  ArgumentFact a = b->argument;
  if (!b->argumentBegun) a.at = t_.afterLast();
  const bool number = a.form == ArgumentFact::Form::Integer || a.form == ArgumentFact::Form::Float;
  if (b->expression || !b->operandSeen || (b->negated && !number)) {
    a.form = ArgumentFact::Form::Other;
    a.index = -1;
    a.zero = false;
  }
  a.at.length = std::max(0, t_.afterLast().offset - a.at.offset);
  pending_.push_back(a);
  b->argumentBegun = false;
}

// A call read to its ')': its arguments join the facts, in order.
void ExpressionReader::keepArguments(const Bracket& b) {
  if (b.call >= 0) {
    VerbCall& c = facts_.calls[b.call];
    c.argumentsRead = true;
    c.firstArgument = int(facts_.arguments.size());
    facts_.arguments.insert(facts_.arguments.end(), pending_.begin() + std::ptrdiff_t(b.pending), pending_.end());
  }
  pending_.resize(b.pending);
}

void ExpressionReader::endSegment() {
  if (!valueUsed_ && segmentCall_ >= 0) facts_.calls[segmentCall_].valueUsed = false;
  segmentBegun_ = false;
  segmentCall_ = -1;
}

// The first use of each name, found with an open-addressing table of indexes
// into facts_.names keyed by a hash of the lower-case name: no string is made
// for a name seen before.
int ExpressionReader::useName(const Token& t) {
  const std::string_view name = t_.text(t);
  std::uint32_t hash = 2166136261u;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? (c | 0x20) : c)) * 16777619u;
  if ((facts_.names.size() + 1) * 2 > nameSlots_.size()) {
    std::vector<int> bigger(std::max<std::size_t>(64, nameSlots_.size() * 2), -1);
    for (std::size_t i = 0; i < facts_.names.size(); ++i) {
      std::size_t slot = nameHashes_[i] & (bigger.size() - 1);
      while (bigger[slot] >= 0) slot = (slot + 1) & (bigger.size() - 1);
      bigger[slot] = int(i);
    }
    nameSlots_.swap(bigger);
  }
  std::size_t slot = hash & (nameSlots_.size() - 1);
  while (nameSlots_[slot] >= 0) {
    const int i = nameSlots_[slot];
    if (nameHashes_[i] == hash && equalsNoCase(facts_.names[i].name, name)) return i;
    slot = (slot + 1) & (nameSlots_.size() - 1);
  }
  nameSlots_[slot] = int(facts_.names.size());
  nameHashes_.push_back(hash);
  facts_.names.push_back({std::string(name), spanOf(t)});
  return int(facts_.names.size()) - 1;
}

}  // namespace cog
