// The code generation level of a module for which no -O level is given,
// shared by the driver's llc job and qmcbc's own object output.
#ifndef QMCOB_CODEGEN_LEVEL_H
#define QMCOB_CODEGEN_LEVEL_H

#include <cstdint>

namespace qmcob {

// Bitcode from this size up is assembled with "-O0" when no level is asked
// for: llc's optimising register allocation and machine passes grow much
// faster than linearly in the size of the one procedure function, while the
// code of large programs runs only slightly faster for them.
constexpr uint64_t LargeBitcodeBytes = 64 * 1024;

} // namespace qmcob

#endif
