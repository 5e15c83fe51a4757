// XML GENERATE and XML PARSE. XML GENERATE has the runtime write the XML
// text of the FROM item into a generation buffer, copies it into the
// receiving item, sets COUNT IN and XML-CODE and takes the exception
// phrases: a FROM item of fixed size is described to the runtime in one
// call, one with OCCURS DEPENDING ON tables piece by piece with run-time
// loops. XML PARSE is a loop that asks the runtime for one event at a time
// and performs the processing procedure for each.
#ifndef QMCOB_CODEGEN_CGSTMTXML_H
#define QMCOB_CODEGEN_CGSTMTXML_H

#include <map>
#include <vector>

namespace llvm {
class Value;
} // namespace llvm

namespace qmcob {

class CFGBlock;
class DataDescription;
class Expression;
class IdentifierExpression;
class QmcobOperand;
class SubscriptModifier;
class XMLGenerateStatement;
class XMLParseStatement;

class CGStmtXml {
public:
  // XML GENERATE: the general form, or the piecewise form when the FROM
  // item holds a table with OCCURS DEPENDING ON or more occurrences than
  // the general form lists.
  void emitStmtXmlGenerate(XMLGenerateStatement *stmt);
  void emitStmtXmlGenerateGeneral(XMLGenerateStatement *stmt);
  void emitStmtXmlGenerateOdo(XMLGenerateStatement *stmt);
  // XML PARSE: fills the blocks that the graph builder made for the loop.
  void emitStmtXmlParse(XMLParseStatement *stmt);

  // A descriptor of the whole item an identifier names, taken as a group
  // (a document or a receiving item); null after an error.
  static llvm::Value *wholeItemOperand(IdentifierExpression *id);
  // The same descriptor itself, from the pool of temporaries.
  static QmcobOperand *receiverOperand(IdentifierExpression *id);
  // XML-CODE as the program sees it (a big-endian binary item).
  static void storeXmlCode(llvm::Value *code);
  static llvm::Value *loadXmlCode();
  // Ends the current block: a true `failed` to the exception phrase of
  // `decider`, a false one to its not-exception phrase, a missing phrase to
  // the end block.
  static void branchOnException(llvm::Value *failed, CFGBlock *decider);

private:
  typedef std::vector<llvm::Value *> ArgList;

  // The generation buffer, the address of the length variable and the size
  // limit S (an i32 constant, or the length of a reference-modified
  // receiver, whose descriptor `Into` is then made before the document) of
  // one XML GENERATE.
  struct Target {
    llvm::Value *Buffer = nullptr;
    llvm::Value *Length = nullptr;
    llvm::Value *Size = nullptr;
    llvm::Value *Into = nullptr;
  };

  bool beginGenerate(XMLGenerateStatement *stmt);
  void emitFromXmlGenerate(XMLGenerateStatement *stmt);
  void finishGenerate(XMLGenerateStatement *stmt, llvm::Value *result);
  // The conversion item of every numeric item under the FROM item, paired in
  // the order in which the checker made them.
  void mapConversionItems(XMLGenerateStatement *stmt);
  void mapConversionItems(DataDescription *item,
                          std::vector<DataDescription *>::const_iterator &next,
                          std::vector<DataDescription *>::const_iterator end);

  // The walk over the FROM item, shared by both forms. The general form
  // appends the tags and elements to `Args`; the piecewise form calls the
  // runtime for each and keeps the first failing result in `Result`.
  void emitGroupXmlGenerate(DataDescription *item, SubscriptModifier *subs);
  void emitChildrenXmlGenerate(DataDescription *item, SubscriptModifier *subs);
  void emitElemXmlGenerate(DataDescription *item, SubscriptModifier *subs);
  void emitElemEachXmlGenerate(DataDescription *item, SubscriptModifier *subs);
  // Runs `body` for every occurrence of a table, with the enclosing
  // subscripts and the occurrence's own: unrolled in the general form, a
  // run-time loop in the piecewise form.
  void emitOccursXmlGenerate(DataDescription *table, SubscriptModifier *subs,
                             void (CGStmtXml::*body)(DataDescription *,
                                                     SubscriptModifier *));
  void emitTableLoop(DataDescription *table, SubscriptModifier *subs,
                     void (CGStmtXml::*body)(DataDescription *,
                                             SubscriptModifier *));
  void emitGroupOccurrence(DataDescription *item, SubscriptModifier *subs);
  // A copy of `subs` (none: an empty list) with `extra` appended when it is
  // given; the address computation uses up the list it is given.
  static SubscriptModifier *subscriptsPlus(SubscriptModifier *subs,
                                           Expression *extra);
  void emitTag(DataDescription *item, bool close);
  void keepResult(llvm::Value *call);

  // The text form of one element occurrence: its operand descriptor and,
  // when the descriptor is numeric-edited, the picture it is edited by
  // (null otherwise). False after a compile error.
  bool elementOperand(DataDescription *item, SubscriptModifier *subs,
                      llvm::Value *&operand, llvm::Value *&picture);

  ArgList *Args = nullptr;
  Target Gen;
  llvm::Value *Result = nullptr;
  std::map<DataDescription *, DataDescription *> ConvItems;
};

} // namespace qmcob

#endif
