/* Hand-written C equivalent of b01.cbl: scaled 64-bit integers. */
#include <stdio.h>
#include <stdint.h>

int main(void) {
  volatile int64_t pa = 1234, pb = 1005; /* V99, V999 */
  int64_t pr = 0;                        /* V99 */
  int64_t za = 0, zb = 25;               /* V99 */
  int64_t ba = 0, bb = 3;
  for (int i = 1; i <= 5000000; i++) {
    int64_t prod = pa * pb;              /* V99999 */
    int64_t sum = pr * 1000 + prod;      /* V99999 */
    pr = (sum + (sum < 0 ? -500 : 500)) / 1000;
    pr %= 10000000000000LL;
    za = (za + zb) % 100000000000LL;
    ba = (ba + bb) % 1000000000000000LL;
    if (pr > 999999900)
      pr = 0;
  }
  printf("%lld %lld %lld\n", (long long)pr, (long long)za, (long long)ba);
  return 0;
}
