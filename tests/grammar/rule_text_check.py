#!/usr/bin/env python3
"""The grammar generator refuses action blocks whose header does not match
the rule table, naming the file, the rule and both texts.

Each case copies the grammar sources to a scratch folder, alters one file
and runs the generator; the real sources must generate cleanly.

Usage: rule_text_check.py GEN_PARSER_PY GRAMMAR_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

PROC_970 = ('procedure_division: procedure_header opt_procedure_body')
RW_3006 = ('report_description: RW_RD word _is GLOBAL DOT '
           'report_data_description_list')


def replace_once(path, old, new):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    if text.count(old) != 1:
        raise AssertionError('%s: %r is not there exactly once' % (path, old))
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text.replace(old, new))


def drop_line(path, line):
    replace_once(path, line + '\n', '')


# (name, file to alter, alteration, texts the message must hold); an empty
# list of texts means the generator must succeed.
CASES = [
    ('the real grammar generates', None, None, []),
    ('a production changed in the rule table names the rule and both texts',
     'rules.txt',
     lambda p: replace_once(p, '970 ' + PROC_970 + '\n',
                            '970 ' + PROC_970 + ' DOT\n'),
     ['actions/proc.yy', 'rule 970', '"' + PROC_970 + '"',
      '"' + PROC_970 + ' DOT"']),
    ('a production changed in a header names the file and the rule',
     'actions/envdata.yy',
     lambda p: replace_once(p, '%rule 45 environment_division: ENVIRONMENT '
                            'DIVISION DOT\n',
                            '%rule 45 environment_division: ENVIRONMENT '
                            'DIVISION\n'),
     ['actions/envdata.yy', 'rule 45',
      '"environment_division: ENVIRONMENT DIVISION"',
      '"environment_division: ENVIRONMENT DIVISION DOT"']),
    ('a header with the wrong number names the rule it claims',
     'actions/envdata.yy',
     lambda p: replace_once(p, '%rule 67 object_computer_paragraph:',
                            '%rule 68 object_computer_paragraph:'),
     ['actions/envdata.yy', 'rule 68',
      '"opt_object_computer_entry_list:"']),
    ('a header without its production text names the rule',
     'actions/proc.yy',
     lambda p: replace_once(p, '%rule 970 ' + PROC_970 + '\n', '%rule 970\n'),
     ['actions/proc.yy', 'rule 970', '"' + PROC_970 + '"']),
    ('a block of a rule the table does not have names the rule',
     'rules.txt',
     lambda p: drop_line(p, '3006 ' + RW_3006),
     ['actions/rwidms.yy', 'rule 3006 is not in rules.txt',
      '"' + RW_3006 + '"']),
    ('a rule missing inside the table names the gap',
     'rules.txt',
     lambda p: drop_line(p, '970 ' + PROC_970),
     ['rules.txt', 'rule 971 where rule 970 should be']),
    ('a rule without an action block names the rule',
     'actions/envdata.yy',
     lambda p: drop_line(p, '%rule 68 opt_object_computer_entry_list:\n'
                         '{ $$ = nullptr; }'),
     ['rule 68 has no action block', '"opt_object_computer_entry_list:"']),
    ('a rule with two blocks names the second one',
     'actions.yy',
     lambda p: replace_once(p, '%rule 3001 _integer: integer',
                            '%rule 3001 _integer: integer\n'
                            '%rule 3001 _integer: integer'),
     ['actions.yy', 'rule 3001 has a second action block']),
]


def run_case(generator, grammar_dir, scratch, case):
    name, target, alter, expected = case
    copy = os.path.join(scratch, 'grammar')
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(grammar_dir, copy)
    if target:
        alter(os.path.join(copy, target))
    out_yy = os.path.join(scratch, 'out.yy')
    if os.path.exists(out_yy):
        os.remove(out_yy)
    run = subprocess.run([sys.executable, generator, copy, out_yy],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                         universal_newlines=True)
    faults = []
    if not expected:
        if run.returncode != 0 or not os.path.exists(out_yy):
            faults.append('generator failed:\n' + run.stderr)
        return faults
    if run.returncode == 0:
        faults.append('generator accepted the altered grammar')
    if os.path.exists(out_yy):
        faults.append('generator wrote a grammar file')
    for text in expected:
        if text not in run.stderr:
            faults.append('message lacks %r' % text)
    if faults:
        faults.append('message was:\n' + run.stderr)
    return faults


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: rule_text_check.py GEN_PARSER_PY GRAMMAR_DIR')
    generator, grammar_dir = sys.argv[1:]
    failed = 0
    with tempfile.TemporaryDirectory() as scratch:
        for case in CASES:
            faults = run_case(generator, grammar_dir, scratch, case)
            print('%s: %s' % ('FAIL' if faults else 'ok', case[0]))
            for fault in faults:
                print('  ' + fault)
            failed += bool(faults)
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
