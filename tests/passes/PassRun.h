// Runs the passes over a tree in the order their callers use.
#ifndef PASSES_TEST_PASSRUN_H
#define PASSES_TEST_PASSRUN_H

#include "SizeCalculator.h"
#include "StructureMaker.h"
#include "VariableResolver.h"

#include <gtest/gtest.h>

namespace passtest {

// The structure maker and then `resolver`; both must succeed.
inline void structureAndResolve(tarpan::Program *p,
                                tarpan::VariableResolver &resolver) {
  tarpan::StructureMaker maker(false);
  maker.handle(p);
  ASSERT_FALSE(maker.isErrorOccured());
  resolver.handle(p);
  ASSERT_FALSE(resolver.isErrorOccured());
}

// The structure maker, `resolver` and the size calculator; all must succeed.
inline void runCompileChain(tarpan::Program *p,
                            tarpan::VariableResolver &resolver) {
  structureAndResolve(p, resolver);
  tarpan::SizeCalculator sizes(false);
  sizes.handle(p);
  ASSERT_FALSE(sizes.isErrorOccured());
}

} // namespace passtest

#endif
