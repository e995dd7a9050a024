#!/usr/bin/env python3
"""Writes src/cog/VerbTable.inc: every verb of each game with its signature.

    tools/cogsignatures/generate.py SOURCES [--out FILE] [--list] [--show VERB]

SOURCES is the src/Cog folder of a copy of the engine reimplementation (its
verb functions and the tables that register them); it is read, never kept.
What comes out is facts only: names, the games that know them, the kind of
each value a verb pops and of what it pushes.

How a signature is found: each verb's C function pops its arguments last
first with typed calls (sithCogExec_PopThing, PopInt, ...) and pushes its
result with sithCogExec_Push*. The function is read statement by statement;
a pop inside a branch, a loop, the far side of a ?:, && or ||, or after a
return that only some paths take makes the verb variable: its count depends
on the values and is never checked. Helpers the function hands the stack to
are read in their place.

Inputs beside this file: spellings.txt (how the references write each name),
usenames.txt (argument names from the references' "Syntax:" and "Use:" lines,
held against the pops by usenames.py).
--list prints the counts, the verbs that are variable with the reason, and the
reference names that do not fit the pops; --show prints how one verb was read
and writes nothing. See README.md.
"""
import argparse
import os
import re
import sys

import usenames

HERE = os.path.dirname(os.path.abspath(__file__))

GAMES = ("jk", "mots", "jkup")

POP_KINDS = {
    "PopThing": "thing", "PopInt": "int", "PopFlex": "flex", "PopVector3": "vector",
    "PopSector": "sector", "PopSurface": "surface", "PopSound": "sound", "PopTemplate": "template",
    "PopCog": "cog", "PopMaterial": "material", "PopKeyframe": "keyframe", "PopModel3": "model",
    "PopAIClass": "ai", "PopString": "string", "PopValue": "any", "PopSymbolIdx": "any",
}
PUSH_KINDS = {"PushInt": "int", "PushFlex": "flex", "PushVector3": "vector", "Push3Floats": "vector",
              "PushVar": "any"}

# The files that register verbs and the functions that do it, per game mode.
REGISTRARS = ("sithCogFunction_Startup", "sithCogFunctionThing_Startup", "sithCogFunctionAI_Startup",
              "sithCogFunctionSurface_Startup", "sithCogFunctionSound_Startup", "sithCogFunctionSector_Startup",
              "sithCogFunctionPlayer_Startup", "jkCog_RegisterVerbs")
# Feature switches of the reimplementation seen inside the registrars: both
# only add registrations for modes the build supports, so they count as on.
KNOWN_SWITCHES = {"JKM_AI", "QOL_IMPROVEMENTS"}

# The base game binds "modifycoloreffect" to the function of FreeColorEffect
# (a slip of the original; only a later game fixed it). A count check would
# tell the script's author the verb takes one argument, which misleads more
# than it helps: the verb is left unchecked.
UNCHECKED = {"modifycoloreffect": "bound by the game to FreeColorEffect's function"}

# The expansion's GetCurInvWeapon: the reimplementation has its registration
# commented out, but the expansion's own scripts call it; its function pops
# and pushes as the base game's does.
EXTRA_BINDINGS = {"mots": {"getcurinvweapon": "sithCogFunctionThing_GetCurInvWeaponMots"}}

# Verbs whose pushed thingIdx is a template's, not a thing's (read by hand:
# the pushed thing is a template looked up by name, a thing's template or an
# actor's weapon template). Every other pushed thingIdx is a thing.
TEMPLATE_RESULTS = {"getthingtemplate", "loadtemplate", "getactorweapon", "getactorweapon2"}

def fail(text):
    sys.exit("cogsignatures: " + text)


# ---------------------------------------------------------------- C reading

def strip_comments(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            chunk = text[i:n if j < 0 else j + 2]
            out.append("\n" * chunk.count("\n"))
            i = n if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def strip_preprocessor(text, switches):
    """Keeps the branch a build with `switches` on would compile; drops directives."""
    out, stack = [], []  # stack of (taking this branch, any branch taken)
    for line in text.split("\n"):
        m = re.match(r"\s*#\s*(\w+)\s*(.*)", line)
        live = all(s[0] for s in stack)
        if not m:
            out.append(line if live else "")
            continue
        word, rest = m.group(1), m.group(2).strip()
        if word in ("ifdef", "ifndef"):
            on = rest in switches
            stack.append([on if word == "ifdef" else not on, False])
            stack[-1][1] = stack[-1][0]
        elif word == "if":
            # Only "#if 0" style switches-off appear inside functions.
            on = rest not in ("0", "false")
            stack.append([on, on])
        elif word == "elif":
            stack[-1] = [False, stack[-1][1]]
        elif word == "else":
            stack[-1] = [not stack[-1][1], True]
        elif word == "endif":
            stack.pop()
        out.append("")
    return "\n".join(out)


TOKEN = re.compile(r"""\s*(?:(?P<id>[A-Za-z_]\w*)|(?P<num>\d[\w.]*)|(?P<str>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')|"""
                   r"""(?P<op>->|\+\+|--|<<=|>>=|<<|>>|<=|>=|==|!=|&&|\|\||[-+*/%&|^]=|::|[^\s]))""")


def tokenize(text):
    tokens, pos = [], 0
    while True:
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            break
        pos = m.end()
        tokens.append(m.group(m.lastgroup))
    return tokens


def read_functions(folder, switches):
    """name -> (parameters, body tokens without the outer braces)."""
    functions = {}
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".c"):
            continue
        with open(os.path.join(folder, file), encoding="latin-1") as f:
            text = strip_preprocessor(strip_comments(f.read()), switches)
        for m in re.finditer(r"^[A-Za-z_][\w \t\*]*?\b(\w+)\s*\(([^;{)]*)\)\s*\{", text, re.M):
            start, depth = m.end() - 1, 0
            for end in range(start, len(text)):
                if text[end] == "{":
                    depth += 1
                elif text[end] == "}":
                    depth -= 1
                    if depth == 0:
                        break
            # Only the verb files' functions are read: a verb never hands its
            # own stack to the interpreter or the message senders.
            if file.startswith(("sithCogFunction", "jkCog")):
                functions[m.group(1)] = (m.group(2), tokenize(text[start + 1:end]))
    return functions


def close_of(tokens, i):
    """Index of the bracket closing tokens[i]."""
    pairs = {"(": ")", "{": "}", "[": "]"}
    want, depth = pairs[tokens[i]], 0
    for j in range(i, len(tokens)):
        if tokens[j] == tokens[i]:
            depth += 1
        elif tokens[j] == want:
            depth -= 1
            if depth == 0:
                return j
    fail("unbalanced brackets")


# ------------------------------------------------------- a verb's stack use

class Walk:
    """The pops and pushes of one verb function, with whether each happens on every path."""

    def __init__(self, functions):
        self.functions = functions
        self.pops = []      # (kind, conditional, C name the value is stored in)
        self.pushes = []    # (kind, expression tokens)
        self.reasons = set()
        self.left = False   # a return some paths take has been passed
        self.unreached = False  # after a return every path takes, until a label
        self.depth = 0

    def function(self, name):
        if self.depth > 8:
            fail("helpers nested too deep in " + name)
        self.depth += 1
        self.block(self.functions[name][1], conditional=False, loop=False)
        self.depth -= 1

    def block(self, t, conditional, loop):
        i = 0
        while i < len(t):
            i = self.statement(t, i, conditional, loop)

    def statement(self, t, i, conditional, loop):
        w = t[i]
        if w == "{":
            j = close_of(t, i)
            self.block(t[i + 1:j], conditional, loop)
            return j + 1
        if w in ("if", "switch", "while"):
            j = close_of(t, i + 1)
            # The head runs on every path that reaches it; a while's runs again and again.
            self.expression(t[i + 2:j], conditional, loop or w == "while")
            k = self.statement(t, j + 1, True, loop or w == "while")
            if w == "if" and k < len(t) and t[k] == "else":
                k = self.statement(t, k + 1, True, loop)
            return k
        if w == "for":
            j = close_of(t, i + 1)
            head = t[i + 2:j]
            first = head.index(";")
            self.expression(head[:first], conditional, loop)
            self.expression(head[first + 1:], True, True)
            return self.statement(t, j + 1, True, True)
        if w == "do":
            k = self.statement(t, i + 1, conditional, True)
            j = close_of(t, k + 1)  # while ( ... )
            self.expression(t[k + 2:j], True, True)
            return j + 2
        if w in ("case", "default"):
            return t.index(":", i) + 1
        if w in ("return", "goto", "break", "continue"):
            j = self.end_of_statement(t, i)
            self.expression(t[i + 1:j], conditional, loop)
            if w in ("return", "goto"):
                if conditional:
                    self.left = True
                else:
                    self.unreached = True
            return j + 1
        if w == ";":
            return i + 1
        if re.match(r"[A-Za-z_]\w*$", w) and i + 1 < len(t) and t[i + 1] == ":":
            # A label: reached again, by a goto that only some paths take.
            if self.unreached:
                self.unreached = False
                self.left = True
            return i + 2
        j = self.end_of_statement(t, i)
        self.expression(t[i:j], conditional, loop)
        return j + 1

    @staticmethod
    def end_of_statement(t, i):
        depth = 0
        for j in range(i, len(t)):
            if t[j] in "([{":
                depth += 1
            elif t[j] in ")]}":
                depth -= 1
            elif t[j] == ";" and depth == 0:
                return j
        return len(t)

    def expression(self, t, conditional, loop):
        if self.unreached:
            return
        branchy = False  # past a ?:, && or || in this expression
        for i, w in enumerate(t):
            if w in ("?", "&&", "||"):
                branchy = True
            if i + 1 >= len(t) or t[i + 1] != "(":
                continue
            m = re.match(r"sithCogExec_(\w+)$", w)
            cond = conditional or branchy or self.left
            if m and m.group(1) in POP_KINDS:
                if loop:
                    self.reasons.add("pops in a loop")
                elif cond:
                    self.reasons.add("pops on some paths only")
                self.pops.append((POP_KINDS[m.group(1)], cond or loop, self.stored_in(t, i)))
            elif m and m.group(1) in PUSH_KINDS:
                j = close_of(t, i + 1)
                self.pushes.append((PUSH_KINDS[m.group(1)], t[i + 2:j]))
            elif m and m.group(1).startswith(("Pop", "Push")):
                fail("unknown stack call " + w)
            elif w in self.functions and self.uses_stack(w) and self.passes_context(t, i):
                inner = Walk(self.functions)
                inner.depth = self.depth
                inner.function(w)
                for kind, c, name in inner.pops:
                    if loop:
                        self.reasons.add("pops in a loop")
                    elif cond:
                        self.reasons.add("pops on some paths only")
                    self.pops.append((kind, c or cond or loop, name))
                self.pushes += inner.pushes
                self.reasons |= inner.reasons
                if inner.left:
                    self.left = True

    @staticmethod
    def passes_context(t, i):
        j = close_of(t, i + 1)
        return any(re.match(r"(ctx|pCog|cog_ctx|cog)$", w) for w in t[i + 2:j])

    def uses_stack(self, name, seen=None):
        seen = seen or set()
        if name in seen or name not in self.functions:
            return False
        seen.add(name)
        body = self.functions[name][1]
        if any(w.startswith(("sithCogExec_Pop", "sithCogExec_Push")) for w in body):
            return True
        return any(self.uses_stack(w, seen) for w in body if w in self.functions)

    @staticmethod
    def stored_in(t, i):
        """The C variable a popped value is assigned to, when it is."""
        if i >= 2 and t[i - 1] == "=" and re.match(r"\w+$", t[i - 2]):
            return t[i - 2]
        return ""


def result_kind(pushes, verb):
    """What a verb pushes: none, a number kind, a vector, or a resource when every push says so."""
    if not pushes:
        return "none"
    kinds = set()
    for kind, expr in pushes:
        text = " ".join(expr)
        literal = re.fullmatch(r"(ctx|pCog|cog_ctx) , -?\s*\d+(\.\d*)?", text.replace("- ", "-")) is not None
        if kind == "int" and not literal:
            if re.search(r"->\s*thingIdx$", text):
                kinds.add("template" if verb in TEMPLATE_RESULTS else "thing")
                continue
            if re.search(r"->\s*selfCog$", text):
                kinds.add("cog")
                continue
        if literal and kind == "int":
            continue  # -1, 0, 1: what every kind pushes when it has nothing to give
        kinds.add(kind)
    if not kinds:
        return "int"
    if len(kinds) == 1:
        return kinds.pop()
    if kinds <= {"int", "flex"}:
        return "flex"
    if kinds <= {"int", "thing", "template", "cog"}:
        return "int"
    return "any"


# -------------------------------------------------------------- registration

def registrations(functions, mode):
    """verb name -> function name, as the registrars bind them in `mode` (jk or mots)."""
    flags = {"Main_bMotsCompat": mode == "mots", "Main_bDwCompat": False}
    bound = {}

    def truth(expr):
        words = set(re.findall(r"[A-Za-z_]\w*", expr))
        if not words <= set(flags):
            fail("a registration depends on " + ", ".join(sorted(words - set(flags))))
        py = expr.replace("&&", " and ").replace("||", " or ")
        py = re.sub(r"!(?!=)", " not ", py)
        return eval(py, {}, dict(flags))

    def walk(t, live):
        i = 0
        while i < len(t):
            w = t[i]
            if w == "if":
                j = close_of(t, i + 1)
                on = truth(" ".join(t[i + 2:j]))
                k = skip(t, j + 1, live and on)
                if k < len(t) and t[k] == "else":
                    k = skip(t, k + 1, live and not on)
                i = k
            elif w == "{":
                j = close_of(t, i)
                walk(t[i + 1:j], live)
                i = j + 1
            elif w == "sithCogScript_RegisterVerb":
                j = close_of(t, i + 1)
                args = [a for a in t[i + 2:j] if a != ","]
                if live:
                    bound[args[2].strip('"').lower()] = args[1]
                i = j + 1
            else:
                i += 1

    def skip(t, i, live):
        if t[i] == "{":
            j = close_of(t, i)
            walk(t[i + 1:j], live)
            return j + 1
        j = Walk.end_of_statement(t, i)
        walk(t[i:j + 1], live)
        return j + 1

    for registrar in REGISTRARS:
        walk(functions[registrar][1], True)
    return bound


def unofficial_patch_block(folder):
    """verb name -> function, and message names, registered under the "JK13" comment."""
    with open(os.path.join(folder, "sithCog.c"), encoding="latin-1") as f:
        text = f.read()
    at = text.find("// JK13")
    if at < 0:
        fail("no JK13 block in sithCog.c")
    open_brace = text.index("{", at)
    depth = 0
    for end in range(open_brace, len(text)):
        depth += {"{": 1, "}": -1}.get(text[end], 0)
        if depth == 0:
            break
    block = strip_comments(text[open_brace:end])
    verbs = {m.group(2).lower(): m.group(1)
             for m in re.finditer(r'RegisterVerb\(\s*\w+\s*,\s*(\w+)\s*,\s*"(\w+)"\s*\)', block)}
    messages = re.findall(r'RegisterMessageSymbol\(\s*\w+\s*,\s*\d+\s*,\s*"(\w+)"\s*\)', block)
    return verbs, messages


# ----------------------------------------------------------------- the table

def read_spellings():
    out = {}
    with open(os.path.join(HERE, "spellings.txt"), encoding="ascii") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                out[line.lower()] = line
    return out


def signature_of(functions, function, verb):
    if not functions[function][1]:
        # An empty stub (the reimplementation's GetHotkeyCog, SetHotkeyCog):
        # nothing is known of what the game pops or pushes.
        return {"args": [], "cnames": [], "result": "any",
                "variable": ["its function in the sources is an empty stub"]}
    walk = Walk(functions)
    walk.function(function)
    reasons = set(walk.reasons)
    if verb in UNCHECKED:
        reasons.add(UNCHECKED[verb])
    kinds, cnames = [], []
    for kind, _, stored in reversed(walk.pops):  # popped last first: reversed is the call's order
        if kind == "int" and re.match(r"(msg|message)", stored, re.I):
            kind = "message"
        kinds.append(kind)
        cnames.append(stored)
    return {"args": kinds, "cnames": cnames, "result": result_kind(walk.pushes, verb), "variable": sorted(reasons)}


def bindings(folder, functions):
    """game -> (verb name -> function) for every game, and the patch block's message names."""
    for registrar in REGISTRARS:
        if registrar not in functions:
            fail("no registrar " + registrar)
    bound = {"jk": registrations(functions, "jk"), "mots": registrations(functions, "mots")}
    for game, extra in EXTRA_BINDINGS.items():
        for verb, function in extra.items():
            if verb in bound[game]:
                fail(f"{verb} is registered in {game} now: drop it from EXTRA_BINDINGS")
            bound[game][verb] = function
    patch_verbs, patch_messages = unofficial_patch_block(folder)
    bound["jkup"] = dict(bound["jk"])
    bound["jkup"].update(patch_verbs)
    return bound, patch_messages


def build(folder):
    functions = read_functions(folder, KNOWN_SWITCHES)
    bound, patch_messages = bindings(folder, functions)
    spellings = read_spellings()
    names = usenames.read(os.path.join(HERE, "usenames.txt"), fail)

    rows = {}
    for game in GAMES:
        for verb, function in bound[game].items():
            if function not in functions:
                fail(f"{verb}: no function {function}")
            sig = signature_of(functions, function, verb)
            rows.setdefault(verb, {})[game] = (function, sig)
    missing = sorted(v for v in rows if v not in spellings)
    if missing:
        fail("no spelling for " + ", ".join(missing) + " (add them to spellings.txt)")
    unused = sorted(v for v in spellings if v not in rows)
    if unused:
        fail("spellings.txt names verbs no game registers: " + ", ".join(unused))
    unknown = sorted(v for v in names if v not in rows)
    if unknown:
        fail("usenames.txt names verbs no game registers: " + ", ".join(unknown))
    return rows, spellings, names, patch_messages


def merge(verb, by_game):
    """One row per verb: the games agree on what is popped; results merge to a kind all share."""
    sigs = [sig for _, sig in by_game.values()]
    first = sigs[0]
    for sig in sigs[1:]:
        if sig["args"] != first["args"] or sig["variable"] != first["variable"]:
            fail(f"{verb} pops differently in different games: the table needs a row per game")
    results = {sig["result"] for sig in sigs}
    if len(results) == 1:
        result = results.pop()
    elif "none" in results:
        fail(f"{verb} pushes a result in one game only")
    elif results <= {"int", "flex"}:
        result = "flex"
    elif "vector" in results or "string" in results:
        result = "any"
    else:
        result = "int"  # a resource in one game, a plain number in another
    return {"args": first["args"], "cnames": first["cnames"], "result": result, "variable": first["variable"],
            "games": [g for g in GAMES if g in by_game]}


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def emit(rows, spellings, names):
    """The C++ tables, sorted by name as the look-ups need; each verb's row gets its argument names."""
    merged = []
    for verb in sorted(rows, key=lambda v: spellings[v].lower()):
        sig = merge(verb, rows[verb])
        sig["names"], sig["name_problems"] = usenames.apply(sig["args"], sig["cnames"], sig["variable"],
                                                            names.get(verb))
        merged.append((verb, sig))
    arguments = []
    lines = []
    for verb, sig in merged:
        first = len(arguments)
        arguments += zip(sig["args"], sig["names"])
        mask = " | ".join({"jk": "kJk", "mots": "kMots", "jkup": "kJkup"}[g] for g in sig["games"])
        fixed = "false" if sig["variable"] else "true"
        lines.append(f"    {{{cpp_string(spellings[verb])}, {mask}, {fixed}, ValueKind::{sig['result'].capitalize()}, "
                     f"{first}, {len(sig['args'])}}},")
    out = ["// Generated by tools/cogsignatures/generate.py from the engine reimplementation's verb",
           "// functions; do not edit by hand (see tools/cogsignatures/README.md). Facts only: each",
           "// verb's name, its games, whether it pops the same on every path, its result's kind,",
           "// and its arguments (kind, name) in call order.",
           "// clang-format off",
           f"constexpr std::array<VerbArgument, {len(arguments)}> kVerbArguments = {{{{"]
    out += [f"    {{ValueKind::{kind.capitalize()}, {cpp_string(name)}}}," for kind, name in arguments]
    out += ["}};", "", f"constexpr std::array<VerbInfo, {len(lines)}> kVerbs = {{{{"]
    out += lines
    out += ["}};", "// clang-format on"]
    return "\n".join(out) + "\n", merged


def show(folder, verb):
    """How one verb's signature was read: its function in each game and each pop, for checking by hand."""
    functions = read_functions(folder, KNOWN_SWITCHES)
    bound = bindings(folder, functions)[0]
    for game in GAMES:
        function = bound[game].get(verb.lower())
        if not function:
            print(f"{game}: not registered")
            continue
        walk = Walk(functions)
        walk.function(function)
        pops = ", ".join(f"{kind} {name or '?'}{' (on some paths)' if c else ''}"
                         for kind, c, name in reversed(walk.pops))
        print(f"{game}: {function}: pops (call order) {pops or 'nothing'}; "
              f"pushes {', '.join(k for k, _ in walk.pushes) or 'nothing'}")


def main():
    parser = argparse.ArgumentParser(description="Writes the verb signature table.")
    parser.add_argument("sources", help="the reimplementation's src/Cog folder")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "..", "src", "cog", "VerbTable.inc"))
    parser.add_argument("--list", action="store_true", help="print the counts and the variable verbs")
    parser.add_argument("--show", metavar="VERB", help="print how VERB's signature was read, and write nothing")
    a = parser.parse_args()
    if a.show:
        show(a.sources, a.show)
        return
    rows, spellings, names, patch_messages = build(a.sources)
    text, merged = emit(rows, spellings, names)
    with open(a.out, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    if a.list:
        print_list(merged, spellings, names, patch_messages)


def print_list(merged, spellings, names, patch_messages):
    for game in GAMES:
        known = [sig for _, sig in merged if game in sig["games"]]
        fixed = sum(1 for sig in known if not sig["variable"])
        named = sum(1 for sig in known if usenames.is_named(sig["args"], sig["names"]))
        print(f"{game}: {len(known)} verbs, {fixed} with a fixed signature, {len(known) - fixed} variable; "
              f"{named} with argument names from the references")
    for verb, sig in merged:
        if sig["variable"]:
            print(f"  variable: {spellings[verb]} ({'/'.join(sig['games'])}): {'; '.join(sig['variable'])}")
    for verb, sig in merged:
        for problem in sig["name_problems"]:
            print(f"  names: {spellings[verb]} (usenames.txt line {names[verb].line}): {problem}")
    print("messages under the unofficial patch's block:", ", ".join(patch_messages))


if __name__ == "__main__":
    main()
