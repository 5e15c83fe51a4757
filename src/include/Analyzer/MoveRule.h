// The conversion rule of one elementary MOVE, decided by the semantic checker
// and dispatched on by the code generator. The AST only stores these values.
#ifndef QMCOB_ANALYZER_MOVERULE_H
#define QMCOB_ANALYZER_MOVERULE_H

#include <cstdint>

namespace qmcob {

enum MoveRule : std::uint32_t {
  MR_NONE = 0,
  MR_STRING = 1,
  MR_NUMERIC = 2,
  MR_PACKED_TO_PACKED = 3,
  MR_TO_ZONED = 4,
  MR_ZONED_TO_ZONED = 5,
  MR_STRING_TO_PACKED = 6,
  MR_GROUP = 7,
  MR_NATIONAL = 8
};

} // namespace qmcob

#endif
