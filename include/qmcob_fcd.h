/* Binary records shared by compiled programs, the runtime and the callable
 * record-file handler VEXTFH: the file control block in its 216-byte (FCD3)
 * and 100-byte (FCD2) forms, the key definition block, the operation codes
 * and the block's code values.
 *
 * Numeric fields wider than one byte are unsigned big-endian (COMP-X)
 * whatever the machine's byte order; address fields hold native pointers.
 * Every record is packed (compiled programs place the block at alignment 1).
 * Plain C; usable from C++. */
#ifndef QMCOB_FCD_H
#define QMCOB_FCD_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char qmcob_char;

/* COMP-X fields: unsigned, most significant byte first. */
typedef qmcob_char qmcob_x1_compx[1];
typedef qmcob_char qmcob_x2_compx[2];
typedef qmcob_char qmcob_x4_compx[4];
typedef qmcob_char qmcob_x8_compx[8];

#pragma pack(push, 1)

/* An address in an 8-byte slot, in the machine's own order. */
typedef union qmcob_fh_pointer {
  void *ptr;
  qmcob_char filler[8];
} qmcob_fh_pointer;

/* An address of the 32-bit form: 4 bytes in the machine's own order. */
typedef qmcob_char qmcob_fh_pointer32[4];

/* File control block, 216-byte form. */
typedef struct _qmcob_fcd3 {
  qmcob_char status1;          /*   0 first status key, set by the handler */
  qmcob_char status2;          /*   1 second status key */
  qmcob_char filler1[2];       /*   2 */
  qmcob_char version;          /*   4 1 */
  qmcob_char organization;     /*   5 QMCOB_ORG_... */
  qmcob_char access;           /*   6 QMCOB_ACCESS_... bits */
  qmcob_char open_mode;        /*   7 QMCOB_OPEN_..., set by the handler */
  qmcob_char recording_mode;   /*   8 0 fixed, 1 variable */
  qmcob_char file_format;      /*   9 */
  qmcob_char filler3;          /*  10 */
  qmcob_char filler4;          /*  11 */
  qmcob_char data_compress;    /*  12 */
  qmcob_char blocking;         /*  13 */
  qmcob_char idxcache_size;    /*  14 */
  qmcob_char percent;          /*  15 */
  qmcob_char filler5;          /*  16 */
  qmcob_char flags_1;          /*  17 */
  qmcob_char filler6;          /*  18 */
  qmcob_char filler7;          /*  19 */
  qmcob_char status_type;      /*  20 */
  qmcob_char optional;         /*  21 non-zero: SELECT OPTIONAL */
  qmcob_char trans_log;        /*  22 */
  qmcob_char locktypes;        /*  23 */
  qmcob_char fs_flags;         /*  24 */
  qmcob_char config_flags;     /*  25 */
  qmcob_char misc_flags;       /*  26 */
  qmcob_char config_flags2;    /*  27 */
  qmcob_char lock_mode;        /*  28 */
  qmcob_char filler8;          /*  29 */
  qmcob_char idxcache_buffs;   /*  30 */
  qmcob_char filler9;          /*  31 */
  qmcob_char filler10;         /*  32 */
  qmcob_char filler11[15];     /*  33 */
  qmcob_x2_compx close_lines;  /*  48 lines a print file's paper still moves
                                   after this WRITE's record (a LINAGE BEFORE
                                   write), written at CLOSE when no WRITE
                                   follows; the WRITE takes it and sets it 0 */
  qmcob_x2_compx fs_file_id;   /*  50 */
  qmcob_char filler13[2];      /*  52 */
  qmcob_x2_compx name_length;  /*  54 length of the external file name */
  qmcob_char filler14[2];      /*  56 */
  qmcob_char filler15[2];      /*  58 */
  qmcob_x2_compx key_id;       /*  60 key of reference, 0 prime */
  qmcob_x2_compx line_count;   /*  62 lines to advance on WRITE */
  qmcob_x1_compx use_files;    /*  64 USING files of SORT/MERGE */
  qmcob_x1_compx give_files;   /*  65 GIVING files */
  qmcob_x2_compx key_length;   /*  66 key length for START */
  qmcob_x4_compx line_count_high; /*  68 the lines to advance above the
                                   65,535 of line_count: the lines are
                                   line_count + 65,536 * line_count_high */
  qmcob_x4_compx close_lines_high; /* 72 the same for close_lines */
  qmcob_char filler19[12];     /*  76 */
  qmcob_x4_compx reclen_current; /*  88 length of the current record */
  qmcob_x4_compx reclen_minimum; /*  92 */
  qmcob_x4_compx reclen_maximum; /*  96 */
  qmcob_x4_compx fs_session_id;  /* 100 */
  qmcob_char filler20[24];       /* 104 */
  qmcob_x8_compx relative_addr_offset; /* 128 */
  qmcob_x8_compx max_rel_key;    /* 136 largest relative record number */
  qmcob_x8_compx relative_key;   /* 144 relative record number */
  qmcob_fh_pointer handle_x;         /* 152 the handler's own handle */
  qmcob_fh_pointer record_pointer_x; /* 160 record area */
  qmcob_fh_pointer name_pointer_x;   /* 168 external name, not terminated */
  qmcob_fh_pointer filler21;         /* 176 */
  qmcob_fh_pointer keydef_pointer_x; /* 184 key definition block */
  qmcob_fh_pointer col_seq_address_x; /* 192 collating sequence */
  qmcob_fh_pointer fildef_pointer_x;  /* 200 SORT/MERGE file list */
  qmcob_fh_pointer dfsort_pointer_x;  /* 208 */
} qmcob_fcd;

/* File control block, 100-byte form (32-bit word size only). Unnamed
 * members are reserved. */
typedef struct _qmcob_fcd2 {
  qmcob_char status1;          /*  0 */
  qmcob_char status2;          /*  1 */
  qmcob_char filler1[2];       /*  2 */
  qmcob_char version;          /*  4 */
  qmcob_char organization;     /*  5 */
  qmcob_char access;           /*  6 */
  qmcob_char open_mode;        /*  7 */
  qmcob_char filler2[2];       /*  8 */
  qmcob_char filler3;          /* 10 */
  qmcob_x2_compx name_length;  /* 11 */
  qmcob_char filler4[8];       /* 13 */
  qmcob_char filler5[5];       /* 21 */
  qmcob_char filler6[2];       /* 26 */
  qmcob_fh_pointer32 handle_x; /* 28 */
  qmcob_char filler7[3];       /* 32 */
  qmcob_char filler8[3];       /* 35 */
  qmcob_x2_compx reclen_maximum; /* 38 */
  qmcob_char filler9[2];       /* 40 */
  qmcob_char filler10;         /* 42 */
  qmcob_x4_compx relative_key; /* 43 */
  qmcob_char recording_mode;   /* 47 */
  qmcob_x2_compx reclen_current; /* 48 */
  qmcob_x2_compx reclen_minimum; /* 50 */
  qmcob_x2_compx key_id;       /* 52 */
  qmcob_x2_compx key_length;   /* 54 */
  qmcob_fh_pointer32 record_pointer_x;  /* 56 */
  qmcob_fh_pointer32 name_pointer_x;    /* 60 */
  qmcob_fh_pointer32 keydef_pointer_x;  /* 64 */
  qmcob_fh_pointer32 col_seq_address_x; /* 68 */
  qmcob_char filler11[4];      /* 72 */
  qmcob_char filler12[2];      /* 76 */
  qmcob_char filler13;         /* 78 */
  qmcob_char filler14[4];      /* 79 */
  qmcob_char filler15[2];      /* 83 */
  qmcob_x4_compx max_rel_key;  /* 85 */
  qmcob_char filler16[7];      /* 89 */
  qmcob_char idxcache_size;    /* 96 */
  qmcob_char filler17[3];      /* 97 */
} qmcob_fcd2;

/* Key definition block: a global information area, one key definition
 * area per key, then one component definition area per component. */
typedef struct qmcob_key_info_area {
  qmcob_x2_compx key_len;  /* 0 length of the whole block */
  qmcob_char filler1[4];
  qmcob_x2_compx key_num;  /* 6 number of keys */
  qmcob_char filler2[6];
} qmcob_key_info_area;

typedef struct qmcob_key_def_area {
  qmcob_x2_compx ent_count;  /* 0 number of components */
  qmcob_x2_compx ent_offset; /* 2 offset of the first component area */
  qmcob_char filler1;
  qmcob_char key_flag;       /* 5 QMCOB_KEY_FLAG_... */
  qmcob_char comp_flag;      /* 6 */
  qmcob_char filler2[9];
} qmcob_key_def_area;

typedef struct qmcob_key_comp_area {
  qmcob_char flag1;        /* 0 component flags */
  qmcob_char flag2;        /* 1 component type */
  qmcob_x4_compx offset;   /* 2 offset of the field in the record */
  qmcob_x4_compx length;   /* 6 length of the field */
} qmcob_key_comp_area;

#pragma pack(pop)

/* Sizes and offsets every party relies on. */
#define QMCOB_FCD_STATIC_ASSERT(c, m) _Static_assert(c, m)
#ifdef __cplusplus
#undef QMCOB_FCD_STATIC_ASSERT
#define QMCOB_FCD_STATIC_ASSERT(c, m) static_assert(c, m)
#endif
QMCOB_FCD_STATIC_ASSERT(sizeof(qmcob_fcd) == 216, "FCD3 is 216 bytes");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, optional) == 21, "optional");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, fs_file_id) == 50, "fs_file_id");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, name_length) == 54, "name_length");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, key_id) == 60, "key_id");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, line_count) == 62, "line_count");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, key_length) == 66, "key_length");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, line_count_high) == 68, "lines");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, close_lines_high) == 72, "close");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, reclen_current) == 88, "reclen");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, fs_session_id) == 100, "session");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, relative_addr_offset) == 128, "rao");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, relative_key) == 144, "relkey");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, handle_x) == 152, "handle_x");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, keydef_pointer_x) == 184, "keydef");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd, dfsort_pointer_x) == 208, "dfsort");
QMCOB_FCD_STATIC_ASSERT(sizeof(qmcob_fcd2) == 100, "FCD2 is 100 bytes");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, name_length) == 11, "fcd2 name");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, handle_x) == 28, "fcd2 handle");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, reclen_maximum) == 38, "fcd2 max");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, relative_key) == 43, "fcd2 rel");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, recording_mode) == 47, "fcd2 rm");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, key_length) == 54, "fcd2 klen");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, col_seq_address_x) == 68, "fcd2 cs");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, max_rel_key) == 85, "fcd2 mrk");
QMCOB_FCD_STATIC_ASSERT(offsetof(qmcob_fcd2, idxcache_size) == 96, "fcd2 idx");
QMCOB_FCD_STATIC_ASSERT(sizeof(qmcob_key_info_area) == 14, "key info area");
QMCOB_FCD_STATIC_ASSERT(sizeof(qmcob_key_def_area) == 16, "key def area");
QMCOB_FCD_STATIC_ASSERT(sizeof(qmcob_key_comp_area) == 10, "key comp area");
#undef QMCOB_FCD_STATIC_ASSERT

/* Values of `organization`. */
enum {
  QMCOB_ORG_LINE_SEQUENTIAL = 0,
  QMCOB_ORG_SEQUENTIAL = 1,
  QMCOB_ORG_INDEXED = 2,
  QMCOB_ORG_RELATIVE = 3
};

/* Bits of `access`. */
enum {
  QMCOB_ACCESS_HAS_STATUS = 0x80, /* the program has a FILE STATUS item */
  QMCOB_ACCESS_MODE_MASK = 0x7F,
  QMCOB_ACCESS_SEQUENTIAL = 0,
  QMCOB_ACCESS_RANDOM = 4,
  QMCOB_ACCESS_DYNAMIC = 8
};

/* Values of `open_mode`; the handler keeps it. */
enum {
  QMCOB_OPEN_INPUT = 0,
  QMCOB_OPEN_OUTPUT = 1,
  QMCOB_OPEN_IO = 2,
  QMCOB_OPEN_EXTEND = 3,
  QMCOB_OPEN_CLOSED = 0x80
};

/* Values of `recording_mode`. */
enum { QMCOB_RECMODE_FIXED = 0, QMCOB_RECMODE_VARIABLE = 1 };

/* Value of `optional` for a SELECT OPTIONAL file (any non-zero counts). */
enum { QMCOB_FCD_OPTIONAL_FILE = 1 };

/* Bits of `misc_flags`. */
enum {
  QMCOB_MISC_PRINT_FILE = 0x01 /* a record sequential file printed as lines */
};

/* Bits of `key_flag` in a key definition area. */
enum { QMCOB_KEY_FLAG_DUPS = 0x40 /* WITH DUPLICATES */ };

/* Operation codes: three bytes, QMCOB_OP_PREFIX, the code byte, 0. */
enum {
  QMCOB_OP_PREFIX = 0xFA,
  QMCOB_OP_OPEN_INPUT = 0x00,
  QMCOB_OP_OPEN_OUTPUT = 0x01,
  QMCOB_OP_OPEN_IO = 0x02,
  QMCOB_OP_OPEN_EXTEND = 0x03,
  QMCOB_OP_OPEN_INPUT_NOREWIND = 0x04,
  QMCOB_OP_OPEN_OUTPUT_NOREWIND = 0x05,
  QMCOB_OP_OPEN_INPUT_REVERSED = 0x08,
  QMCOB_OP_CLOSE = 0x80,
  QMCOB_OP_CLOSE_LOCK = 0x81,
  QMCOB_OP_CLOSE_NOREWIND = 0x82,
  QMCOB_OP_CLOSE_REEL = 0x84,
  QMCOB_OP_CLOSE_REMOVAL = 0x85,
  QMCOB_OP_CLOSE_REEL_NOREWIND = 0x86,
  QMCOB_OP_WRITE_BEFORE = 0xE1,      /* BEFORE ADVANCING line_count LINES */
  QMCOB_OP_WRITE_AFTER = 0xE2,       /* AFTER ADVANCING line_count LINES */
  QMCOB_OP_WRITE_BEFORE_PAGE = 0xE5,
  QMCOB_OP_WRITE_AFTER_PAGE = 0xE6,
  QMCOB_OP_START_EQ_PRIME = 0xE8,
  QMCOB_OP_START_EQ_ANY = 0xE9,
  QMCOB_OP_START_GT = 0xEA,
  QMCOB_OP_START_GE = 0xEB,
  QMCOB_OP_WRITE_BEFORE_MNEMONIC = 0xEC, /* channel code in line_count */
  QMCOB_OP_WRITE_AFTER_MNEMONIC = 0xED,
  QMCOB_OP_WRITE = 0xF3,
  QMCOB_OP_REWRITE = 0xF4,
  QMCOB_OP_READ_NEXT = 0xF5,
  QMCOB_OP_READ_RANDOM = 0xF6,
  QMCOB_OP_DELETE = 0xF7,
  QMCOB_OP_START_LT = 0xFE,
  QMCOB_OP_START_LE = 0xFF
};

/* Values that a mnemonic name's line count carries (C01..C12 give 1..12). */
enum { QMCOB_CHANNEL_CSP = 28, QMCOB_CHANNEL_AFP_5A = 31 };

/* The callable record-file handler. */
void VEXTFH(unsigned char *opcode, void *fcd);

/* Big-endian field access. */
static inline uint64_t qmcob_be_load(const qmcob_char *p, unsigned width) {
  uint64_t v = 0;
  for (unsigned i = 0; i < width; ++i)
    v = (v << 8) | p[i];
  return v;
}

static inline void qmcob_be_store(qmcob_char *p, unsigned width, uint64_t v) {
  for (unsigned i = width; i-- > 0; v >>= 8)
    p[i] = (qmcob_char)(v & 0xFF);
}

#define QMCOB_FCD_GET(field) qmcob_be_load((field), (unsigned)sizeof(field))
#define QMCOB_FCD_SET(field, v)                                                \
  qmcob_be_store((field), (unsigned)sizeof(field), (uint64_t)(v))

/* A count of lines held in two fields, the low 16 bits in a 2-byte field
 * (line_count, close_lines) and the bits above in a 4-byte one: up to
 * QMCOB_LINES_MAX; a larger count is stored as that. */
#define QMCOB_LINES_MAX 0xFFFFFFFFFFFFull

static inline uint64_t qmcob_lines_load(const qmcob_char *low,
                                        const qmcob_char *high) {
  return qmcob_be_load(low, 2) | qmcob_be_load(high, 4) << 16;
}

static inline void qmcob_lines_store(qmcob_char *low, qmcob_char *high,
                                     uint64_t v) {
  if (v > QMCOB_LINES_MAX)
    v = QMCOB_LINES_MAX;
  qmcob_be_store(low, 2, v & 0xFFFF);
  qmcob_be_store(high, 4, v >> 16);
}

#ifdef __cplusplus
}
#endif

#endif /* QMCOB_FCD_H */
