// The checks of verb calls against the verbs' signatures: unknown verbs,
// arguments the game would pop wrongly (too few, too many, of a kind it
// misreads) and results used that are never pushed.
#include <string>
#include <vector>

#include "cog/Quoting.h"
#include "cog/ScriptModel.h"

namespace cog {

namespace {

std::string withArticle(ValueKind kind) {
  const std::string name = kindName(kind);
  const bool vowel = name[0] == 'a' || name[0] == 'i' || name[0] == 'o' || name[0] == 'u' || name[0] == 'e';
  return (kind == ValueKind::Ai ? "an AI class" : (vowel ? "an " : "a ") + name);
}

bool isResource(ValueKind k) { return k >= ValueKind::Thing && k <= ValueKind::Ai; }
bool isNumber(ValueKind k) { return k == ValueKind::Int || k == ValueKind::Flex; }

// Whether a value of kind `given` reaches a verb that pops `popped` as meant.
// Resources are numbers to the game, so a plain number is any of them.
bool compatible(ValueKind given, ValueKind popped) {
  if (given == ValueKind::Any || popped == ValueKind::Any) return true;
  if (popped == ValueKind::String || popped == ValueKind::Vector || given == ValueKind::String ||
      given == ValueKind::Vector)
    return given == popped;
  if (isNumber(popped) || isNumber(given)) return true;
  return given == popped;  // a resource, or a message's number, only as itself
}

// What the game reads when `popped` meets a value of another kind.
std::string misreadAs(ValueKind popped) {
  switch (popped) {
    case ValueKind::Vector: return "the vector '0 0 0'";
    case ValueKind::String: return "no string";
    case ValueKind::Flex: return "0";
    case ValueKind::Int:
    case ValueKind::Message: return "-1";
    default: return "no " + std::string(popped == ValueKind::Ai ? "AI class" : kindName(popped));
  }
}

std::string argumentList(const VerbInfo& verb) {
  std::string out;
  for (const VerbArgument& a : verb.arguments()) {
    out += out.empty() ? "" : ", ";
    out += a.name;
  }
  return out;
}

class CallChecker {
 public:
  CallChecker(const ScriptModel& s, Game game, DiagnosticSink& sink) : s_(s), game_(game), sink_(sink) {}

  void run() {
    verbs_.reserve(s_.code.calls.size());
    for (const VerbCall& c : s_.code.calls) verbs_.push_back(findVerb(c.name, game_));
    for (std::size_t i = 0; i < verbs_.size(); ++i) call(s_.code.calls[i], verbs_[i]);
  }

 private:
  void call(const VerbCall& c, const VerbInfo* verb) {
    if (!verb) return unknown(c);
    if (c.valueUsed && !verb->returnsValue())
      sink_.add("no-result",
                quote(verb->name) + " pushes no result: the value used here is whatever else is on the stack", c.at);
    if (!verb->fixed || !c.argumentsRead) return;
    const int wanted = verb->argumentCount;
    if (c.arguments != wanted) return count(c, *verb);
    for (int i = 0; i < wanted; ++i)
      argument(*verb, verb->arguments()[std::size_t(i)], s_.code.arguments[std::size_t(c.firstArgument + i)]);
  }

  void unknown(const VerbCall& c) {
    const VerbInfo* elsewhere = findAnyVerb(c.name);
    const std::string others = elsewhere ? otherGames(elsewhere->games, game_) : std::string();
    sink_.add("unknown-verb",
              others.empty() ? quote(c.name) + " is not a verb of " + gameName(game_)
                             : quote(c.name) + " is a verb of " + others + ", not of " + gameName(game_),
              c.at);
  }

  void count(const VerbCall& c, const VerbInfo& verb) {
    const int wanted = verb.argumentCount;
    const int given = c.arguments;
    std::string text = quote(verb.name) + " pops " + std::to_string(wanted) +
                       (wanted == 1 ? " argument" : " arguments") + (wanted ? " (" + argumentList(verb) + ")" : "") +
                       " but is given " + std::to_string(given) + ": ";
    if (given > wanted)
      text += "it takes the last " + (wanted == 1 ? std::string("value") : std::to_string(wanted) + " values") +
              " given and leaves the rest on the stack";
    else
      text += "the values given fill its last arguments and the first " +
              (wanted - given == 1 ? std::string("one reads") : std::to_string(wanted - given) + " read") + " as -1";
    sink_.add("argument-count", text, c.at);
  }

  // What the verb pops there, for a message: made only when something is found.
  static std::string where(const VerbInfo& verb, const VerbArgument& wanted) {
    return quote(verb.name) + " pops " + withArticle(wanted.kind) +
           (wanted.name != kindName(wanted.kind) ? " (" + std::string(wanted.name) + ")" : "");
  }

  void argument(const VerbInfo& verb, const VerbArgument& wanted, const ArgumentFact& a) {
    const ValueKind popped = wanted.kind;
    switch (a.form) {
      case ArgumentFact::Form::Integer:
      case ArgumentFact::Form::Float:
        if (popped == ValueKind::String || (popped == ValueKind::Vector && !a.zero))
          misread("a number stands where " + where(verb, wanted), popped, a);
        return;
      case ArgumentFact::Form::String:
        if (!compatible(ValueKind::String, popped)) misread("a string stands where " + where(verb, wanted), popped, a);
        return;
      case ArgumentFact::Form::Vector:
        if (!compatible(ValueKind::Vector, popped)) misread("a vector stands where " + where(verb, wanted), popped, a);
        return;
      case ArgumentFact::Form::Call:
        return result(verbs_[std::size_t(a.index)], verb, wanted, a);
      case ArgumentFact::Form::Name:
        return symbol(std::size_t(a.index), verb, wanted, a);
      case ArgumentFact::Form::Other:
        return;
    }
  }

  void result(const VerbInfo* inner, const VerbInfo& verb, const VerbArgument& wanted, const ArgumentFact& a) {
    if (!inner || !inner->returnsValue() || compatible(inner->result, wanted.kind)) return;
    misread(quote(inner->name) + " gives " + withArticle(inner->result) + " where " + where(verb, wanted), wanted.kind,
            a, inner->result);
  }

  // A symbol's declared type tells its value only while the code never assigns it.
  void symbol(std::size_t name, const VerbInfo& verb, const VerbArgument& wanted, const ArgumentFact& a) {
    const NameUse& n = s_.code.names[name];
    if (n.assigned || s_.indexedWrites) return;
    const SymbolDeclaration* d = s_.nameSymbols[name];
    if (!d) return;
    const ValueKind declared = kindOfType(d->type);
    if (compatible(declared, wanted.kind)) return;
    misread(quote(n.name) + " is declared as " + withArticle(declared) + " (line " + std::to_string(d->line) +
                ") where " + where(verb, wanted),
            wanted.kind, a, declared);
  }

  // `given` is what the value is: a number of another resource is read as this one's number.
  void misread(const std::string& what, ValueKind popped, const ArgumentFact& a,
               ValueKind given = ValueKind::Any) {
    const bool numbers = (isResource(given) || given == ValueKind::Message) &&
                         (isResource(popped) || popped == ValueKind::Message);
    sink_.add("argument-kind",
              what + ": the game reads " +
                  (numbers ? "that " + std::string(kindName(given)) + "'s number as " + withArticle(popped) + "'s"
                           : misreadAs(popped)),
              a.at);
  }

  const ScriptModel& s_;
  Game game_;
  DiagnosticSink& sink_;
  std::vector<const VerbInfo*> verbs_;  // each call's verb in this game, null when unknown
};

}  // namespace

void checkCalls(const ScriptModel& s, Game game, DiagnosticSink& sink) { CallChecker(s, game, sink).run(); }

}  // namespace cog
