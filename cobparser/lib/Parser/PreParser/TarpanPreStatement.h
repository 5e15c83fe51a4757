// Records of one COPY, ++INCLUDE, -INC or REPLACE statement, as the statement
// parser builds them for the source reader: the copy record with its joining
// phrase and replacing pairs, and the replace record. Records and everything
// they point to are never freed by their readers.
#ifndef TARPAN_PREPARSER_TARPANPRESTATEMENT_H
#define TARPAN_PREPARSER_TARPANPRESTATEMENT_H

#include <cstddef>
#include <list>
#include <string>

namespace tarpan {

enum PPStmtType { PP_STMT_NONE = 0, PP_STMT_COPY = 1, PP_STMT_REPLACE = 2 };

enum JoiningType {
  PP_JOIN_NONE = 0,
  PP_JOIN_PREFIX = 1,
  PP_JOIN_SUFFIX = 2,
  PP_DISJOIN_PREFIX = 3,
  PP_DISJOIN_SUFFIX = 4
};

class Replacing;
typedef std::list<Replacing *> ReplacingList;
typedef ReplacingList::iterator ReplacingListIt;

// Common base: the kind of statement the record holds.
class PPStatement {
public:
  explicit PPStatement(PPStmtType type) : Type(type) {}
  ~PPStatement() {}

  PPStmtType getType() const { return Type; }

private:
  PPStmtType Type;
};

// The JOINING or DISJOINING ... JOINING phrase of a COPY statement.
class Joining {
public:
  Joining(std::string disjoin, std::string join, JoiningType type);

  std::string getDisjoining() const { return Disjoin; }
  std::string getJoining() const { return Join; }
  JoiningType getJoiningType() const { return Type; }

private:
  std::string Disjoin;
  std::string Join;
  JoiningType Type;
};

// One operand pair of a REPLACING phrase or a REPLACE statement, each operand
// as written (pseudo-text keeps its "==" delimiters, literals their quotes).
class Replacing {
public:
  Replacing(std::string target, std::string substitute);

  std::string getTarget() const { return Target; }
  std::string getSubstitute() const { return Substitute; }

private:
  std::string Target;
  std::string Substitute;
};

// A COPY, ++INCLUDE or -INC statement. Null arguments stand for absent
// phrases; `obj` must be given.
class CopyStatement : public PPStatement {
public:
  CopyStatement(std::string *obj, std::string *lib, std::string *sup,
                Joining *join, ReplacingList *list, std::string *pre,
                std::string *suf);

  std::string getCopyObject() const { return CopyObject; }
  std::string getCopyLib() const { return CopyLib; }
  bool getIsSuppress() const { return IsSuppress; }
  Joining *getJoining() const { return Join; }
  std::string getPrefix() const { return Prefix; }
  std::string getSuffix() const { return Suffix; }

  size_t getReplaceListSize() const;
  ReplacingListIt getReplaceListBegin() const;
  ReplacingListIt getReplaceListEnd() const;

private:
  std::string CopyObject;
  std::string CopyLib;
  bool IsSuppress = false;
  Joining *Join = nullptr;
  ReplacingList *ReplaceList = nullptr;
  std::string Prefix;
  std::string Suffix;
};

// A REPLACE statement: its pairs, or OFF (no list).
class ReplaceStatement : public PPStatement {
public:
  ReplaceStatement(ReplacingList *list, bool isOff);

  bool getIsOff() const { return IsOff; }

  size_t getReplaceListSize() const;
  ReplacingListIt getReplaceListBegin() const;
  ReplacingListIt getReplaceListEnd() const;

private:
  ReplacingList *ReplaceList;
  bool IsOff;
};

} // namespace tarpan

#endif // TARPAN_PREPARSER_TARPANPRESTATEMENT_H
