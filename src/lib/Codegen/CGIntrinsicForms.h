// The argument and result forms of the intrinsic generators that make one
// runtime call: literal integers and texts read at compile time, null
// operands for omitted arguments, and the integer, text and double results.
#ifndef QMCOB_CODEGEN_CGINTRINSICFORMS_H
#define QMCOB_CODEGEN_CGINTRINSICFORMS_H

#include "AST/IntrinsicRules.h"
#include "Codegen/CGExpr.h"

#include <string>
#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class BuiltinFunc;
class QmcobOperand;

// The source name of a function, such as "IDEAL-TRIM".
std::string intrinsicName(const FunctionIdentifierExpression *fn);

// The arguments of a function in source order into `out`; false, with a
// diagnostic at the function, when there are fewer than `min` or more than
// `max`.
bool intrinsicArgumentsBetween(FunctionIdentifierExpression *fn,
                               std::vector<Expression *> &out, size_t min,
                               size_t max);

// A numeric literal's text read as an integer (atoi): stops at a decimal
// point, 0 for a text that does not begin with digits. Another expression is
// a diagnostic at the function and gives null; `position` (1-based) names
// it.
llvm::Value *literalIntegerArg(FunctionIdentifierExpression *fn,
                               Expression *arg, int position);
// The compile-time value behind literalIntegerArg; `ok` tells whether `arg`
// is a numeric literal.
int literalIntegerValue(Expression *arg, bool &ok);

// A non-numeric literal's text with a NUL byte, as an i8* into the literal
// pool. Another expression is a diagnostic at the function and gives null.
llvm::Value *literalTextArg(FunctionIdentifierExpression *fn, Expression *arg,
                            int position);

// The null i8* of an absent template.
llvm::Value *nullTextArg();

// The i32 flag, 1 or 0, that tells a reader of numeric texts whether the
// program's decimal point is the comma.
llvm::Value *decimalCommaArg();

// Whether every slot of a call's argument vector was filled (an argument
// that failed to generate leaves its slot null).
bool allArgsFilled(const std::vector<llvm::Value *> &args);

// Result records: a 32-bit integer of `digits` digits at scale 0; a text
// whose length is `length`.
void describeIntegerResult(CGExpr &rec, unsigned digits);
void describeTextResult(CGExpr &rec, llvm::Value *length);

// Calls `fn` with `args`, whose slot `resultSlot` (the last when negative)
// receives the first byte of a string temporary; the call's i32 result is
// the text's length. Returns the temporary's storage, or null when an
// argument is missing.
llvm::Value *callIntoStringTemp(CGExpr &rec, BuiltinFunc &&fn,
                                std::vector<llvm::Value *> &args,
                                int resultSlot = -1);

// A stack buffer of `size` bytes in the current function's entry block and
// the i8* to its first byte; `buffer` receives the array itself.
llvm::Value *sizedTextBuffer(unsigned size, const char *name,
                             llvm::Value *&buffer);

// Evaluates a function argument in `rec` as text: a number becomes its
// text first. Null when the argument has no value.
llvm::Value *evaluateAsText(CGExpr &rec, Expression *arg);

// The two-byte class of an evaluated text: DC_NATIONAL for a national
// item, literal or function value, DC_DBCS for a DBCS item, DC_NONE for
// any other value.
DataCategory twoByteCategory(const CGExpr &rec);

// The descriptor of an evaluated text argument, its category the value's
// two-byte class when it has one (a national literal is otherwise
// described as alphanumeric), so that the runtime counts its characters.
QmcobOperand *textOperandOf(CGExpr &rec, llvm::Value *v);

// A national or DBCS text narrowed to single-byte characters as DISPLAY-OF
// narrows it, into a text buffer of `bound` bytes at least, `rec` then
// describing it as alphanumeric; any other value is returned as it is.
llvm::Value *narrowTwoByteText(CGExpr &rec, llvm::Value *v, int bound);

// The byte bound of the text result of a function after the first 72
// kinds, from its arguments' lengths; 0 for the others.
int extendedTextBound(CGExpr &self, FunctionIdentifierExpression *fn);

// The length of a data identifier, its reference modification applied: in
// bytes (LENGTH OF), or in character positions (FUNCTION LENGTH: a whole
// national item has two bytes to the character). The start and length of a
// reference-modified DBCS item count its characters, of a national item its
// bytes; a DBCS item or reference is measured in bytes by both.
llvm::Value *identifierLength(CGExpr &self, DataIdentifierExpression *id,
                              bool characters);

// The length of a special register: 4 for LENGTH OF and ADDRESS OF, the
// run-time length of XML-TEXT, the size of the item that holds any other.
llvm::Value *lengthOfSpecialRegister(CGExpr &self,
                                     SpecialRegisterIdentifierExpression *sr);

// The characters a nonnumeric literal stands for, the null that ends a
// null-terminated literal included; a national literal's stored bytes, or
// with `characters` its characters of two bytes.
int literalLength(const NonNumericLiteralExpression *lit, bool characters);

} // namespace qmcob

#endif
