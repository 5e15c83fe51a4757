// The parameter blocks that a host program passes to IGYCRCTL, and the
// dataset control block shared with the dataset handler.
#ifndef IGYCRCTL_IGYHOST_H
#define IGYCRCTL_IGYHOST_H

#include "IgySym.h"
#include "pelt.h"

#include <cstddef>
#include <cstdint>

struct IgyOption {
  uint16_t OptionsLength; // length of the option text
  char Options[5];        // option text
  char Padding;
};

struct IgyCompilerDd {
  uint16_t DdCnt; // number of DD names
  char Dd1[8];
  char Dd2[8];
  char Dd3[8];
  char Dd4[8];
  char Dd5[8];
  char Dd6[8];
};

static_assert(sizeof(IgyOption) == 8, "IgyOption is 8 bytes");
static_assert(offsetof(IgyOption, Options) == 2, "Options at 2");
static_assert(sizeof(IgyCompilerDd) == 50, "IgyCompilerDd is 50 bytes");
static_assert(offsetof(IgyCompilerDd, Dd1) == 2 &&
                  offsetof(IgyCompilerDd, Dd6) == 42,
              "DD names at 2 to 42");

static_assert(sizeof(pelt_file_t) == 312, "pelt_file_t is 312 bytes");
static_assert(offsetof(pelt_file_t, file_status) == 10 &&
                  offsetof(pelt_file_t, organization) == 12 &&
                  offsetof(pelt_file_t, misc_flags) == 15 &&
                  offsetof(pelt_file_t, file_path) == 16 &&
                  offsetof(pelt_file_t, file_handle) == 272 &&
                  offsetof(pelt_file_t, relative_key) == 276 &&
                  offsetof(pelt_file_t, key_length) == 280 &&
                  offsetof(pelt_file_t, cur_reclen) == 286 &&
                  offsetof(pelt_file_t, key_address) == 288 &&
                  offsetof(pelt_file_t, record_addr) == 296 &&
                  offsetof(pelt_file_t, is_open) == 304 &&
                  offsetof(pelt_file_t, is_read) == 305 &&
                  offsetof(pelt_file_t, filler) == 306,
              "pelt_file_t field offsets");

#define IGY_EXPORT __attribute__((visibility("default")))

extern "C" {
// Reads the source of DD SYSPGM through libpelt, analyses it and hands its
// symbol records to libNXADATA; 0, or -1 on every failure.
IGY_EXPORT int IGYCRCTL(IgyOption *igyOption, IgyCompilerDd *dd);
// Hands the records to libNXADATA; 0 or -1. The blocks are not read.
IGY_EXPORT int writeFile(IgyOption *igyOption, IgyCompilerDd *dd, int arrSize,
                         IgySymTable **pointer);
}

#endif
