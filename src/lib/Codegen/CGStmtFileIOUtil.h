// Helpers shared by the record-file, printer-positioning and sort statement
// generators: the current block, a file's organization and access, record
// names and the values stored into the file control block.
#ifndef QMCOB_CODEGEN_CGSTMTFILEIOUTIL_H
#define QMCOB_CODEGEN_CGSTMTFILEIOUTIL_H

#include "AST/AST.h"
#include "Codegen/CGExpr.h"

#include "llvm/IR/IRBuilder.h"

#include <cstdint>
#include <string>

namespace qmcob {

class QmcobFcd;

namespace fileio {

// A builder appending to the current block.
llvm::IRBuilder<> builder();
// A new block placed right after the current one (after `after` if given).
llvm::BasicBlock *blockAfter(const char *name,
                             llvm::BasicBlock *after = nullptr);
void setCurrent(llvm::BasicBlock *bb);

ParaFileControl *controlOf(FileDescription *file);
FileOrganizationType organizationOf(FileDescription *file);
FileAccessModeType accessOf(FileDescription *file);
bool randomOrDynamic(FileDescription *file);

// The data description of a record name or other data identifier.
DataDescription *descOf(Expression *e);
// The file whose record the identifier names.
FileDescription *fileOfRecord(IdentifierExpression *record);

// The evaluated value of an expression, loaded when it came as an address.
llvm::Value *valueOf(CGExpr &e, Expression *expr);
// A value as an integer of the control block: character strings are made
// numeric, decimal numbers binary. Null after an internal error.
llvm::Value *integerOf(CGExpr &e, llvm::Value *v, int bits);
// An evaluation record of a binary value that a control-block field gives.
CGExpr binaryRecord(unsigned digits, EvalStorageType storage);

// A program or file name as a terminated literal.
llvm::Value *nameLiteral(const std::string &name);
std::string programName();

// The INTO move of READ and RETURN, made only when a record was read.
void moveIntoOnSuccess(QmcobFcd *fcd, Expression *record,
                       IdentifierExpression *into);

// A value made 16 bits wide.
llvm::Value *to16(llvm::Value *v);
llvm::Value *const16(int v);
// A count of lines (a part of the LINAGE clause, an ADVANCING value) by its
// whole value, as a subscript's: an i64, 0 for a value below 0, and at most
// QMCOB_LINES_MAX, more than any page or file holds, so that no sum of
// counts and margins passes 64 bits. Null after an internal error.
llvm::Value *linesOf(Expression *count);
llvm::Value *constLines(std::int64_t v);

} // namespace fileio
} // namespace qmcob

#endif
