// Enumerations of data items that the whole back end shares. UsageType,
// DataCategory and PattenType have the names and values of the runtime's
// enumerations of the same names.
#ifndef QMCOB_AST_DATAENUMS_H
#define QMCOB_AST_DATAENUMS_H

#include <cstdint>

namespace qmcob {

enum UsageType : std::uint32_t {
  USAGE_NONE = 0,
  USAGE_BINARY = 1,
  USAGE_COMP = 2,
  USAGE_COMP1 = 3,
  USAGE_COMP2 = 4,
  USAGE_COMP3 = 5,
  USAGE_COMP4 = 6,
  USAGE_COMP5 = 7,
  USAGE_DISPLAY = 8,
  USAGE_DISPLAY1 = 9,
  USAGE_INDEX = 10,
  USAGE_NATIONAL = 11,
  USAGE_PACKED_DECIMAL = 12,
  USAGE_POINTER = 13,
  USAGE_PROC_POINTER = 14,
  USAGE_FUNC_POINTER = 15
};

enum DataCategory : std::uint32_t {
  DC_NONE = 0,
  DC_ALPHABETIC = 1,
  DC_ALPHANUMERIC = 2,
  DC_NUMERIC = 3,
  DC_ALPHANUMERIC_EDITED = 4,
  DC_NUMERIC_EDITED = 5,
  DC_NATIONAL = 6,
  DC_NATIONAL_EDITED = 7,
  DC_DBCS = 8,
  DC_EXTERNAL_FLOATING_POINT = 9,
  DC_INTERNAL_FLOATING_POINT = 10,
  DC_POINTER = 11,
  DC_INDEX = 12
};

enum PattenType : std::uint32_t {
  PATTEN_NONE = 0,
  PATTEN_YY = 1,
  PATTEN_YYX = 2,
  PATTEN_YYXX = 3,
  PATTEN_YYXXX = 4,
  PATTEN_YYXXXX = 5,
  PATTEN_YYYY = 6,
  PATTEN_YYYYX = 7,
  PATTEN_YYYYXX = 8,
  PATTEN_YYYYXXX = 9,
  PATTEN_YYYYXXXX = 10,
  PATTEN_X = 11,
  PATTEN_XYY = 12,
  PATTEN_XYYYY = 13,
  PATTEN_XX = 14,
  PATTEN_XXYY = 15,
  PATTEN_XXYYYY = 16,
  PATTEN_XXX = 17,
  PATTEN_XXXYY = 18,
  PATTEN_XXXYYYY = 19,
  PATTEN_XXXX = 20,
  PATTEN_XXXXYY = 21,
  PATTEN_XXXXYYYY = 22
};

// Kind of a data description entry.
enum DescType : std::uint32_t { DESC_NONE = 0, DESC_DATA = 1, DESC_REPORT = 2 };

// The section that holds an AST item (not the storage of a runtime operand).
enum StorageType : std::uint32_t {
  STORAGE_NONE = 0,
  STORAGE_WORKING = 1,
  STORAGE_LOCAL = 2,
  STORAGE_FILE = 3,
  STORAGE_LINKAGE = 4,
  STORAGE_REPORT = 5
};

// Usage and category tests shared by the checker and the code generator.
inline bool isPackedUsage(UsageType u) {
  return u == USAGE_COMP3 || u == USAGE_PACKED_DECIMAL;
}

// BINARY, COMP, COMP-4 and COMP-5.
inline bool isBinaryUsage(UsageType u) {
  return u == USAGE_BINARY || u == USAGE_COMP || u == USAGE_COMP4 ||
         u == USAGE_COMP5;
}

// The usages held as characters: DISPLAY, DISPLAY-1 and NATIONAL.
inline bool isDisplayUsage(UsageType u) {
  return u == USAGE_DISPLAY || u == USAGE_DISPLAY1 || u == USAGE_NATIONAL;
}

inline bool isNumericOrEdited(DataCategory c) {
  return c == DC_NUMERIC || c == DC_NUMERIC_EDITED;
}

inline bool isAlnumOrNational(DataCategory c) {
  return c == DC_ALPHANUMERIC || c == DC_NATIONAL;
}

} // namespace qmcob

#endif
