// MOVE and the elementary moves that other statement generators need: the
// sending value is evaluated into an evaluation record, the move rule picks a
// receiver routine, and the routine stores into the receiving item.
#ifndef QMCOB_CODEGEN_CGSTMTMOVE_H
#define QMCOB_CODEGEN_CGSTMTMOVE_H

#include "Analyzer/MoveRule.h"

#include <list>
#include <utility>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class CGExpr;
class DataDescription;
class Expression;
class IdentifierExpression;
class MoveStatement;

// One sending/receiving pair of MOVE, ADD or SUBTRACT CORRESPONDING.
typedef std::pair<DataDescription *, DataDescription *> CorrespondingPair;
typedef std::list<CorrespondingPair *> CorrespondingList;

class CGStmtMove {
public:
  CGStmtMove() = default;

  // A whole MOVE statement, into the current block.
  void emitStmtMove(MoveStatement *stmt);
  // MOVE CORRESPONDING; only the first receiver is used.
  void moveByCorresponding(MoveStatement *stmt);
  // Appends the corresponding subordinate pairs of two groups to `out`,
  // in the receiving group's order, depth first.
  static void getCorrespondingList(DataDescription *sending,
                                   DataDescription *receiving,
                                   CorrespondingList &out);

  // True, with a diagnostic at `receiver`, for a numeric item of USAGE
  // NATIONAL, which has no stored form of a numeric value.
  static bool refusesNumericValue(Expression *receiver);

  // One elementary move; the sending operand is evaluated here.
  void emitElemMove(Expression *source, IdentifierExpression *receiver,
                    MoveRule rule);
  // Stores an evaluated value into `receiver`. Callers outside MOVE pass
  // MR_NONE: the rule is then derived from the value's category. Returns the
  // i32 size-error flag for moves into numeric receivers that can detect a
  // size error (rules 2 and 4), null otherwise.
  llvm::Value *assignElem(llvm::Value *value, CGExpr &record,
                          IdentifierExpression *receiver, MoveRule rule);
  // Stores into a NUMERIC receiver by its USAGE (UNSTRING uses it).
  llvm::Value *assignElemToNumeric(llvm::Value *value, CGExpr &record,
                                   IdentifierExpression *receiver);

  // Run-time checks of receiving items.
  void assignElemCheckIndex(Expression *source, IdentifierExpression *receiver,
                            MoveRule rule);
  // `requested` is the reference-modified length asked for, when it was
  // bounded to the item (null otherwise).
  llvm::Value *assignElemCheckOverflow(IdentifierExpression *receiver,
                                       llvm::Value *length,
                                       llvm::Value *requested);
  llvm::Value *assignElemCheckOdoSize(IdentifierExpression *receiver,
                                      llvm::Value *length);
  void assignElemCheckReferMod(IdentifierExpression *receiver,
                               llvm::Value *length);

  // Asks the numeric receiver routines to detect size errors.
  void setCheckSize(bool b) { CheckSize = b; }
  bool getCheckSize() const { return CheckSize; }

  // Character receivers.
  void assignElemStringRule(llvm::Value *value, CGExpr &record,
                            IdentifierExpression *receiver);
  void assignElemToAlphaCommon(llvm::Value *value, CGExpr &record,
                               IdentifierExpression *receiver);
  void assignElemToAlphaNumericEdited(llvm::Value *value, CGExpr &record,
                                      IdentifierExpression *receiver);
  void assignElemToDBCS(llvm::Value *value, CGExpr &record,
                        IdentifierExpression *receiver);

  // Numeric receivers.
  llvm::Value *assignElemNumericRule(llvm::Value *value, CGExpr &record,
                                     IdentifierExpression *receiver);
  llvm::Value *assignElemToBinary(llvm::Value *value, CGExpr &record,
                                  IdentifierExpression *receiver);
  llvm::Value *assignElemBinaryToBinary(llvm::Value *value, CGExpr &record,
                                        IdentifierExpression *receiver);
  llvm::Value *assignElemDecNumberToBinary(llvm::Value *value, CGExpr &record,
                                           IdentifierExpression *receiver);
  llvm::Value *assignElemToBinary128(llvm::Value *value, CGExpr &record,
                                     IdentifierExpression *receiver);
  llvm::Value *assignElemToPacked(llvm::Value *value, CGExpr &record,
                                  IdentifierExpression *receiver);
  llvm::Value *assignElemToZoned(llvm::Value *value, CGExpr &record,
                                 IdentifierExpression *receiver);
  llvm::Value *assignElemToNumericEdited(llvm::Value *value, CGExpr &record,
                                         IdentifierExpression *receiver);
  void assignElemToEFP(llvm::Value *value, CGExpr &record,
                       IdentifierExpression *receiver);
  void assignElemToIFP(llvm::Value *value, CGExpr &record,
                       IdentifierExpression *receiver);
  void assignPackedToPacked(llvm::Value *value, CGExpr &record,
                            IdentifierExpression *receiver);
  void assignZonedToZoned(llvm::Value *value, CGExpr &record,
                          IdentifierExpression *receiver);
  void assignStringToPacked(llvm::Value *value, CGExpr &record,
                            IdentifierExpression *receiver);

private:
  bool CheckSize = false;
};

} // namespace qmcob

#endif
