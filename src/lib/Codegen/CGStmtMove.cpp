// Generation of MOVE and of the elementary moves.
#include "Codegen/CGStmtMove.h"

#include "Codegen/CGEmit.h"

using namespace qmcob;

void CGStmtMove::emitStmtMove(MoveStatement*) {
  codegenInternalError("MOVE: emitStmtMove is not generated yet");
}

void CGStmtMove::moveByCorresponding(MoveStatement*) {
  codegenInternalError("MOVE: moveByCorresponding is not generated yet");
}

void CGStmtMove::getCorrespondingList(DataDescription*, DataDescription*, CorrespondingList&) {
  codegenInternalError("MOVE: getCorrespondingList is not generated yet");
}

void CGStmtMove::emitElemMove(Expression*, IdentifierExpression*, MoveRule) {
  codegenInternalError("MOVE: emitElemMove is not generated yet");
}

llvm::Value *CGStmtMove::assignElem(llvm::Value*, CGExpr&, IdentifierExpression*, MoveRule) {
  codegenInternalError("MOVE: assignElem is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToNumeric(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToNumeric is not generated yet");
  return nullptr;
}

void CGStmtMove::assignElemCheckIndex(Expression*, IdentifierExpression*, MoveRule) {
  codegenInternalError("MOVE: assignElemCheckIndex is not generated yet");
}

llvm::Value *CGStmtMove::assignElemCheckOverflow(IdentifierExpression*, llvm::Value*) {
  codegenInternalError("MOVE: assignElemCheckOverflow is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemCheckOdoSize(IdentifierExpression*, llvm::Value*) {
  codegenInternalError("MOVE: assignElemCheckOdoSize is not generated yet");
  return nullptr;
}

void CGStmtMove::assignElemCheckReferMod(IdentifierExpression*, llvm::Value*) {
  codegenInternalError("MOVE: assignElemCheckReferMod is not generated yet");
}

void CGStmtMove::assignElemStringRule(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemStringRule is not generated yet");
}

void CGStmtMove::assignElemToAlphaCommon(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToAlphaCommon is not generated yet");
}

void CGStmtMove::assignElemToAlphaNumericEdited(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToAlphaNumericEdited is not generated yet");
}

void CGStmtMove::assignElemToDBCS(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToDBCS is not generated yet");
}

llvm::Value *CGStmtMove::assignElemNumericRule(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemNumericRule is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToBinary(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToBinary is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemBinaryToBinary(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemBinaryToBinary is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemDecNumberToBinary(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemDecNumberToBinary is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToBinary128(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToBinary128 is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToPacked(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToPacked is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToZoned(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToZoned is not generated yet");
  return nullptr;
}

llvm::Value *CGStmtMove::assignElemToNumericEdited(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToNumericEdited is not generated yet");
  return nullptr;
}

void CGStmtMove::assignElemToEFP(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToEFP is not generated yet");
}

void CGStmtMove::assignElemToIFP(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignElemToIFP is not generated yet");
}

void CGStmtMove::assignPackedToPacked(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignPackedToPacked is not generated yet");
}

void CGStmtMove::assignZonedToZoned(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignZonedToZoned is not generated yet");
}

void CGStmtMove::assignStringToPacked(llvm::Value*, CGExpr&, IdentifierExpression*) {
  codegenInternalError("MOVE: assignStringToPacked is not generated yet");
}
