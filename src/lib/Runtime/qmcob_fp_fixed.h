/* Floating point into fixed point, shared by the runtime and the compiler. */
#ifndef QMCOB_FP_FIXED_H
#define QMCOB_FP_FIXED_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The significant digits a fixed-point receiver takes from a COMP-2 value,
 * a floating-point result or literal, and from a COMP-1 value. */
#define QMCOB_FP_DIGITS_DOUBLE 18
#define QMCOB_FP_DIGITS_FLOAT 9

/* v scaled to `scale` decimal places, rounded half away from zero in the
 * last of them, and kept to at most `sig` significant digits (rounded at
 * the last of those, the places after it zero): its magnitude is
 * *digits * 10^*zeros units of the last place. Returns 1 for a negative
 * result, 0 for a positive one or zero, -1 when v is no finite number. */
int _qmcob_fp_fixed(double v, int sig, int scale, uint64_t *digits,
                    int *zeros);

#ifdef __cplusplus
}
#endif

#endif
