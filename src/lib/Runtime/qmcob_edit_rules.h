/* The rules of numeric editing, shared by the runtime and the compiler. */
#ifndef QMCOB_EDIT_RULES_H
#define QMCOB_EDIT_RULES_H

#ifdef __cplusplus
extern "C" {
#endif

/* The most digits and symbols an edit works with. */
#define EDIT_BUF 4096

int _qmcob_pic_digit_position(char c, int *seen_currency, int *seen_sign);
int _qmcob_digits_nonzero(const char *digits, int count);
int _qmcob_pic_integer_positions(const char *pic, int comma);
int _qmcob_edit_digits(const char *digits, int len, int src_scale,
                       int negative, int zero, const char *pic, int comma,
                       int ideal, char *out, int *held_zero, char *bad);
int _qmcob_edit_text(const char *src, int src_scale, const char *pic,
                     int bwz, int comma, char *out, char *bad);

#ifdef __cplusplus
}
#endif

#endif
