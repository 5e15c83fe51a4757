/* A C routine called dynamically with two arguments by value. */
int cadd(int a, int b) { return a + b; }
