/*
 * Turns scanner locations and token texts into nodes and words for the grammar, and prints its
 * errors and warnings. The word builders take their location from makeNode, so a word needs file
 * names in both begin and beginOrg. The two grammar reports get the message text and the pass
 * option from the context, then print through syntaxError and syntaxWarn.
 */
#include "TarpanParsingUtil.h"

#include <iostream>

#include "ParserContext.h"

namespace tarpan {

static const std::string &fileNameOf(const position &p) {
  QM_ASSERT(p.filename, "location without a file name");
  return *p.filename;
}

Node *makeNode(TarpanLocation l) {
  // File names come from the two begin points only; the end points give just line and column, so a
  // span that ends in another file keeps the name of the file it starts in.
  return new Node(fileNameOf(l.begin), l.begin.line, l.begin.column,
                  l.end.line, l.end.column, fileNameOf(l.beginOrg),
                  l.beginOrg.line, l.beginOrg.column, l.endOrg.line,
                  l.endOrg.column, EX_NODE_TYPE_NONE);
}

Node *makeNode(TarpanLocation a, TarpanLocation b) {
  return makeNode(makeNode(a), makeNode(b));
}

Node *makeNode(Node *start, Node *end) {
  QM_ASSERT(start && end, "location node of a null node");
  return new Node(start->getFileName(), start->getBeginLineNo(),
                  start->getBeginCharPos(), end->getEndLineNo(),
                  end->getEndCharPos(), start->getFileNameOrg(),
                  start->getBeginLineNoOrg(), start->getBeginCharPosOrg(),
                  end->getEndLineNoOrg(), end->getEndCharPosOrg(),
                  EX_NODE_TYPE_NONE);
}

Word *makeWord(void *value, TarpanLocation l, bool isReserved) {
  if (!value)
    return nullptr;
  return new Word(makeNode(l), *static_cast<std::string *>(value), isReserved);
}

Word *makeWord(void *first, TarpanLocation firstLoc, void *second,
               TarpanLocation secondLoc, bool isReserved) {
  if (!first || !second)
    return nullptr;
  return new Word(makeNode(firstLoc, secondLoc),
                  *static_cast<std::string *>(first) +
                      *static_cast<std::string *>(second),
                  isReserved);
}

TokenWord *makeTokenWord(void *value, TarpanLocation l,
                         TarpanParser::token::yytokentype t) {
  // For a null value makeWord returns null and the keyword would hold no word, so the check comes
  // first.
  QM_ASSERT(value, "keyword without a token text");
  return new TokenWord(makeWord(value, l, true), t);
}

TokenWordList *makeTokenWordList(void *value, TarpanLocation l,
                                 TarpanParser::token::yytokentype t) {
  return new TokenWordList(1, makeTokenWord(value, l, t));
}

void syntaxWarn(const TarpanLocation &l, const std::string &m,
                bool passError) {
  if (passError)
    return;
  std::cout << "** Warning ** (" << l << ") " << m << std::endl;
}

void syntaxError(const TarpanLocation &l, const std::string &m,
                 bool passError) {
  if (passError)
    return;
  std::cerr << "** Error ** (" << l << ") " << m << std::endl;
}

void grammarError(ParserContext &ctx, const TarpanLocation &l,
                  ParserErrorCode code) {
  // Counted apart from the printing, as syntaxError may stay silent: in TarpanFactory the pass
  // option is also true after stopParse, and errors met then still raise the count.
  ctx.getErrorManager().increaseErrorCount();
  syntaxError(l, ctx.getErrorManager().errorString(code),
              ctx.passErrorOption());
}

void grammarWarning(ParserContext &ctx, const TarpanLocation &l,
                    ParserErrorCode code) {
  syntaxWarn(l, ctx.getErrorManager().errorString(code),
             ctx.passErrorOption());
}

} // namespace tarpan
