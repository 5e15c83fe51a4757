// GLOBAL USE AFTER ERROR declaratives: a program's own serve the programs
// it contains as well, when those have none of their own that applies.
#ifndef QMCOB_AST_GLOBALUSE_H
#define QMCOB_AST_GLOBALUSE_H

namespace qmcob {

class SourceUnit;

// Whether the program has a GLOBAL USE AFTER ERROR declarative.
bool hasGlobalErrorUse(const SourceUnit &unit);
// Whether a program containing it has one.
bool underGlobalErrorUse(const SourceUnit &unit);

} // namespace qmcob

#endif
