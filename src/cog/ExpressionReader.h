#pragma once
// Reads one expression of the code section with the game's grammar, token by
// token with an explicit stack of open brackets (no recursion), and records
// what the checks need: verb calls with their arguments' forms, whether a
// call's result is used, and the names read, written and indexed.
#include <cstdint>
#include <string>
#include <vector>

#include "cog/DiagnosticSink.h"
#include "cog/Structure.h"
#include "cog/TokenStream.h"

namespace cog {

class ExpressionReader {
 public:
  ExpressionReader(TokenStream& tokens, CodeFacts& facts, DiagnosticSink& sink)
      : t_(tokens), facts_(facts), sink_(sink) {}

  // One expression, up to the ';', ')' or other token that cannot continue it
  // (left for the caller). `valueUsed` is false where the statement discards
  // the value (an expression statement, a 'for' clause other than the
  // condition). False after reporting an error.
  bool read(bool valueUsed);

 private:
  enum class Step { Next, Done, Failed };
  struct Bracket {
    char kind;         // '(' grouping, 'c' call, '[' index
    Token at;
    int call;          // index in facts_.calls, -1 for a call of no verb name
    int commas;
    bool savedBinary;  // `binary_` of the enclosing operand, restored at the close
    int savedName;     // '[': the indexed name, for an assignment after the close
    // The argument being read, for a call.
    std::size_t pending;  // where this call's arguments start in pending_
    ArgumentFact argument;
    bool argumentBegun;   // a token of it has been read
    bool operandSeen;     // its first operand has been read
    bool negated;         // a '-' before that operand
    bool expression;      // more than one operand, or an operator: its form is Other
  };

  Step operand(const Token& t, int op);
  Step operatorOrClose(const Token& t, int op);
  Step nameOrCall(const Token& t);
  Step closeBracket(const Token& t, int op);
  void reportUnclosed(const Token& t, int op);
  bool badOperator();
  // Whether badOperator() could find anything: a quick test first.
  bool mayBeBadOperator(int op) {
    switch (op) {
      case '~':
      case '.':
        return true;
      case '+': case '-': case '*': case '/': case '%': case '&': case '|': case '^': case '=':
        return t_.adjacent(0) && t_.code(1) != 0;
      default:
        return false;
    }
  }

  // The argument being read by the innermost call: its first operand, then
  // anything that makes it more than that operand alone.
  Bracket* call() { return !brackets_.empty() && brackets_.back().kind == 'c' ? &brackets_.back() : nullptr; }
  void beginArgument(const Token& first);
  void argumentOperand(const Token& t, ArgumentFact::Form form, int index);
  void argumentIsExpression();
  void endArgument();
  void keepArguments(const Bracket& b);

  // The top level's current part (between top-level commas): a verb call
  // alone, whose value the statement may discard.
  void topLevelOperator() {
    if (brackets_.empty()) segmentCall_ = -1;
  }
  void endSegment();

  int useName(const Token& t);

  TokenStream& t_;
  CodeFacts& facts_;
  DiagnosticSink& sink_;
  std::vector<Bracket> brackets_;
  std::vector<ArgumentFact> pending_;   // arguments of the calls still open, innermost last
  bool operand_ = true;      // an operand is awaited
  bool binary_ = false;      // a binary operator seen in the current operand of '='
  bool openedCall_ = false;  // the last token was a call's '('
  int lastName_ = -1;        // the name just read, while it can still be assigned
  bool valueUsed_ = true;
  bool segmentBegun_ = false;
  int segmentCall_ = -1;
  std::vector<int> nameSlots_;             // indexes into facts_.names, -1 when free
  std::vector<std::uint32_t> nameHashes_;  // one per facts_.names entry
};

}  // namespace cog
