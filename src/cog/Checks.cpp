// The checks' names, severities and explanations: the one place they are
// written. Each explanation says what the game does, then shows a short
// wrong example and its fix.
#include "cog/Checks.h"

#include <array>

namespace cog {

namespace {

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
constexpr Severity N = Severity::Note;

constexpr std::array<CheckInfo, 37> kChecks = {{
    {"argument-count", E, "a verb is given another number of arguments than it pops",
     R"(The game does not count a verb's arguments. The verb pops what it expects
from the stack, last argument first: with too few values the first ones it
wants are missing and read as -1; with too many, it takes the last ones given
and the first ones are left behind. Either way the verb acts on the wrong
values or on nothing, and the game says nothing.
Verbs whose pops depend on their values are not counted.

Wrong:
    StopKey(player, track);          # pops thing, track and delay
Right:
    StopKey(player, track, 0.0);
)"},
    {"argument-kind", E, "an argument cannot be of the kind the verb pops",
     R"(A verb reads each value it pops as the kind it needs: a thing, sector,
sound, template, ... is a number to the game, its index in the level. A
string or vector where a number is popped reads as -1 (0 for a flex); a
number where a vector is popped reads as '0 0 0' (a literal 0 there is taken
as meant); a symbol declared as one resource and never assigned holds that
resource's index, which the verb reads as an index of another kind of
resource. A name assigned anywhere in the code is not judged by its
declaration, nor is an expression.

Wrong:
    sound  hum=hum01.wav  local
    ...
    SetThingLight(hum, 0.5, 1.0);    # pops a thing first
Right:
    SetThingLight(lamp, 0.5, 1.0);
)"},
    {"assignment-target", E, "something other than a name stands left of '='",
     R"(The game's grammar assigns to a name, to name[index] or to a call's result;
an expression such as 'a + 1' cannot be assigned to, and the game refuses
the script.

Wrong:
    count + 1 = total;
Right:
    total = count + 1;
)"},
    {"bad-suppression", W, "a cogcheck comment that names no check or cannot be read",
     R"(A comment whose text is 'cogcheck: disable=NAME[,NAME...]' hides findings of
those checks on its line (at the end of a line of code) or on the next line
holding code (alone on a line); 'cogcheck: disable-file=NAME[,...]' hides
them in the whole script. The game ignores these comments. A name that is
no check, a comment that is not of this form, or one that starts with '//'
where the game does not read '//' as a comment (outside the code section)
hides nothing, and so that a typo cannot silence nothing in silence, it is
reported. This finding itself cannot be hidden.

Wrong:
    SetPulse(0.5)  # cogcheck: disable=missing-semicolons
Right:
    SetPulse(0.5)  # cogcheck: disable=missing-semicolon
)"},
    {"block-comment", E, "a '/* */' comment, which the language does not have",
     R"(The language's comments run from '#' or '//' to the end of the line. The
game reads '/*' as operators and the words inside as code, and refuses the
script.

Wrong:
    /* open the door */
Right:
    # open the door
)"},
    {"duplicate-label", E, "a label is defined twice",
     R"(A message, a call or a goto goes to only one of the two places, and the
code after the other label is reached only by running on into it.

Wrong:
    activated:
      ...
    activated:
Right:
    activated:
      ...
    opened:
)"},
    {"duplicate-symbol", E, "a symbol is declared twice",
     R"(Two declarations of one name (in any case) make two symbols; the code
reads and writes only the first, and a value the level gives the second is
lost.

Wrong:
    thing  door
    thing  Door
Right:
    thing  door
    thing  door2
)"},
    {"empty-code", E, "the code section holds no statement",
     R"(The game's grammar wants at least one statement between 'code' and 'end';
it refuses an empty code section.

Wrong:
    code
    end
Right:
    code
    startup:
      return;
    end
)"},
    {"end-in-block", E, "the code's 'end' comes before a '{' is closed",
     R"(The first 'end' in the code section stops the game's reading there: a
block still open is never closed, and the game refuses the script.

Wrong:
    if (open) {
      MoveToFrame(door, 1, 4);
    end
Right:
    if (open) {
      MoveToFrame(door, 1, 4);
    }
    end
)"},
    {"fall-through", N, "a label's code runs on into the next label",
     R"(Labels are places in one stream of code, not separate functions: when a
message handler or subroutine ends without 'return', 'stop' or 'goto', the
game goes on with the code of the label that follows. Scripts often mean it
(a 'killed' handler that goes on with what 'newplayer' does); a misspelt
'return' does the same by mistake. When it is meant, hide the finding on
that label's line.

Wrong:
    activated:
      SetWallCel(switch, 1);
    pulse:
      ...
Right:
    activated:
      SetWallCel(switch, 1);
      return;
    pulse:
)"},
    {"for-clause", E, "a 'for' without one of its three clauses",
     R"(The game's grammar wants all three clauses of a 'for'. An empty third
clause is refused, and an empty condition is not read as true.

Wrong:
    for (i = 0; i < 8;) ...
Right:
    for (i = 0; i < 8; i = i + 1) ...
)"},
    {"ignored-character", N, "a byte that is not part of the language",
     R"(The game's lexer skips bytes it does not know (such as '$' or '`', or a
byte from another encoding outside a comment). The script still works, but
the byte probably stands for something meant.

Wrong:
    count = count + 1; $
Right:
    count = count + 1;
)"},
    {"label-without-statement", E, "a label with no statement after it",
     R"(In the game's grammar a label labels a statement; a label just before the
code's 'end' or a '}' has none, and the game refuses the script.

Wrong:
    done:
    end
Right:
    done:
      return;
    end
)"},
    {"missing-code", E, "no 'code' section",
     R"(After the symbols' 'end' the game looks for a line beginning with 'code';
without it there is no code, and the script does nothing.

Wrong:
    symbols
    end
Right:
    symbols
    end
    code
    ...
    end
)"},
    {"missing-end", W, "the code section has no closing 'end'",
     R"(The game reads the code up to its 'end'. Without one it reads to the end of
the file, which it mostly accepts, but a file cut short looks the same.

Wrong:
    code
    startup:
      return;
Right:
    code
    startup:
      return;
    end
)"},
    {"missing-label", E, "a 'call' or 'goto' to a label the code does not define",
     R"(The game finds no place to go, and the script does not work as written.

Wrong:
    call opendor;
    ...
    opendoor:
Right:
    call opendoor;
)"},
    {"missing-semicolon", E, "a statement without its ';'",
     R"(Every statement ends with ';'. Without it the game reads the next line as
part of the same statement and refuses the script.

Wrong:
    SetPulse(0.5)
    return;
Right:
    SetPulse(0.5);
    return;
)"},
    {"missing-symbols", E, "the script does not begin with a 'symbols' section",
     R"(After an optional 'flags=' line, the game expects a line beginning with
'symbols'; only comment lines starting with '#' may come before it. ('//'
before it is text to the game.) Without it the game refuses the script.

Wrong:
    // door script
    symbols
Right:
    # door script
    symbols
)"},
    {"missing-symbols-end", E, "the symbols section has no 'end'",
     R"(The symbols section ends with a line beginning with 'end'; without it the
game reads the code as declarations.

Wrong:
    symbols
    thing door
    code
Right:
    symbols
    thing door
    end
    code
)"},
    {"no-result", E, "a verb that pushes no result is used as a value",
     R"(Such a verb pushes nothing, so the assignment, comparison or verb that
takes its value pops whatever else is on the stack (or nothing), and works
on a meaningless value.

Wrong:
    done = MoveToFrame(door, 1, 4);
Right:
    MoveToFrame(door, 1, 4);
    done = 1;
)"},
    {"symbol-without-name", W, "a declaration that names no symbol",
     R"(A symbols line with a type and no name declares nothing; the game skips it.

Wrong:
    thing
Right:
    thing door
)"},
    {"syntax", E, "the game's grammar refuses this",
     R"(The game reads the code with a grammar much like C's, with fewer forms; a
statement it cannot read makes it refuse the whole script.

Wrong:
    if count > 2 return;
Right:
    if (count > 2) return;
)"},
    {"text-after-end", E, "text after the code's 'end'",
     R"(The game stops reading at the first 'end' of the code section. Everything
after it is never read: a stray 'end' after a handler silently drops the
handlers below it.

Wrong:
    startup:
      return;
    end
    pulse:
      return;
    end
Right:
    startup:
      return;
    pulse:
      return;
    end
)"},
    {"text-between-sections", E, "text between the symbols' 'end' and 'code'",
     R"(Only blank lines and comment lines starting with '#' may stand between the
symbols' 'end' and 'code'; the game refuses other text there ('//' included).

Wrong:
    end
    // code follows
    code
Right:
    end
    # code follows
    code
)"},
    {"too-large", E, "the text is too large to be a script",
     R"(Texts over 512 MB are not read at all; no script is anything like that
size. This finding cannot be hidden.
)"},
    {"unbalanced-brackets", E, "a bracket without its match",
     R"(Every '(', '[' and '{' needs its closing bracket in the right order; the
game refuses the script otherwise.

Wrong:
    if (GetThingHealth(player) > 0 {
Right:
    if (GetThingHealth(player) > 0) {
)"},
    {"undeclared-handler", W, "a label named after a message the symbols do not declare",
     R"(The game sends a message only to handlers of messages the script declares:
without 'message pulse' in the symbols, a 'pulse:' label never runs on a
pulse.

Wrong:
    symbols
    end
    code
    pulse:
Right:
    symbols
    message pulse
    end
    code
    pulse:
)"},
    {"undeclared-name", N, "a name used without declaration",
     R"(The game makes an undeclared name a new variable, starting at 0. Scripts
rely on this, but a misspelt symbol becomes a new variable the same way.

Wrong:
    thing door
    ...
    MoveToFrame(dor, 1, 4);
Right:
    MoveToFrame(door, 1, 4);
)"},
    {"unhandled-message", W, "a declared message no label handles",
     R"(The game sends the message, and the script has nowhere to run it.

Wrong:
    message activated
    ...
    activate:
Right:
    message activated
    ...
    activated:
)"},
    {"unknown-message", W, "a message symbol the game does not send",
     R"(A 'message' symbol must name one of the game's messages (some exist only
in Mysteries of the Sith, or with the unofficial patch); the game ignores
any other.

Wrong:
    message activate_switch
Right:
    message activated
)"},
    {"unknown-symbol-type", W, "a symbol type the game does not know",
     R"(The game skips a declaration whose type it does not know, so the symbol
does not exist for the code.

Wrong:
    thng door
Right:
    thing door
)"},
    {"unknown-verb", E, "a call to a verb the game does not have",
     R"(The game has no such verb (some exist only in Mysteries of the Sith, or
with the unofficial patch); the call does nothing, and any value it was
meant to give is missing.

Wrong:
    PlaySoundThng(snd, door, 1, -1, -1, 0);
Right:
    PlaySoundThing(snd, door, 1, -1, -1, 0);
)"},
    {"unsupported-operator", E, "an operator the language does not have",
     R"(There is no '++', '--', '+=' (or any compound assignment), '=>', '=<', '~'
or '.' in the language, nor a leading '+'. The game refuses the script.

Wrong:
    count++;
    if (count => 3) ...
Right:
    count = count + 1;
    if (count >= 3) ...
)"},
    {"unsupported-statement", E, "'break' or 'continue', which the grammar does not take",
     R"(The game's lexer knows the words but its grammar has no statement for
them, and refuses the script. Leave a loop with a condition or a goto.

Wrong:
    while (1) { if (done) break; }
Right:
    while (!done) { ... }
)"},
    {"unterminated-string", E, "a string without its closing '\"'",
     R"(A string ends on its own line; without its closing quote the rest of the
line is swallowed and the game refuses the script.

Wrong:
    Print("Door open);
Right:
    Print("Door open");
)"},
    {"unterminated-vector", E, "a vector without its closing quote",
     R"(A vector is written in single quotes on one line; without its closing
quote the rest of the line is swallowed and the game refuses the script.

Wrong:
    offset = '0 0 0.4;
Right:
    offset = '0 0 0.4';
)"},
    {"unused-local", N, "a local symbol the code never uses",
     R"(A symbol declared 'local' gets no value from the level, so if the code
never names it, it does nothing: a leftover, or a misspelling of the name
the code uses. Not reported: a symbol that may be reached as another's
name[index], and a template, sound, keyframe, material, model, AI or cog
symbol with a value, which has the game load that file whether or not the
code uses it.

Wrong:
    int  counter=0  local
    ...
    count = count + 1;
Right:
    int  count=0  local
)"},
}};

// Exact order, as the names are compared exactly.
constexpr bool sorted() {
  for (std::size_t i = 1; i < kChecks.size(); ++i)
    if (!(kChecks[i - 1].name < kChecks[i].name)) return false;
  return true;
}
static_assert(sorted());

}  // namespace

std::span<const CheckInfo> allChecks() { return kChecks; }

const CheckInfo* findCheck(std::string_view name) {
  std::size_t lo = 0, hi = kChecks.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (kChecks[mid].name == name) return &kChecks[mid];
    if (kChecks[mid].name < name)
      lo = mid + 1;
    else
      hi = mid;
  }
  return nullptr;
}

}  // namespace cog
