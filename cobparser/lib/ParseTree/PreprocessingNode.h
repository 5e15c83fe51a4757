// Records the source reader keeps beside the tree: EXEC blocks, comment lines
// and copybooks. They are plain values, not nodes.
#ifndef TARPAN_PARSETREE_PREPROCESSINGNODE_H
#define TARPAN_PARSETREE_PREPROCESSINGNODE_H

#include <string>

namespace tarpan {

enum ExecStmtType {
  EXEC_STMT_NONE = 0,
  EXEC_STMT_CICS = 1,
  EXEC_STMT_SQL = 2,
  EXEC_STMT_SQL_INCLUDE = 3,
  EXEC_STMT_ETC = 4
};

// Has no setters: the constructor shapes the text and builds the location string, and both then
// stay fixed.
class PPExecStatement {
public:
  PPExecStatement(ExecStmtType type, std::string content, std::string fileName,
                  unsigned int lbl, unsigned int lbc, unsigned int lel,
                  unsigned int lec);
  ExecStmtType getType() const { return Type; }
  std::string getContent() const { return Content; }
  std::string getLocation() const { return Location; }

private:
  ExecStmtType Type;
  // Leading blanks are already cut to one: three blanks before SELECT leave " SELECT".
  std::string Content;
  // File name and span in one string, such as "A(10.12-14.20)"; the separate numbers are not kept.
  std::string Location;
};

class PPComment {
public:
  PPComment() {}
  unsigned int getLineNum() const { return LineNum; }
  void setLineNum(unsigned int v) { LineNum = v; }
  unsigned int getColumnNum() const { return ColumnNum; }
  void setColumnNum(unsigned int v) { ColumnNum = v; }
  std::string getCommentStr() const { return CommentStr; }
  void setCommentStr(std::string s) { CommentStr = std::move(s); }

private:
  unsigned int LineNum = 1;
  unsigned int ColumnNum = 1;
  std::string CommentStr;
};

// Both line numbers stay 0 until filled in from outside.
class CopybookInformation {
public:
  std::string CopybookName;
  std::string CopybookParentName;
  int LineBegin = 0;
  int LineEnd = 0;
};

} // namespace tarpan

#endif
