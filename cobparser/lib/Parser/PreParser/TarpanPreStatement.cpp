/*
 * Builds the records of COPY and REPLACE statements and gives access to their replacing pairs. The
 * copy record takes copies of the strings it is given but keeps the joining and list pointers
 * themselves, so those objects must stay alive while the record is used. Both records share the
 * two list helpers: an absent list has size 0, but asking for its begin or end is an error. A
 * reader therefore checks the size before it iterates.
 */
#include "TarpanPreStatement.h"

#include <utility>

#include "QmAssert.h"

namespace tarpan {

// Size of a possibly absent replacing list.
static size_t listSize(const ReplacingList *list) {
  return list ? list->size() : 0;
}

// Begin or end of a replacing list that must be present.
static ReplacingListIt listEdge(ReplacingList *list, bool atEnd) {
  if (!list)
    QM_UNREACHABLE("NULL Reference");
  return atEnd ? list->end() : list->begin();
}

Joining::Joining(std::string disjoin, std::string join, JoiningType type)
    : Disjoin(std::move(disjoin)), Join(std::move(join)), Type(type) {}

Replacing::Replacing(std::string target, std::string substitute)
    : Target(std::move(target)), Substitute(std::move(substitute)) {}

CopyStatement::CopyStatement(std::string *obj, std::string *lib,
                             std::string *sup, Joining *join,
                             ReplacingList *list, std::string *pre,
                             std::string *suf)
    : PPStatement(PP_STMT_COPY) {
  // This must come before the dereference below; the text name is the one argument that may not be
  // null.
  QM_ASSERT(obj != nullptr, "COPY statement without a text name");
  CopyObject = *obj;
  if (lib)
    CopyLib = *lib;
  // Only the presence of the SUPPRESS argument counts; its text is not kept.
  IsSuppress = sup != nullptr;
  Join = join;
  ReplaceList = list;
  if (pre)
    Prefix = *pre;
  if (suf)
    Suffix = *suf;
}

size_t CopyStatement::getReplaceListSize() const {
  return listSize(ReplaceList);
}

ReplacingListIt CopyStatement::getReplaceListBegin() const {
  return listEdge(ReplaceList, false);
}

ReplacingListIt CopyStatement::getReplaceListEnd() const {
  return listEdge(ReplaceList, true);
}

ReplaceStatement::ReplaceStatement(ReplacingList *list, bool isOff)
    : PPStatement(PP_STMT_REPLACE), ReplaceList(list), IsOff(isOff) {}

size_t ReplaceStatement::getReplaceListSize() const {
  return listSize(ReplaceList);
}

ReplacingListIt ReplaceStatement::getReplaceListBegin() const {
  return listEdge(ReplaceList, false);
}

ReplacingListIt ReplaceStatement::getReplaceListEnd() const {
  return listEdge(ReplaceList, true);
}

} // namespace tarpan
