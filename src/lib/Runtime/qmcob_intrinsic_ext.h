/* Declarations shared by the sources of the intrinsic functions that
   follow the first 72 kinds. */
#ifndef QMCOB_INTRINSIC_EXT_H
#define QMCOB_INTRINSIC_EXT_H

#include "qmcob_intrinsic.h"

/* The functions after the first 72 kinds, numbered as the compiler's
   intrinsic kinds. */
enum qmcob_intrinsic_kind {
  QM_FN_NONE = 0,
#define QMCOB_INTRINSIC(E, Name) QM_##E,
#include "AST/Intrinsics.def"
};
QMCOB_EXPORT int32_t qmcob_intrinsic_ext(int32_t kind, void *result,
                                         int32_t limit, int32_t count, ...);
int32_t _qmcob_ext_date(int kind, void *result, int32_t limit, int n,
                        qmcob_operand **a);
void _qmcob_ext_value(decNumber *dn, qmcob_operand *op);
void _qmcob_ext_decimal(decNumber *result, const decNumber *v, int scale);

#endif
