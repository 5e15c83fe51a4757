// Conditions of the main grammar in the standard COBOL grouping: NOT binds
// one simple condition, then EXOR, AND, OR (left to right), and an
// abbreviated combined relation condition stands for the full relations it
// abbreviates.
#ifndef TARPAN_PARSER_GRAMMARCONDITION_H
#define TARPAN_PARSER_GRAMMARCONDITION_H

#include "Expression.h"

namespace tarpan {

// The condition that a relation read with its abbreviated continuation
// (A = B OR C AND D = E) stands for: every abbreviated relation gets the
// subject and the operator in effect, and the pieces are grouped by
// precedence. A relation without continuation is returned as it is; node
// is the span of the whole relation as read.
Condition *resolveAbbrCondition(RelationalCondition *relation, Node *node);

// left OP right, regrouped by precedence: the operands may be unbracketed
// combined conditions whose grouping the parser could not know.
Condition *combineConditions(Node *node, CombinedOperatorType type,
                             Word *opWord, Condition *left, Condition *right);

// Gives the last chain built by combineConditions the begin positions of
// all its operators; called when the parse ends.
void settleConditionChains();

// NOT applied to the first simple condition of operand (the whole operand
// when it is a single or bracketed condition).
Condition *negateCondition(Node *node, Word *notWord, Condition *operand);

} // namespace tarpan

#endif
