/* The overpunched sign of a zoned decimal item, shared by the runtime's
 * decode and the code generator's inline decode. */
#ifndef QM_ZONED_SIGN_H
#define QM_ZONED_SIGN_H

/* The byte in the included sign position of a zoned item in the form the
 * runtime writes it: "0"-"9" positive, "p"-"y" (0x70-0x79) negative. Data
 * converted from the host carries its overpunched signs as "{" "A"-"I"
 * (+0 to +9) and "}" "J"-"R" (-0 to -9); those are read as the same digits
 * and signs. Any other byte comes back unchanged. */
static inline unsigned char qmcob_zoned_sign_byte(unsigned char c) {
  if (c >= 'A' && c <= 'I')
    return (unsigned char)(c - 'A' + '1');
  if (c >= 'J' && c <= 'R')
    return (unsigned char)(c - 'J' + 0x71);
  if (c == '{')
    return '0';
  if (c == '}')
    return 0x70;
  return c;
}

/* A digit byte of a zoned item as every reader takes it: its digit half
 * (the low half-byte) when that is 0-9, whatever the zone, so that a space
 * or a NUL reads as "0" as on the host. A byte whose low half is above 9 is
 * no digit and comes back unchanged. */
static inline unsigned char qmcob_zoned_digit(unsigned char c) {
  unsigned d = c & 0x0Fu;
  return d <= 9 ? (unsigned char)('0' + d) : c;
}

#endif /* QM_ZONED_SIGN_H */
