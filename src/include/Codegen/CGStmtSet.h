// SET: indexes, pointers, condition-names and mnemonic switches.
#ifndef QMCOB_CODEGEN_CGSTMTSET_H
#define QMCOB_CODEGEN_CGSTMTSET_H

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class Expression;
class IdentifierExpression;
class SetItem;
class SetStatement;
class SetToValue;
class Word;

class CGStmtSet {
public:
  void emitStmtSet(SetStatement *stmt);
  void emitSetItem(SetItem *item);
  void emitSetItemToMnemonic(SetToValue *value, Word *mnemonicName);
  // SET receiver TO value (NULL, TRUE or an expression); also used by
  // PERFORM VARYING for index receivers.
  void emitSetItemToType(SetToValue *value, IdentifierExpression *receiver);
  void emitSetItemUpDown(SetToValue *by, IdentifierExpression *receiver,
                         bool down);

  // A MOVE of `sender` to `receiver` made in memory with the move rule the
  // checker gives the pair, generated at once (SET, INITIALIZE REPLACING).
  static void emitImpliedMove(Expression *sender, IdentifierExpression *receiver);
  // The value of an integer operand (index, binary or decimal item, literal)
  // as an i32: narrower values extended by the operand's own sign when
  // `byOwnSign`, else always by sign; null after an internal error.
  static llvm::Value *evaluateToInt32(Expression *e, bool byOwnSign);
};

} // namespace qmcob

#endif
