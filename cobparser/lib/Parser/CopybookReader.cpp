// COPY statements: copybook search, the copybook stack and IDMS modules.
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>

#include "QmTextFile.h"
#include "TarpanFactory.h"
#include "TarpanParsingUtil.h"
#include "TarpanPreFactory.h"
#include "TarpanPreprocessor.h"
#include "TarpanScanner.h"

namespace tarpan {

namespace {
const int CopyBufferSize = 131072;

// The pieces of a ':'-separated variable; an unset variable gives none.
void addEnvDirs(const char *name, std::list<std::string> &dirs) {
  const char *Value = std::getenv(name);
  if (!Value)
    return;
  std::string S(Value);
  size_t B = 0;
  for (;;) {
    size_t E = S.find(':', B);
    dirs.push_back(S.substr(B, E == std::string::npos ? E : E - B));
    if (E == std::string::npos)
      return;
    B = E + 1;
  }
}

// What a candidate path of a member is: a file that can be read, something
// else that is there (a folder, a device, a pipe), or nothing. A pipe is
// never opened here, which could wait for a writer without end.
enum class Candidate { None, File, Other };

Candidate candidateAt(const std::string &path) {
  struct stat St;
  if (stat(path.c_str(), &St) != 0)
    return Candidate::None;
  if (!S_ISREG(St.st_mode))
    return Candidate::Other;
  std::ifstream In(path);
  return In.good() ? Candidate::File : Candidate::None;
}

// A module path is taken when something is there: one that is no file is
// refused when it is read, naming it, rather than passed over.
bool canOpen(const std::string &path) {
  return candidateAt(path) != Candidate::None;
}

std::string caseOf(std::string s, bool upper) {
  for (char &C : s)
    C = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(C))
                                : std::tolower(static_cast<unsigned char>(C)));
  return s;
}

std::string locationText(const TarpanLocation &loc) {
  std::ostringstream Out;
  Out << loc;
  return Out.str();
}

std::string fileOf(const position &pos) {
  return pos.filename ? *pos.filename : std::string();
}
} // namespace

int TarpanPreprocessor::parsingPreStatement(const char *str,
                                            TarpanLocation *location,
                                            TarpanLocation *beginLoc,
                                            bool declareOption, bool,
                                            std::string sqlStr) {
  (void)declareOption;
  TarpanPreFactory Pre;
  Pre.OriginLocationStr = locationText(*location);
  int R = Pre.createParseTree(str);
  if (R != 0) {
    noteInvalidStatement(str, beginLoc ? *beginLoc : *location);
    return R;
  }
  PPStatement *Stmt = Pre.getPPStatement();
  if (!Stmt)
    return 0;
  switch (Stmt->getType()) {
  case PP_STMT_COPY:
    return handleCopyStatement(static_cast<CopyStatement *>(Stmt), str,
                               location, beginLoc, sqlStr);
  case PP_STMT_REPLACE:
    return handleReplaceStatement(static_cast<ReplaceStatement *>(Stmt));
  default:
    return 0;
  }
}

// A COPY or REPLACE statement the pre-parser refused joins the parse's
// errors, so that the XML export's error document names it.
void TarpanPreprocessor::noteInvalidStatement(const char *str,
                                              const TarpanLocation &at) {
  if (!Factory || !at.begin.filename || !at.beginOrg.filename)
    return;
  std::istringstream In(str);
  std::string Word;
  In >> Word;
  std::string Upper = caseOf(Word, true);
  std::string Message = Upper == "REPLACE" ? "Invalid ReplaceStatement"
                                           : "Invalid CopyStatement";
  Factory->getErrorManager().addError(
      new ParseError(makeNode(at), Upper, Message));
  Factory->getErrorManager().noteInputError();
}

int TarpanPreprocessor::handleCopyStatement(CopyStatement *stmt,
                                            const char *str,
                                            TarpanLocation *location,
                                            TarpanLocation *beginLoc,
                                            const std::string &sqlStr) {
  // A member copied by a member copied with REPLACING or JOINING is read
  // under the same pairs; after it the including member's text goes on
  // under them, as does the including source when the member is refused.
  ReplaceItemList *OuterRepl = CopyReplList;
  JoiningItemList *OuterJoining = CopyJoiningList;
  int R = 0;
  if (stmt->getJoining())
    R = handleCopyJoiningClause(stmt);
  else if (stmt->getReplaceListSize() > 0)
    R = handleCopyReplClause(stmt);
  if (R != 0)
    return R;
  R = pushInputBuffer(stmt, str, location, beginLoc, sqlStr);
  if (R != 0) {
    CopyReplList = OuterRepl;
    CopyJoiningList = OuterJoining;
    return R;
  }
  InputStack.back()->OuterReplList = OuterRepl;
  InputStack.back()->OuterJoiningList = OuterJoining;
  return 0;
}

// The search of a COPY statement's member, made once per parse for each
// name: a member copied many times is looked for once. Only a file found is
// kept, so that a member added while the parse runs (beside a folder of its
// name, too) is found at its next COPY.
std::string TarpanPreprocessor::searchCopyFile(std::string copyName,
                                               const std::string &libPath,
                                               bool isSql) {
  std::string Key = copyName + '\0' + libPath + (isSql ? "\0S" : "\0C");
  auto Known = FoundPaths.find(Key);
  if (Known != FoundPaths.end())
    return Known->second;
  std::string Found = openCopyFile(std::move(copyName), libPath, isSql);
  if (!Found.empty() && qm::lookAtTextFile(Found) == qm::TextFile::Open)
    FoundPaths.emplace(std::move(Key), Found);
  return Found;
}

std::string TarpanPreprocessor::openCopyFile(std::string copyName,
                                             std::string libPath, bool isSql) {
  if (!copyName.empty() && (copyName[0] == '\'' || copyName[0] == '"'))
    copyName = copyName.size() >= 2
                   ? copyName.substr(1, copyName.size() - 2)
                   : std::string();
  std::list<std::string> Dirs;
  if (DeclareOption && isSql)
    addEnvDirs("DB2INCLUDE", Dirs);
  Dirs.insert(Dirs.end(), CopyLibList.begin(), CopyLibList.end());
  Dirs.push_back(libPath);
  bool Redozivero = Factory && Factory->getModuleType() == MODULE_REDOZIVERO;
  // An EXEC SQL INCLUDE member is searched as a COPY member is.
  if (!(Redozivero && !CopyLibList.empty()))
    addEnvDirs("QMCOBCPY", Dirs);
  if (const char *Pwd = std::getenv("PWD"))
    Dirs.push_back(Pwd);
  addEnvDirs("SYSLIB", Dirs);

  static const char *const Suffixes[] = {"",    "cpy", "CPY", "cbl",
                                         "CBL", "cob", "COB"};
  // The first file among the candidates is the member. A folder, a device
  // or a pipe is no candidate and the search goes on past it; only when no
  // candidate is a file is the first of them taken, to be refused by name
  // when it is read.
  std::string NotFile;
  auto Search = [&](const std::string &name) -> std::string {
    for (const std::string &Dir : Dirs) {
      // An empty directory piece would search the filesystem root.
      if (Dir.empty())
        continue;
      for (const char *Suffix : Suffixes) {
        std::string Path = Dir + "/" + name;
        if (*Suffix)
          Path += std::string(".") + Suffix;
        Candidate C = candidateAt(Path);
        if (C == Candidate::File)
          return Path;
        if (C == Candidate::Other && NotFile.empty())
          NotFile = Path;
      }
    }
    return std::string();
  };
  std::string Found = Search(copyName);
  if (Found.empty() && IgnoreCase) {
    Found = Search(caseOf(copyName, true));
    if (Found.empty())
      Found = Search(caseOf(copyName, false));
  }
  return Found.empty() ? NotFile : Found;
}

// Makes the stream the scanner's next input and the location point into it.
void TarpanPreprocessor::pushStream(InputItem *item, std::istream *stream,
                                    const std::string &path,
                                    TarpanLocation *location) {
  item->Stream.reset(stream);
  item->PendingText = Pending.substr(std::min(PendingPos, Pending.size()));
  item->PendingPos = 0;
  item->Held = std::move(Held);
  item->Place = Place;
  Held = HeldText();
  Place = StatementPlace();
  item->LineNo = LineNo;
  item->LineNote = LineNote;
  Pending.clear();
  PendingPos = 0;
  LineNo = 0;
  LineNote = IndicatorNote();
  Scanner->yypush_buffer_state(
      Scanner->yy_create_buffer(stream, CopyBufferSize));
  item->OrgFileName = new std::string(path);
  location->beginOrg.initialize(item->OrgFileName, 1, 1);
  location->endOrg.initialize(item->OrgFileName, 1, 1);
  // A statement that ends inside a line (`01 A. COPY X.`) leaves the rest of
  // that line for after the member. The member's text starts a line of its
  // own, so that its comment lines are seen by their column 7, and the rest
  // of the line goes on at its own column on the line after the member.
  if (location->end.column != 1) {
    item->ResumeColumn = location->end.column;
    location->end.lines(1);
  }
}

int TarpanPreprocessor::pushInputBuffer(CopyStatement *stmt, const char *str,
                                        TarpanLocation *location,
                                        TarpanLocation *beginLoc,
                                        const std::string &sqlStr) {
  bool IsSql = !sqlStr.empty();
  std::string Path =
      searchCopyFile(stmt->getCopyObject(), stmt->getCopyLib(), IsSql);
  auto *Info = new CopybookInformation();
  Info->CopybookParentName = fileOf(location->beginOrg);
  if (beginLoc) {
    Info->LineBegin = static_cast<int>(beginLoc->beginOrg.line);
    Info->LineEnd = static_cast<int>(beginLoc->beginOrg.line);
  }
  if (Path.empty()) {
    Info->CopybookName = stmt->getCopyObject();
    MissingCopybookList.push_back(Info);
    std::cerr << "COPYBOOK (" << stmt->getCopyObject() << ") is not found"
              << std::endl;
    return 4;
  }
  if (beginLoc)
    preserveCopyStmt(beginLoc, IsSql ? sqlStr : str, Path);
  Info->CopybookName = Path;
  CopyTargetList.push_back(Info);

  // The member is read with the prefix and suffix it is copied with; a
  // member refused leaves those of the including source in force.
  std::string OuterPrefix = Prefix, OuterSuffix = Suffix;
  if (!stmt->getPrefix().empty())
    Prefix = stmt->getPrefix();
  if (!stmt->getSuffix().empty())
    Suffix = stmt->getSuffix();
  auto Refuse = [&]() {
    Prefix = OuterPrefix;
    Suffix = OuterSuffix;
    return 4;
  };

  // A member that is open already would copy itself without end.
  if (OpenCopybooks.count(Path)) {
    std::cerr << "Invalid recursive calling! : " << Path << std::endl;
    return Refuse();
  }
  std::string Text;
  bool Read = readMember(stmt->getCopyObject(), Path, Text);
  if (Read && IsDataDivision && (!Prefix.empty() || !Suffix.empty())) {
    std::istringstream Member(Text);
    Text = handlePrefixSuffixClause(&Member);
    // The rewriting lengthens the names; the longer text counts.
    Read = passesBounds(stmt->getCopyObject(), Text.size());
  }
  if (!Read)
    return Refuse();

  OpenCopybooks.insert(Path);
  auto *Item = new InputItem();
  Item->CopyStmt = stmt;
  Item->PreLine = PreLine;
  Item->Location = *location;
  Item->FullCopybookName = Path;
  Item->PrefixItem = Prefix;
  Item->SuffixItem = Suffix;
  InputStack.push_back(Item);
  PreLine = nullptr;
  ExpandedBytes += Text.size();
  Text += "\n";
  pushStream(Item, new std::istringstream(Text), Path, location);
  return 0;
}

// Every member's text comes through here, for every tool, so that one check
// holds them all: the member must be a file of text (a folder, a device
// such as /dev/zero or a pipe is none), and the expanded text must stay
// within the bounds of a source.
bool TarpanPreprocessor::readMember(const std::string &name,
                                    const std::string &path,
                                    std::string &text) {
  ++Inclusions;
  auto Known = MemberTexts.find(path);
  if (Known != MemberTexts.end()) {
    if (!passesBounds(name, Known->second.size()))
      return false;
    text = Known->second;
    return true;
  }
  // The source cannot be read whole: the message goes to the parse's
  // errors too, so that the XML export's error document names the member.
  auto Refuse = [&](const char *why) {
    std::string Message = "COPYBOOK (" + name + ") " + why + ": " + path;
    std::cerr << Message << std::endl;
    if (Factory) {
      Factory->getErrorManager().addError(
          new ParseError(nullptr, name, Message));
      Factory->getErrorManager().noteInputError();
    }
    return false;
  };
  int Fd;
  size_t Size;
  switch (qm::openTextFile(path, Fd, Size)) {
  case qm::TextFile::Open:
    break;
  case qm::TextFile::NotText:
    return Refuse("is not a file of text");
  case qm::TextFile::Missing:
    return Refuse("cannot be read");
  }
  if (!passesBounds(name, Size)) {
    close(Fd);
    return false;
  }
  // At most the size the file had when it was opened: one that grows while
  // it is read is cut there, never read without end.
  if (!qm::readAndClose(Fd, Size, text))
    return Refuse("cannot be read");
  MemberTexts.emplace(path, text);
  return true;
}

// The expansion may not pass what a source may hold, nor copy members
// without end: a member of the bytes given must fit in what is left.
// Passing either bound ends the parse.
bool TarpanPreprocessor::passesBounds(const std::string &name, size_t bytes) {
  std::ostringstream Message;
  if (Inclusions > MaxInclusions)
    Message << "the source copies more than " << MaxInclusions
            << " copybooks";
  else if (bytes > MaxExpandedBytes - std::min(ExpandedBytes, MaxExpandedBytes))
    Message << "the source with its copybooks is longer than "
            << MaxExpandedBytes << " bytes";
  else
    return true;
  Message << ": COPYBOOK (" << name << ") is not read";
  std::cerr << "[INPUT]-E- : " << Message.str() << std::endl;
  ReadFailed = true;
  if (Factory)
    Factory->setFatalStatus(1, Message.str());
  return false;
}

bool TarpanPreprocessor::handleEOF(TarpanLocation *location) {
  if (InputStack.empty())
    return false;
  InputItem *Item = InputStack.back();
  if (!Item->FullCopybookName.empty())
    OpenCopybooks.erase(Item->FullCopybookName);
  delete PreLine;
  PreLine = Item->PreLine;
  location->beginOrg = Item->Location.beginOrg;
  location->endOrg = Item->Location.endOrg;
  if (Item->ResumeColumn)
    location->end.column = Item->ResumeColumn;
  CopyReplList = Item->OuterReplList;
  CopyJoiningList = Item->OuterJoiningList;
  Pending = Item->PendingText;
  PendingPos = Item->PendingPos;
  Held = std::move(Item->Held);
  Place = Item->Place;
  LineNo = Item->LineNo;
  LineNote = Item->LineNote;
  InputStack.pop_back();
  Scanner->yypop_buffer_state();
  delete Item;
  Prefix = InputStack.empty() ? std::string() : InputStack.back()->PrefixItem;
  Suffix = InputStack.empty() ? std::string() : InputStack.back()->SuffixItem;
  return true;
}

void TarpanPreprocessor::preserveCopyStmt(TarpanLocation *beginLoc,
                                          std::string copyString,
                                          std::string copyFilePath) {
  unsigned L = beginLoc->end.line;
  unsigned C = beginLoc->end.column;
  std::list<std::string> Lines;
  std::string Cur;
  for (char Ch : copyString) {
    if (Ch == '\n') {
      Lines.push_back(Cur);
      Cur.clear();
      continue;
    }
    Cur += Ch;
  }
  if (!Cur.empty())
    Lines.push_back(Cur);
  if (Lines.empty() || Lines.front().empty())
    return;
  Lines.front() = std::string(C > 0 ? C - 1 : 0, ' ') + Lines.front();
  PPComment *LastCmt = nullptr;
  for (std::string &Text : Lines) {
    if (Text.size() > 6)
      Text[6] = '*';
    else
      Text = "      * ";
    while (isCommentExistAt(static_cast<int>(L)))
      ++L;
    auto *Cmt = new PPComment();
    Cmt->setLineNum(L);
    Cmt->setColumnNum(1);
    Cmt->setCommentStr(Text);
    addComment(Cmt);
    LastCmt = Cmt;
    ++L;
  }
  if (copyFilePath.empty() || !LastCmt)
    return;
  std::string Text = LastCmt->getCommentStr();
  size_t E = Text.find_last_not_of(' ');
  Text.erase(E == std::string::npos ? 0 : E + 1);
  Text += "\n      *(" + copyFilePath + ")";
  LastCmt->setCommentStr(Text);
}

int TarpanPreprocessor::handleCopyIDMSModule(std::string moduleName,
                                             std::string version,
                                             TarpanLocation *location) {
  const char *Env = std::getenv("QMCONV_PATH");
  std::string Dir =
      (Env ? std::string(Env) : std::string(".")) + "/IDD/modules/";
  std::string Path;
  if (!version.empty()) {
    Path = Dir + moduleName + "_" + version;
  } else {
    DIR *D = opendir(Dir.c_str());
    if (!D) {
      std::cerr << "Directory path (" << Dir << ") not found" << std::endl;
      return 4;
    }
    std::string Best;
    long BestNum = -1;
    std::string Lead = moduleName + "_";
    while (struct dirent *Entry = readdir(D)) {
      std::string Name = Entry->d_name;
      if (Name.compare(0, Lead.size(), Lead) != 0)
        continue;
      long Num = std::strtol(Name.c_str() + Lead.size(), nullptr, 10);
      if (Num > BestNum) {
        BestNum = Num;
        Best = Name;
      }
    }
    closedir(D);
    if (Best.empty()) {
      std::cerr << "IDMS MODULE (" << moduleName << ") is not found"
                << std::endl;
      return 4;
    }
    Path = Dir + Best;
  }
  if (!canOpen(Path)) {
    std::cerr << "IDMS MODULE (" << moduleName << ") is not found"
              << std::endl;
    return 4;
  }
  std::string Text;
  if (!readMember(moduleName, Path, Text))
    return 4;
  ExpandedBytes += Text.size();
  auto *Item = new InputItem();
  std::string *Name = new std::string(moduleName);
  Item->CopyStmt = new CopyStatement(Name, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr);
  Item->PreLine = PreLine;
  Item->Location = *location;
  InputStack.push_back(Item);
  PreLine = nullptr;
  auto *Info = new CopybookInformation();
  Info->CopybookParentName = fileOf(location->beginOrg);
  Info->CopybookName = Path;
  pushStream(Item, new std::istringstream(Text), Path, location);
  CopyTargetList.push_back(Info);
  return 0;
}

} // namespace tarpan
