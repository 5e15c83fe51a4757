// The records that generated code shares with the record-file and sort
// handlers: the file control block of a file (one private module global per
// FD or SD) and the key definition block of an indexed file.
#ifndef QMCOB_CODEGEN_FILEVARIABLES_H
#define QMCOB_CODEGEN_FILEVARIABLES_H

#include "Codegen/PredefinedVariables.h"

#include <cstdint>
#include <string>

namespace llvm {
class Constant;
class StructType;
class Type;
class Value;
} // namespace llvm

namespace qmcob {

class Expression;
class FileDescription;
class Word;

// The file control block of one file: the global file name + ".qmcob_fcd"
// of type "cb_fcd3" (216 bytes; "cb_fcd2", 100 bytes, for a 32-bit word
// size). Multi-byte numbers are held big-endian; the field operations swap.
class QmcobFcd : public PredefinedVar {
public:
  // The fields that generated code reads or writes.
  enum Field : unsigned {
    F_STATUS1, F_STATUS2, F_VERSION, F_ORGANIZATION, F_ACCESS, F_OPEN_MODE,
    F_RECORDING_MODE, F_IDXCACHE_SIZE, F_NAME_LENGTH, F_KEY_ID, F_LINE_COUNT,
    F_USE_FILES, F_GIVE_FILES, F_KEY_LENGTH, F_RECLEN_CURRENT,
    F_RECLEN_MINIMUM, F_RECLEN_MAXIMUM, F_MAX_REL_KEY, F_RELATIVE_KEY,
    F_RECORD_POINTER, F_NAME_POINTER, F_KEYDEF_POINTER, F_COLSEQ_POINTER,
    F_FILDEF_POINTER, F_OPTIONAL, F_MISC_FLAGS, F_CLOSE_LINES,
    F_LINE_COUNT_HIGH, F_CLOSE_LINES_HIGH, F_FIELD_COUNT
  };

  QmcobFcd(const std::string &globalName, int version);

  // The block type of the word size, and of each form.
  static llvm::StructType *getType();
  static llvm::StructType *getTypeFcd3();
  static llvm::StructType *getTypeFcd2();
  // The value of the global before the program first runs.
  static llvm::Constant *getFcdInitConstant(FileDescription *file,
                                            llvm::Type *type);
  // Makes the block's object and emits the stores of program entry.
  static QmcobFcd *create(FileDescription *file);
  // The external file name of an ASSIGN name: a literal without its quotes,
  // an assignment name without its prefixes up to a hyphen.
  static std::string getExternalName(const Word *assignName);
  // Member number and width of a field in a form; -1 when the form has none.
  static int memberOf(int version, Field f);
  static int widthOf(int version, Field f);

  int getVersion() const { return Version; }
  llvm::Value *loadValue() override { return nullptr; }
  llvm::Value *loadValue() const override { return nullptr; }

  // Fills the record area with spaces (--init-space) or zero bytes, `length`
  // bytes (an i32; the file's largest record when null).
  void initializeRecord(FileDescription *file, llvm::Value *length = nullptr);
  // For an EXTERNAL file with a record area, the largest record of the
  // descriptions that share the area, as an i32; else null (the file's own
  // description holds).
  static llvm::Value *largestRecord(FileDescription *file);

  llvm::Value *getStatus1();
  llvm::Value *getStatus2();
  llvm::Value *getStatus1Addr();
  llvm::Value *getStatus2Addr();
  void setStatus1(int v) { setConst(F_STATUS1, v); }
  void setStatus2(int v) { setConst(F_STATUS2, v); }
  void setVersion(int v) { setConst(F_VERSION, v); }
  void setOrganization(int v) { setConst(F_ORGANIZATION, v); }
  void setAccess(int v) { setConst(F_ACCESS, v); }
  void setOpenMode(int v) { setConst(F_OPEN_MODE, v); }
  void setRecordingMode(int v) { setConst(F_RECORDING_MODE, v); }
  void setIdxcacheSize(int v) { setConst(F_IDXCACHE_SIZE, v); }
  void setUseFiles(int v) { setConst(F_USE_FILES, v); }
  void setGiveFiles(int v) { setConst(F_GIVE_FILES, v); }
  void setNameLength(int v) { setConst(F_NAME_LENGTH, v); }
  void setKeyId(int v) { setConst(F_KEY_ID, v); }
  void setKeyLength(int v) { setConst(F_KEY_LENGTH, v); }
  void setReclenCurrent(int v) { setConst(F_RECLEN_CURRENT, v); }
  void setReclenMinimum(int v) { setConst(F_RECLEN_MINIMUM, v); }
  void setReclenMaximum(int v) { setConst(F_RECLEN_MAXIMUM, v); }
  void setRelativeKey(int v) { setConst(F_RELATIVE_KEY, v); }
  void setMaxRelKey(std::uint64_t v) {
    setConst(F_MAX_REL_KEY, static_cast<long>(v));
  }
  void setKeyId(llvm::Value *v) { setRuntime(F_KEY_ID, v); }
  // Counts of lines, not below 0, stored whole in the field and the one of
  // the bits above its 16 (up to QMCOB_LINES_MAX; more is stored as that).
  void setLineCounter(llvm::Value *v) {
    setLines(F_LINE_COUNT, F_LINE_COUNT_HIGH, v);
  }
  // Lines the paper moves after the record if CLOSE comes next.
  void setCloseLines(llvm::Value *v) {
    setLines(F_CLOSE_LINES, F_CLOSE_LINES_HIGH, v);
  }
  void setReclenCurrent(llvm::Value *v) { setRuntime(F_RECLEN_CURRENT, v); }
  void setReclenMaximum(llvm::Value *v) { setRuntime(F_RECLEN_MAXIMUM, v); }
  void setRelativeKey(llvm::Value *v) { setRuntime(F_RELATIVE_KEY, v); }
  llvm::Value *getRelativeKey() { return loadInt(F_RELATIVE_KEY); }
  llvm::Value *getReclenCurrent() { return loadInt(F_RECLEN_CURRENT); }
  // The whole line count, as an i64.
  llvm::Value *getLineCount();
  // QMCOB_OPEN_CLOSED (0x80) while the file is not open.
  llvm::Value *getOpenMode() { return loadInt(F_OPEN_MODE); }
  void setRecordPointerX(llvm::Value *p) { setPointer(F_RECORD_POINTER, p); }
  void setNamePointerX(llvm::Value *p) { setPointer(F_NAME_POINTER, p); }
  void setKeyDefPointerX(llvm::Value *p) { setPointer(F_KEYDEF_POINTER, p); }
  void setCollatingSeqPointerX(llvm::Value *p) {
    setPointer(F_COLSEQ_POINTER, p);
  }
  void setFileDefPointerX(llvm::Value *p) { setPointer(F_FILDEF_POINTER, p); }

private:
  int member(Field f) const;
  void setConst(Field f, long v);
  void setRuntime(Field f, llvm::Value *v);
  void setLines(Field low, Field high, llvm::Value *v);
  llvm::Value *loadInt(Field f);
  void setPointer(Field f, llvm::Value *p);

  llvm::StructType *Type;
  int Version;
};

// The key definition block of an indexed file: the global file name +
// ".qmcob_keyinfo", filled at program entry. One key per RECORD KEY and
// ALTERNATE RECORD KEY clause, each of one component.
class QmcobFcdKeyDefinitionBlock : public PredefinedVar {
public:
  explicit QmcobFcdKeyDefinitionBlock(const std::string &globalName);

  // Builds the block of the file; its address, or null without RECORD KEY.
  static llvm::Value *create(FileDescription *file);
  static int getKeyDefStorageSize(FileDescription *file);
  static int getNumberOfKeys(FileDescription *file);
  static int getGlobalInfoAreaSize() { return 14; }
  static int getKeyDefAreaSize() { return 16; }
  static int getComponentDefAreaSize() { return 10; }
  // The component type byte of a file key item.
  static int getComponentType(DataDescription *item);

  void createKeyInfoArea(int length, int keys);
  void createKeyDefArea(int defOffset, int compOffset, bool duplicates);
  void createKeyCompArea(FileDescription *file, int compOffset,
                         Expression *keyItem);

  llvm::Value *loadValue() override { return nullptr; }
  llvm::Value *loadValue() const override { return nullptr; }

  // Stores a constant or run-time value of `width` bytes at a byte offset.
  void setBytes(int width, long value, int offset, const std::string &name);
  void setBytes(int width, llvm::Value *value, int offset,
                const std::string &name);
};

// The name a file's storage globals are made from (its control block is
// this name followed by ".qmcob_fcd").
std::string fileStorageName(FileDescription *file);

// The name the storage of an EXTERNAL file is shared under by every program
// that describes the file, in every module: the file name with a mark that
// no other file's storage name carries.
std::string externalFileName(FileDescription *file);

} // namespace qmcob

#endif
