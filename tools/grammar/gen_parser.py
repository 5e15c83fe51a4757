#!/usr/bin/env python3
"""Write the bison grammar of the COBOL parser from its data files.

Inputs (all in cobparser/lib/Parser/grammar unless given):
  tokens.txt     "NAME NUMBER" per named token, in number order
  rules.txt      "N lhs: sym ..." per rule, rule 2 on (rule 1 is implicit)
  prologue.yy    declarations written before the token list
  actions.yy     hand-written actions, one block per rule: a line "%rule N"
                 followed by the action text; rules without a block get
                 "{ $$ = nullptr; }"
  actions/*.yy   more action blocks, one file per area of the grammar; the
                 text before a file's first block is its preamble, written
                 as a %code block after the prologue
  epilogue.yy    code written after the rules

Mid-rule actions appear in rules.txt as their own empty rules named "@N"
(value used) or "$@N" (value unused) and as that symbol in the enclosing
rule; bison makes these rules from an action written inside the enclosing
rule, so they are emitted inline and not as rules of their own.

Usage: gen_parser.py [--check] [--skip AREA[,AREA...]] RULES_TXT OUTPUT_YY
  --check  write nothing; fail when OUTPUT_YY differs from what it would be
  --skip   leave out the named actions/AREA.yy files (their rules get the
           default action)
The output is written only when it changes, so the build redoes bison only
for a real change.
"""
import os
import re
import sys

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                    'cobparser', 'lib', 'Parser', 'grammar')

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


def read(name):
    with open(os.path.join(HERE, name), encoding='utf-8') as f:
        return f.read()


def parse_action_text(text, where, actions):
    """Adds the "%rule N" blocks of one action file to `actions`; returns the
    file's preamble (the text before its first block)."""
    current = None
    preamble = []
    for line in text.split('\n'):
        m = re.match(r'^%rule (\d+)\s*$', line)
        if m:
            current = int(m.group(1))
            if current in actions:
                sys.exit('gen_parser: rule %d has two action blocks (%s)'
                         % (current, where))
            actions[current] = []
            continue
        if current is None:
            preamble.append(line)
        else:
            actions[current].append(line)
    return '\n'.join(preamble).strip()


def load_actions(skip=()):
    """The action blocks of actions.yy and of every actions/*.yy file (one
    file per area of the grammar), and the preambles of the area files,
    which are written as %code blocks after the prologue."""
    actions = {}
    parse_action_text(read('actions.yy'), 'actions.yy', actions)
    preambles = []
    area_dir = os.path.join(HERE, 'actions')
    if os.path.isdir(area_dir):
        for name in sorted(os.listdir(area_dir)):
            if not name.endswith('.yy') or name[:-3] in skip:
                continue
            rel = os.path.join('actions', name)
            pre = parse_action_text(read(rel), rel, actions)
            if pre:
                preambles.append('/* ' + rel + ' */\n%code {\n' + pre + '\n}')
    blocks = {n: '\n'.join(v).rstrip() for n, v in actions.items()}
    return blocks, preambles


def load_rules(path):
    rules = []
    for line in open(path, encoding='utf-8'):
        m = re.match(r'^(\d+) (\S+):(.*)$', line.rstrip('\n'))
        if not m:
            sys.exit('gen_parser: bad rule line: ' + line)
        rules.append((int(m.group(1)), m.group(2), m.group(3).split()))
    return rules


def is_midrule(sym):
    return re.match(r'^\$?@\d+$', sym) is not None


def token_section():
    out = ['%token TOK_EOF 0', '%token YYUNDEF 257']
    for line in read('tokens.txt').split('\n'):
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
        sys.exit('usage: gen_parser.py [--check] [--skip AREAS] RULES_TXT '
                 'OUTPUT_YY')
    rules = load_rules(args[0])
    actions, preambles = load_actions(skip)
    text = '\n'.join([
        read('prologue.yy').rstrip(), ''] + [p + '\n' for p in preambles] + [
        token_section(), '',
        '%start start', '',
        '%%', '',
        rule_section(rules, actions), '',
        '%%', '',
        read('epilogue.yy').rstrip(), ''])
    if check:
        with open(args[1], encoding='utf-8') as f:
            if f.read() != text:
                sys.exit('gen_parser: %s is not the generated grammar; run '
                         'tools/grammar/gen_parser.py' % args[1])
        return
    if os.path.exists(args[1]):
        with open(args[1], encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(args[1], 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
