// The data division: its storage sections, files and reports, and the
// look-up of every item of a name across them.
#ifndef QMCOB_AST_DIVISIONDATA_H
#define QMCOB_AST_DIVISIONDATA_H

#include "AST/DescriptionFile.h"
#include "AST/DescriptionReport.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace qmcob {

class DataDivision : public Node {
public:
  explicit DataDivision(Node *node) : Node(node) {}

  QMCOB_LIST_ACCESS(FileSection, FileSection, FileDescList, "NULL Reference")
  QMCOB_LIST_ACCESS(WorkSection, WorkSection, DataDescList, "NULL Reference")
  QMCOB_LIST_ACCESS(LocalSection, LocalSection, DataDescList, "NULL Reference")
  QMCOB_LIST_ACCESS(LinkSection, LinkSection, DataDescList, "NULL Reference")
  QMCOB_LIST_ADD(BigValueData, BigValueData, DataDescList)
  QMCOB_LIST_RANGE(BigValueData, BigValueData, DataDescListIt, "NULL Reference")
  QMCOB_LIST_ACCESS(WorkFlatList, WorkFlatList, DataDescList, "NULL Reference")
  QMCOB_GETSET(DataDescription *, FirstDesc, FirstDesc)
  QMCOB_GETSET(DataDescription *, LastDesc, LastDesc)
  QMCOB_GETSET(DataDescription *, FirstDescWithValue, FirstDescWithValue)
  QMCOB_GETSET(DataDescription *, LastDescWithValue, LastDescWithValue)
  QMCOB_LIST_ACCESS(ReportSection, ReportSection, ReportDescList,
                    "NULL Reference")
  QMCOB_LIST_ADD(ReportDesc, ReportSection, ReportDescList)

  // Every item named `name`, in the order WORKING-STORAGE, LOCAL-STORAGE,
  // LINKAGE, FILE, REPORT; a new list, or null when there is none.
  DataDescList *findItemByName(const std::string &name);

  // The items findItemByName would find, without copying them: the index's
  // own list once the index is on, else a list this division keeps for the
  // answer. Valid until the next look-up or an entry is added.
  const DataDescList &itemsNamed(const std::string &name);

  // How many items findItemByName would find under `name`, counted from
  // the index of the names (built here if it is not up to date).
  size_t countItemsNamed(const std::string &name);

  // Lets findItemByName answer from an index of the names, built on the
  // first look-up and built again when an entry is added to a section, a
  // file or a report. Called once the entries' hierarchy is complete.
  // An index built earlier, while the entries were still being checked
  // and rewritten, is built again.
  void enableNameIndex() {
    NameIndexOn = true;
    NameIndexStamp.clear();
  }

private:
  // The counts and lists the index was built from: a change means entries
  // were added since.
  std::vector<size_t> nameIndexStamp() const;
  void buildNameIndex();
  // The index's list of the items named `name`, the index built again
  // first if entries were added; null when there are none.
  const DataDescList *indexedItems(const std::string &name);
  void walkItems(DataDescription *d, std::vector<const std::string *> &above);
  bool stillAnswers(const std::vector<size_t> &was,
                    const std::vector<size_t> &now,
                    const std::string &name) const;

  // The answers of findItemByName while the index is off, each good while
  // the sections and the entries' hierarchy are as they were.
  struct Answer {
    std::vector<size_t> Stamp;
    std::uint64_t Generation;
    DataDescList Items;
  };
  std::unordered_map<std::string, Answer> Answers;
  bool NameIndexOn = false;
  std::unordered_map<std::string, DataDescList> NameIndex;
  DataDescList Named;
  std::vector<size_t> NameIndexStamp;

  FileDescList *FileSection = nullptr;
  DataDescList *WorkSection = nullptr;
  DataDescList *LocalSection = nullptr;
  DataDescList *LinkSection = nullptr;
  DataDescList *BigValueData = nullptr;
  DataDescList *WorkFlatList = nullptr;
  DataDescription *FirstDesc = nullptr;
  DataDescription *LastDesc = nullptr;
  DataDescription *FirstDescWithValue = nullptr;
  DataDescription *LastDescWithValue = nullptr;
  ReportDescList *ReportSection = nullptr;
};

} // namespace qmcob

#endif
