/* A C routine taking and returning a 64-bit value. */
long long cbig(long long v) { return v * 2; }
