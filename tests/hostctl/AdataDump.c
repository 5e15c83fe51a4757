/* Text form of SYSADATA symbol records. */
#include "AdataDump.h"

#include "IgySym.h"

#include <string.h>

/* Prints symbol records as text, one line each. adataDumpFile reads a record into a buffer, checks
   its length and passes it to adataDumpRecord, which picks the fixed fields by offset and then
   cuts the name, PICTURE and value out of the variable field. Offsets count from whichever pointer
   is passed, header or body. Nonzero fillers and lengths that disagree add text of their own to
   the line. */
static unsigned b8(const unsigned char *b, int at) { return b[at]; }
static unsigned b16(const unsigned char *b, int at) { return igyGet16(b + at); }
static unsigned long b32(const unsigned char *b, int at) {
  return (unsigned long)igyGet32(b + at);
}

static int allZero(const unsigned char *p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i])
      return 0;
  return 1;
}

/* The separator goes before each byte but the first, so no space trails and a count of 0 prints
   nothing. */
static void hexBytes(FILE *out, const unsigned char *p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    fprintf(out, i ? " %02X" : "%02X", p[i]);
}

/* Text that may hold any byte: printable ASCII as it is, others as \xHH. */
static void text(FILE *out, const unsigned char *p, size_t n) {
  fputc('"', out);
  for (size_t i = 0; i < n; ++i) {
    /* The quotation mark and the backslash are escaped as well, so the closing mark stays
       unambiguous: a"b prints as "a\x22b". */
    if (p[i] >= 0x20 && p[i] < 0x7F && p[i] != '"' && p[i] != '\\')
      fputc(p[i], out);
    else
      fprintf(out, "\\x%02X", p[i]);
  }
  fputc('"', out);
}

/* The record must be a full-size buffer: the fixed fields are read whatever the header's length
   says. */
void adataDumpRecord(FILE *out, const unsigned char *record) {
  const unsigned char *h = record;
  const unsigned char *b = record + IGY_SYM_HEADER_SIZE;
  unsigned len = b16(h, SymRecordLength);

  fprintf(out, "hdr=");
  hexBytes(out, h, 4);
  if (!allZero(h + 4, 6)) {
    fprintf(out, " filler1=");
    hexBytes(out, h + 4, 6);
  }
  fprintf(out, " len=%u", len);
  fprintf(out, " id=%lu line=%lu level=%u qual=%u type=%02X attr=%02X",
          b32(b, SymUniqueId), b32(b, SymListingLine), b8(b, SymLevel),
          b8(b, SymQualification), b8(b, SymSymbolType), b8(b, SymAttribute));
  fprintf(out, " clauses=%02X flags1=%02X flags2=%02X flags3=%02X org=%02X",
          b8(b, SymClauses), b8(b, SymDataFlags1), b8(b, SymDataFlags2),
          b8(b, SymDataFlags3), b8(b, SymFileOrganization));
  /* The scale is the one signed byte here: FE prints as -2, where b8 would give 254. */
  fprintf(out, " usage=%u sign=%u ind=%02X size=%lu prec=%u scale=%d",
          b8(b, SymUsage), b8(b, SymSignClause), b8(b, SymIndicators),
          b32(b, SymSize), b8(b, SymPrecision), (signed char)b[SymScale]);
  fprintf(out, " loc=%u date=%02X flags4=%02X addr=%lu sdisp=%lu pdisp=%lu",
          b8(b, SymBaseLocatorType), b8(b, SymDateFormat),
          b8(b, SymDataFlags4), b32(b, SymAddressingInformation),
          b32(b, SymStructureDisplacement), b32(b, SymParentDisplacement));
  fprintf(out, " parent=%lu redef=%lu ren=%lu renthru=%lu prog=%lu",
          b32(b, SymParentId), b32(b, SymRedefinedId),
          b32(b, SymStartRenamedId), b32(b, SymEndRenamedId),
          b32(b, SymProgramNameId));
  fprintf(out, " omin=%lu omax=%lu dims=%lu case=", b32(b, SymOccursMinParaId),
          b32(b, SymOccursMaxParaId), b32(b, SymDimensions));
  for (int i = 0; i < 4; ++i)
    fprintf(out, "%02X", b[SymCaseVector + i]);
  fprintf(out, " values=%u odo=%lu keys=%u index=%u", b16(b, SymValuePairsCnt),
          b32(b, SymOdoSymbolNameId), b16(b, SymKeysCnt), b16(b, SymIndexCnt));
  /* One nonzero byte in either filler prints both, with a slash between them. */
  if (!allZero(b + SymFiller1, 3) || !allZero(b + SymFiller2, 8)) {
    fprintf(out, " fillers=");
    hexBytes(out, b + SymFiller1, 3);
    fputc('/', out);
    hexBytes(out, b + SymFiller2, 8);
  }

  /* Three 16-bit lengths add up to at most 196605, so the sum cannot wrap in size_t. */
  size_t nameLen = b16(b, SymSymbolNameLen);
  size_t picLen = b16(b, SymPictureDataLen);
  size_t valueLen = b16(b, SymInitialValueLen);
  const unsigned char *var = b + SymVariableField;
  /* This has to come before the variable field is read, or the lengths could lead past its end.
     The line is still finished with a newline, so the next record starts on its own. */
  if (nameLen + picLen + valueLen > IGY_SYM_VARIABLE_SIZE) {
    fprintf(out, " BAD-LENGTHS name=%zu pic=%zu value=%zu\n", nameLen, picLen,
            valueLen);
    return;
  }
  fprintf(out, " name=");
  text(out, var, nameLen);
  /* The three parts lie end to end without separators: with lengths 4 and 5, the PICTURE starts at
     byte 4 and the value at byte 9. */
  fprintf(out, " pic=");
  text(out, var + nameLen, picLen);
  fprintf(out, " value=[");
  hexBytes(out, var + nameLen + picLen, valueLen);
  fputc(']', out);
  /* Parts of 4, 0 and 252 bytes, for example, require a length of IGY_SYM_FIXED_SIZE + 256. */
  if (len != IGY_SYM_FIXED_SIZE + nameLen + picLen + valueLen)
    fprintf(out, " LENGTH-MISMATCH");
  fputc('\n', out);
}

int adataDumpFile(FILE *out, FILE *in) {
  unsigned char record[IGY_SYM_RECORD_SIZE];
  for (long n = 0;; ++n) {
    /* A short body fills only part of the buffer; without clearing, the previous record's bytes
       would show in the remaining fields. */
    memset(record, 0, sizeof record);
    size_t got = fread(record, 1, IGY_SYM_HEADER_SIZE, in);
    /* Ending exactly between two records is the normal end, so an empty file gives 0 and no lines. */
    if (got == 0)
      return 0;
    if (got < IGY_SYM_HEADER_SIZE) {
      fprintf(stderr, "adata_dump: record %ld: header cut short\n", n + 1);
      return -1;
    }
    size_t len = igyGet16(record + SymRecordLength);
    /* The length sizes the next read into the fixed buffer, so it is checked first. Lines already
       written for earlier records stay in the output. */
    if (len > IGY_SYM_BODY_SIZE) {
      fprintf(stderr, "adata_dump: record %ld: length %zu out of range\n",
              n + 1, len);
      return -1;
    }
    if (fread(record + IGY_SYM_HEADER_SIZE, 1, len, in) != len) {
      fprintf(stderr, "adata_dump: record %ld: body cut short\n", n + 1);
      return -1;
    }
    adataDumpRecord(out, record);
  }
}
