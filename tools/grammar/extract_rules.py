#!/usr/bin/env python3
"""Extract the rule tables and the token list of the grammar description.

Reads the markdown description of the grammar once and writes two plain
data files that the rest of the build uses:

  rules.txt   one line per rule, "N lhs: sym sym ..." (rule numbers 2 on;
              rule 1, "$accept: start TOK_EOF", is implicit)
  tokens.txt  one line per named token, "NAME NUMBER", in number order

Usage: extract_rules.py DESCRIPTION.md RULES_OUT TOKENS_OUT
"""
import re
import sys

CODE_OR_EMPTY = re.compile(r'`([^`]*)`|\(empty\)')

# Rows of the DCLGEN header that stand in the table of another nonterminal:
# their left-hand side is the one rule 804 names at that place.
LHS_BY_FIRST_RULE = {
    805: 'dcl_owner', 807: 'dcl_at', 820: 'dcl_language', 822: 'dcl_names',
    824: 'dcl_struncture', 832: 'dcl_dbcssymbol', 843: 'dcl_rmargin',
}


def fail(msg):
    sys.stderr.write('extract_rules: ' + msg + '\n')
    sys.exit(1)


def parse_numbers(cell, where):
    """Turn '12', '3, 4', '5-9', '5 to 9' (or a mix joined by ';') into ints."""
    nums = []
    for part in re.split(r'[;,]', cell):
        part = part.strip()
        m = re.match(r'^(\d+)\s*(?:-|to)\s*(\d+)$', part)
        if m:
            nums.extend(range(int(m.group(1)), int(m.group(2)) + 1))
        elif re.match(r'^\d+$', part):
            nums.append(int(part))
        else:
            fail('%s: bad rule number cell %r' % (where, cell))
    return nums


def parse_rhs_list(cell):
    """All right-hand sides written in one cell, in order."""
    out = []
    for m in CODE_OR_EMPTY.finditer(cell):
        out.append(m.group(1).split() if m.group(1) is not None else [])
    return out


def split_cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def extract_rules(lines, start, end):
    rules = {}
    lhs = None
    table = None  # header cells of the table being read
    for i in range(start, end):
        line = lines[i]
        where = 'line %d' % (i + 1)
        m = re.match(r'^\*\*([^*]+)\*\*$', line)
        if m:
            lhs = m.group(1)
            continue
        if not line.startswith('|'):
            table = None
            continue
        cells = split_cells(line)
        if table is None:
            table = cells
            continue
        if re.match(r'^:?-+:?$', cells[0]):
            continue
        if table[0] == 'Rule':
            nums = parse_numbers(cells[0], where)
            rhs = parse_rhs_list(cells[1])
            name = LHS_BY_FIRST_RULE.get(nums[0], lhs)
        elif table[0] == 'Nonterminal' and table[1] == 'Rules':
            # Optional-word rows: the empty rule first, then the listed words.
            name = cells[0]
            nums = parse_numbers(cells[1], where)
            rhs = [[]] + parse_rhs_list(cells[2])
        else:
            continue
        if len(nums) != len(rhs):
            fail('%s: %d rule numbers but %d right-hand sides'
                 % (where, len(nums), len(rhs)))
        if name is None:
            fail('%s: rule without a left-hand side' % where)
        for n, r in zip(nums, rhs):
            if n in rules:
                fail('%s: rule %d given twice' % (where, n))
            rules[n] = (name, r)
    return rules


def extract_tokens(lines, start, end):
    tokens = []
    for i in range(start, end):
        m = re.match(r'^- (\d+) to (\d+): (.*)$', lines[i])
        if not m:
            continue
        first, last = int(m.group(1)), int(m.group(2))
        names = re.findall(r'`([^`]+)`', m.group(3))
        if len(names) != last - first + 1:
            fail('line %d: token count does not match its range' % (i + 1))
        if first != 258 + len(tokens):
            fail('line %d: token numbers not consecutive' % (i + 1))
        tokens.extend((n, first + k) for k, n in enumerate(names))
    return tokens


def find(lines, heading):
    for i, l in enumerate(lines):
        if re.match(heading, l):
            return i
    fail('heading %r not found' % heading)


def main():
    if len(sys.argv) != 4:
        fail('usage: extract_rules.py DESCRIPTION.md RULES_OUT TOKENS_OUT')
    lines = open(sys.argv[1], encoding='utf-8').read().split('\n')
    gstart = find(lines, r'# .*Source units and identification division')
    gend = find(lines, r'# Order of building')
    rules = extract_rules(lines, gstart, gend)
    missing = [n for n in range(2, max(rules) + 1) if n not in rules]
    if missing:
        fail('rules missing: %s' % missing[:20])
    tstart = find(lines, r'# .*Token vocabulary')
    tokens = extract_tokens(lines, tstart, gstart)
    if not tokens or tokens[-1][1] != 1062:
        fail('token list does not end at 1062')
    with open(sys.argv[2], 'w') as out:
        for n in sorted(rules):
            name, rhs = rules[n]
            out.write('%d %s: %s\n' % (n, name, ' '.join(rhs)))
    with open(sys.argv[3], 'w') as out:
        for name, num in tokens:
            out.write('%s %d\n' % (name, num))


if __name__ == '__main__':
    main()
