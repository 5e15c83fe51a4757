// The third parse-tree pass: decodes the PICTURE of every ordinary data item,
// links REDEFINES and RENAMES entries to the items they name, and computes
// each item's usage, byte size, offset in its record and offset in its
// parent.
#ifndef TARPAN_PASSES_SIZECALCULATOR_H
#define TARPAN_PASSES_SIZECALCULATOR_H

#include <cstddef>
#include <list>
#include <map>
#include <set>
#include <string>

#include "PassWalk.h"

namespace tarpan {

// The symbol kinds of a PICTURE character string.
enum PictureType {
  PICTURE_A = 0,
  PICTURE_B = 1,
  PICTURE_E = 2,
  PICTURE_G = 3,
  PICTURE_N = 4,
  PICTURE_P = 5,
  PICTURE_S = 6,
  PICTURE_V = 7,
  PICTURE_X = 8,
  PICTURE_Z = 9,
  PICTURE_9 = 10,
  PICTURE_0 = 11,
  PICTURE_SLASH = 12,
  PICTURE_COMMA = 13,
  PICTURE_DOT = 14,
  PICTURE_PLUS = 15,
  PICTURE_MINUS = 16,
  PICTURE_CR = 17,
  PICTURE_DB = 18,
  PICTURE_CS = 19,
  PICTURE_ASTER = 20,
  PICTURE_BIT = 21,
  PICTURE_CS_DIFF = 22,
  PICTURE_INVALID = 23 // a C or D that does not begin CR or DB
};

// One run of equal symbols of an expanded PICTURE string.
class PictureElem {
public:
  PictureElem(char picChar, int size, char secondChar = '\0');
  PictureType getPictureType() const { return Type; }
  int getPictureLength() const { return Length; }

private:
  PictureType Type;
  int Length;
};

typedef std::list<PictureElem *> PictureElemList;
typedef PictureElemList::iterator PictureElemListIt;

class SizeCalculator : public PassWalk {
public:
  explicit SizeCalculator(bool passErrorOption);
  ~SizeCalculator() {}

  using PassWalk::visit;
  void visit(SourceUnit *n) override;
  void visit(EnvironmentDivision *n) override;
  void visit(ConfigurationSection *n) override;
  void visit(ParaSpecialNames *n) override;
  void visit(ClauseDecimalPoint *n) override;
  void visit(FileSection *n) override;
  void visit(FileDescription *n) override;
  void visit(WorkingSection *n) override;
  void visit(LocalSection *n) override;
  void visit(LinkageSection *n) override;
  void visit(DataDescription *n) override;

  // PICTURE decoding.
  void handlePicture(size_t size, DataDescListIt it, DataDescListIt end);
  void decodePicture(ExDataDescription *item);
  void convertPictureString(std::string &str);
  // Reports a string whose repetitions cannot be expanded or whose
  // expansion is longer than an int; true when it can.
  bool measurePicture(const std::string &upper);
  std::string extendPictureToStr(const std::string &str);
  // The runs of an upper-cased string, expanded or not.
  PictureElemList *makePictureElemList(const std::string &str);
  bool decodePictureElem(size_t size, PictureElemListIt it,
                         PictureElemListIt end, ExDataDescription *item);

  // Links between entries.
  void linkRedefines(size_t size, DataDescListIt it, DataDescListIt end);
  void linkRenames(size_t size, DataDescListIt it, DataDescListIt end);
  ExDataDescription *getRedefineObj(ExDataDescription *item);

  // Sizes and offsets in bytes.
  size_t getAllocSize(ExDataDescription *item);
  size_t getGroupAllocSize(ExDataDescription *item);
  size_t getElemAllocSize(ExDataDescription *item);
  size_t getBaseElemAllocSizeByBytes(ExDataDescription *item);
  size_t getMaxAllocSize(ExDataDescription *item);
  size_t getRenamesAllocSize(ExDataDescription *item);
  size_t getOffSet(ExDataDescription *item);
  size_t getOffSetFromParent(ExDataDescription *item);

  bool isDecimalComma() const { return DecimalComma; }

protected:
  void initialize() {}

private:
  // Calls fn on every ordinary item of [it, end) and, depth first, on every
  // ordinary item below it; EXEC, report and IDMS items are skipped with all
  // below them.
  template <class Fn>
  static void forEachOrdinary(DataDescListIt it, DataDescListIt end, Fn fn) {
    for (; it != end; ++it) {
      DataDescription *d = *it;
      if (!d || d->getDescType() != DESC_NORMAL ||
          d->getExNodeType() != EX_NODE_TYPE_EXDATADESCRIPTION)
        continue;
      auto *item = static_cast<ExDataDescription *>(d);
      fn(item);
      if (item->getChildrenSize() > 0)
        forEachOrdinary(item->getChildrenBegin(), item->getChildrenEnd(), fn);
    }
  }
  // Decodes, links and sizes one storage section's ordered list.
  void processStorageList(size_t size, DataDescListIt it, DataDescListIt end);
  // The occurrences of an item: its OCCURS maximum, or 1.
  size_t getOccurs(ExDataDescription *item);
  // Size times occurrences, or the largest span of its redefinitions.
  size_t getSpan(ExDataDescription *item);
  // The sum of the spans of the siblings before the item (or before the
  // item its REDEFINES chain ends at).
  size_t siblingsBefore(ExDataDescription *item);
  // Writes "** Error ** (l.c-l.c) msg" for a node, once per node and message.
  void reportAt(Node *n, const std::string &msg);
  // Reports a PICTURE string that breaks the rules.
  void reportPicture(ExDataDescription *item, const std::string &msg);

  bool DecimalComma = false;
  // Whether the last expansion or run list was refused (already reported).
  bool PictureRefused = false;
  // (node, message) pairs already reported.
  std::set<std::pair<Node *, std::string>> Reported;
  // Sizes computed before the items were visited.
  std::map<ExDataDescription *, size_t> KnownSizes;
  // Items whose RENAMES size is being computed, to cut cycles.
  std::set<ExDataDescription *> RenamesInProgress;
  // Where the last walk of siblingsBefore stopped: a child of Parent and
  // the sum of the spans before it.
  struct SiblingCursor {
    ExDataDescription *Parent = nullptr;
    DataDescListIt At;
    size_t Offset = 0;
  } Cursor;
  ExDataDescription *CurrentPictureItem = nullptr;
};

} // namespace tarpan

#endif
