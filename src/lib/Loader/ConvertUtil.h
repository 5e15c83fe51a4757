// Static operations of the conversion: location nodes, the USAGE word table,
// the level-number hierarchy, the pointer-redefinition rewrite, the
// expansion of abbreviated combined relations, and the conversion's
// diagnostics.
#ifndef TARPAN_LOADER_CONVERTUTIL_H
#define TARPAN_LOADER_CONVERTUTIL_H

#include <cstdio>
#include <list>
#include <string>

#include "AST/DataEnums.h"
#include "AST/Node.h"

namespace qmcob {
class Condition;
class DataDescription;
class FileDescription;
class RelationalCondition;
} // namespace qmcob

namespace tarpan {

class DataDescription;
class Node;
class Word;

// One problem of the user's source that the conversion found (an invalid
// level hierarchy, an abbreviated relation without a comparison). The
// checker prints them with its own diagnostics; any of them fails the
// compilation.
struct ConvertDiagnostic {
  qmcob::Node *Location;
  std::string Message;
};

class ConvertUtil {
public:
  // The AST location of a parse-tree node: its position in the file that
  // holds the text before copybook expansion.
  static qmcob::Node *getNodeFromTarpan(Node *node);

  // The usage kind named by a USAGE descriptor word; 0 for an unknown word.
  static qmcob::UsageType getUsageFromWord(Word *word);

  // Links the entries of a flat list (source order) into their level-number
  // hierarchy and returns a new list of the roots.
  static qmcob::DataDescList *setDataDescListOrder(qmcob::DataDescList *flat);

  // Orders a file description's records into their hierarchy: its record
  // list keeps the roots, each of which points back to the file.
  static void orderQmcobFileDesc(qmcob::FileDescription *fd);

  // The roots of one report's group entries, linked into their hierarchy.
  static qmcob::ReportDataDescList *
  orderQmcobReportDesc(qmcob::DataDescList *entries);

  // Turns a 4-byte binary item that redefines a pointer into an 8-byte
  // native binary item, for the entry and all its children.
  static void processPtrRedefOption(DataDescription *entry);

  // Expands a relation whose right operand is an abbreviated combined
  // expression into full relations joined by combined conditions.
  static qmcob::Condition *
  setAbbrRelationalCondition(qmcob::RelationalCondition *rel);

  // The diagnostics of the current conversion, in the order found; cleared
  // when a new program is converted.
  static void reportError(qmcob::Node *loc, std::string message);
  static const std::list<ConvertDiagnostic> &getDiagnostics();
  static void clearDiagnostics();
  // Prints the diagnostics in the checker's line format on `out`; true when
  // there was any.
  static bool printDiagnostics(std::FILE *out);
};

// Counts the nesting of statements, conditions and expressions while they
// are converted. Deeper than MaxDepth, the node is refused with one
// diagnostic naming its line and is converted to nothing, so that no stage
// recurses without bound.
class NestingGuard {
public:
  static constexpr unsigned MaxDepth = 100000;
  explicit NestingGuard(Node *node);
  ~NestingGuard() { --Depth; }
  NestingGuard(const NestingGuard &) = delete;
  NestingGuard &operator=(const NestingGuard &) = delete;
  // False when the node is too deep to be converted.
  bool allowed() const { return Depth <= MaxDepth; }

private:
  static unsigned Depth;
  static bool Reported;
  friend class ConvertUtil;
};

} // namespace tarpan

#endif
