#!/usr/bin/env python3
"""Write the bison grammar of the COBOL parser from its data files.

Inputs, all in the grammar directory (cobparser/lib/Parser/grammar):
  tokens.txt     "NAME NUMBER" per named token, in number order
  rules.txt      "N lhs: sym ..." per rule, rule 2 on (rule 1 is implicit),
                 numbered without gaps
  prologue.yy    declarations written before the token list
  actions.yy     hand-written actions, one block per rule: a header line
                 "%rule N lhs: sym ..." (the rule's line of rules.txt) followed
                 by the action text; an empty block keeps $$ = $1
  actions/*.yy   more action blocks, one file per area of the grammar; the
                 text before a file's first block is its preamble, written
                 as a %code block after the prologue
  epilogue.yy    code written after the rules

Every rule has exactly one block. A header whose production text is not the
text of its rule in rules.txt (or names a rule that rules.txt does not have)
stops the generator: the message names the file, the rule and both texts, so
that an action block never silently lands on another rule.

Mid-rule actions appear in rules.txt as their own empty rules named "@N"
(value used) or "$@N" (value unused) and as that symbol in the enclosing
rule; bison makes these rules from an action written inside the enclosing
rule, so they are emitted inline and not as rules of their own.

Usage: gen_parser.py [--check] [--skip AREA[,AREA...]] GRAMMAR_DIR OUTPUT_YY
  --check  write nothing; fail when OUTPUT_YY differs from what it would be
  --skip   leave out the named actions/AREA.yy files (their rules get
           "{ $$ = nullptr; }")
The output is written only when it changes, so the build redoes bison only
for a real change.
"""
import os
import re
import sys

# Tokens whose symbol order differs from their number order: the character
# tokens stand among the named ones.
CHARS_AFTER = {'MINUS': ["'*'", "'/'"], 'EXPONENT': ["'^'"]}
CHARS_AT_END = ["','", "':'"]

# Operator precedence, lowest first.
PRECEDENCE = [
    ('%left', 'OR'),
    ('%left', 'AND'),
    ('%left', 'EXOR TOK_EXOR'),
    ('%right', 'NOT'),
    ('%left', 'PLUS MINUS'),
    ('%left', "'*' '/'"),
    ('%left', 'EXPONENT'),
    ('%right', "'^'"),
]


# A renumbered rule table makes every later header disagree: the first
# faults say enough.
MAX_REPORTED = 20


RULE_LINE = re.compile(r'^(\d+) (\S+):(.*)$')
RULE_HEADER = re.compile(r'^%rule (\d+)(.*)$')
MIDRULE_SYMBOL = re.compile(r'^\$?@\d+$')


class GrammarError(Exception):
    """A fault of the grammar's data files; the message says where."""


def read(grammar_dir, name):
    with open(os.path.join(grammar_dir, name), encoding='utf-8') as f:
        return f.read()


def production(lhs, rhs):
    """The text of a rule as rules.txt writes it: "lhs: sym sym"."""
    return ' '.join([lhs + ':'] + rhs)


def load_rules(grammar_dir):
    """The rules of rules.txt as (number, lhs, rhs symbols), in order."""
    rules = []
    path = os.path.join(grammar_dir, 'rules.txt')
    with open(path, encoding='utf-8') as f:
        for lineno, line in enumerate(f, 1):
            m = RULE_LINE.match(line.rstrip('\n'))
            if not m:
                raise GrammarError('%s:%d: bad rule line: %s'
                                   % (path, lineno, line.rstrip('\n')))
            num = int(m.group(1))
            expected = rules[-1][0] + 1 if rules else 2
            if num != expected:
                raise GrammarError('%s:%d: rule %d where rule %d should be '
                                   '(rules are numbered from 2 without gaps)'
                                   % (path, lineno, num, expected))
            rules.append((num, m.group(2), m.group(3).split()))
    return rules


def parse_action_text(text, where, actions, texts, errors):
    """Adds the "%rule N lhs: ..." blocks of one action file to `actions`,
    checking each header's production text against `texts` (rule number to
    text of rules.txt); a mismatch is added to `errors`. Returns the file's
    preamble (the text before its first block)."""
    current = None
    preamble = []
    for lineno, line in enumerate(text.split('\n'), 1):
        m = RULE_HEADER.match(line) if line.startswith('%rule') else None
        if m:
            current = int(m.group(1))
            header = ' '.join(m.group(2).split())
            if current in actions:
                errors.append('%s:%d: rule %d has a second action block'
                              % (where, lineno, current))
            elif current not in texts:
                errors.append('%s:%d: rule %d is not in rules.txt '
                              '(header: "%s")' % (where, lineno, current,
                                                  header))
            elif header != texts[current]:
                errors.append('%s:%d: rule %d: the header reads "%s" but '
                              'rules.txt reads "%s"'
                              % (where, lineno, current, header,
                                 texts[current]))
            actions[current] = []
            continue
        if current is None:
            preamble.append(line)
        else:
            actions[current].append(line)
    return '\n'.join(preamble).strip()


def load_actions(grammar_dir, rules, skip=()):
    """The action blocks of actions.yy and of every actions/*.yy file (one
    file per area of the grammar), and the preambles of the area files,
    which are written as %code blocks after the prologue."""
    texts = {num: production(lhs, rhs) for num, lhs, rhs in rules}
    actions = {}
    errors = []
    parse_action_text(read(grammar_dir, 'actions.yy'),
                      os.path.join(grammar_dir, 'actions.yy'), actions, texts,
                      errors)
    preambles = []
    area_dir = os.path.join(grammar_dir, 'actions')
    if os.path.isdir(area_dir):
        for name in sorted(os.listdir(area_dir)):
            if not name.endswith('.yy') or name[:-3] in skip:
                continue
            rel = os.path.join('actions', name)
            pre = parse_action_text(read(grammar_dir, rel),
                                    os.path.join(grammar_dir, rel), actions,
                                    texts, errors)
            if pre:
                preambles.append('/* ' + rel + ' */\n%code {\n' + pre + '\n}')
    if not skip:
        for num, _, _ in rules:
            if num not in actions:
                errors.append('rule %d has no action block (rules.txt: "%s")'
                              % (num, texts[num]))
    if errors:
        if len(errors) > MAX_REPORTED:
            errors = errors[:MAX_REPORTED] + [
                '... %d more faults of the same files'
                % (len(errors) - MAX_REPORTED)]
        raise GrammarError('\n'.join(errors))
    blocks = {n: '\n'.join(v).rstrip() for n, v in actions.items()}
    return blocks, preambles


def is_midrule(sym):
    return MIDRULE_SYMBOL.match(sym) is not None


def token_section(grammar_dir):
    out = ['%token TOK_EOF 0', '%token YYUNDEF 257']
    for line in read(grammar_dir, 'tokens.txt').split('\n'):
        if not line.strip():
            continue
        name, num = line.split()
        out.append('%%token %s %s' % (name, num))
        for ch in CHARS_AFTER.get(name, []):
            out.append('%%token %s' % ch)
    for ch in CHARS_AT_END:
        out.append('%%token %s' % ch)
    out.append('')
    for kind, syms in PRECEDENCE:
        out.append('%s %s' % (kind, syms))
    return '\n'.join(out)


def rule_section(rules, actions):
    midrule_rules = {}
    for num, lhs, rhs in rules:
        if is_midrule(lhs):
            midrule_rules[lhs] = num
    out = []
    for num, lhs, rhs in rules:
        if is_midrule(lhs):
            continue
        syms = []
        for s in rhs:
            if is_midrule(s):
                mid = midrule_rules[s]
                default = '{ $$ = nullptr; }' if s.startswith('@') else '{ }'
                syms.append(actions.get(mid, default))
            else:
                syms.append(s)
        body = ' '.join(syms) if syms else '%empty'
        action = actions.get(num, '{ $$ = nullptr; }').strip()
        action = '\n'.join('    ' + l if l else l for l in action.split('\n'))
        out.append('%s: %s\n%s\n  ;' % (lhs, body, action))
    return '\n'.join(out)


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == '--check'
    if check:
        args = args[1:]
    skip = ()
    if len(args) >= 2 and args[0] == '--skip':
        skip = tuple(a for a in args[1].split(',') if a)
        args = args[2:]
    if len(args) != 2:
        sys.exit('usage: gen_parser.py [--check] [--skip AREAS] GRAMMAR_DIR '
                 'OUTPUT_YY')
    grammar_dir, output = args
    try:
        rules = load_rules(grammar_dir)
        actions, preambles = load_actions(grammar_dir, rules, skip)
    except GrammarError as e:
        for message in str(e).split('\n'):
            sys.stderr.write('gen_parser: ' + message + '\n')
        sys.exit(1)
    text = '\n'.join([
        read(grammar_dir, 'prologue.yy').rstrip(), ''] +
        [p + '\n' for p in preambles] + [
        token_section(grammar_dir), '',
        '%start start', '',
        '%%', '',
        rule_section(rules, actions), '',
        '%%', '',
        read(grammar_dir, 'epilogue.yy').rstrip(), ''])
    if check:
        with open(output, encoding='utf-8') as f:
            if f.read() != text:
                sys.exit('gen_parser: %s is not the generated grammar; run '
                         'tools/grammar/gen_parser.py' % output)
        return
    if os.path.exists(output):
        with open(output, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
