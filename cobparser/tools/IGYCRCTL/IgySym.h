/* SYSADATA symbol records (record type X'0042'): a 12-byte header and a
 * 360-byte body, every number big-endian. The record is a plain byte array;
 * the field names below are byte offsets (header fields in the record, body
 * fields in the body). Usable from C and C++. */
#ifndef IGYCRCTL_IGYSYM_H
#define IGYCRCTL_IGYSYM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { IGY_SYM_HEADER_SIZE = 12, IGY_SYM_BODY_SIZE = 360,
       IGY_SYM_RECORD_SIZE = IGY_SYM_HEADER_SIZE + IGY_SYM_BODY_SIZE,
       IGY_SYM_FIXED_SIZE = 104, IGY_SYM_VARIABLE_SIZE = 256 };

typedef struct IgySymHeader { unsigned char Bytes[IGY_SYM_HEADER_SIZE]; } IgySymHeader;
typedef struct IgySymRecord { unsigned char Bytes[IGY_SYM_BODY_SIZE]; } IgySymRecord;
typedef struct IgySymTable {
  IgySymHeader Header;
  IgySymRecord Body;
} IgySymTable;

/* Header offsets. */
enum IgySymHeaderField {
  SymLanguageCd = 0,
  SymType = 1,
  Filler1 = 3,
  SymRecordLength = 10
};

/* Body offsets. */
enum IgySymRecordField {
  SymUniqueId = 0,
  SymListingLine = 4,
  SymLevel = 8,
  SymQualification = 9,
  SymSymbolType = 10,
  SymAttribute = 11,
  SymClauses = 12,
  SymDataFlags1 = 13,
  SymDataFlags2 = 14,
  SymDataFlags3 = 15,
  SymFileOrganization = 16,
  SymUsage = 17,
  SymSignClause = 18,
  SymIndicators = 19,
  SymSize = 20,
  SymPrecision = 24,
  SymScale = 25,
  SymBaseLocatorType = 26,
  SymDateFormat = 27,
  SymDataFlags4 = 28,
  SymFiller1 = 29,
  SymAddressingInformation = 32,
  SymStructureDisplacement = 36,
  SymParentDisplacement = 40,
  SymParentId = 44,
  SymRedefinedId = 48,
  SymStartRenamedId = 52,
  SymEndRenamedId = 56,
  SymProgramNameId = 60,
  SymOccursMinParaId = 64,
  SymOccursMaxParaId = 68,
  SymDimensions = 72,
  SymCaseVector = 76,
  SymFiller2 = 80,
  SymValuePairsCnt = 88,
  SymSymbolNameLen = 90,
  SymPictureDataLen = 92,
  SymInitialValueLen = 94,
  SymOdoSymbolNameId = 96,
  SymKeysCnt = 100,
  SymIndexCnt = 102,
  SymVariableField = 104
};

#ifdef __cplusplus
static_assert(sizeof(IgySymHeader) == 12, "IgySymHeader is 12 bytes");
static_assert(sizeof(IgySymRecord) == 360, "IgySymRecord is 360 bytes");
static_assert(sizeof(IgySymTable) == 372, "IgySymTable is 372 bytes");
#else
_Static_assert(sizeof(IgySymHeader) == 12, "IgySymHeader is 12 bytes");
_Static_assert(sizeof(IgySymRecord) == 360, "IgySymRecord is 360 bytes");
_Static_assert(sizeof(IgySymTable) == 372, "IgySymTable is 372 bytes");
#endif

/* Big-endian numbers, byte by byte, whatever the host's order. */
static inline void igyPut16(unsigned char *p, uint16_t v) {
  p[0] = (unsigned char)(v >> 8);
  p[1] = (unsigned char)v;
}
static inline void igyPut32(unsigned char *p, uint32_t v) {
  p[0] = (unsigned char)(v >> 24);
  p[1] = (unsigned char)(v >> 16);
  p[2] = (unsigned char)(v >> 8);
  p[3] = (unsigned char)v;
}
static inline uint16_t igyGet16(const unsigned char *p) {
  return (uint16_t)((p[0] << 8) | p[1]);
}
static inline uint32_t igyGet32(const unsigned char *p) {
  return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) |
         ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

#ifdef __cplusplus
}
#endif

#endif
