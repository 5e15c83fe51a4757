/* A C routine whose name the program holds with trailing blanks. */
int CUPPER(void) { return 77; }
