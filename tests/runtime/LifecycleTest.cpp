// Program lifecycle, DISPLAY and ACCEPT, record-file bookkeeping,
// declaratives, dynamic CALL and CANCEL, CALL parameters, SEARCH ALL, the
// OS/VS registers and COMP-X values.
#include "ChildProcess.h"
#include "Operand.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

// The test program is the file handler and holds two SQL interface entries,
// found in the running process by dynamic CALL.
static std::vector<std::string> handlerCalls;
// In a child, the handler can show each call on standard output, and
// fault at CLOSE as a handler whose storage was overwritten would.
static bool showCalls = false, faultAtClose = false;
extern "C" void VEXTFH(unsigned char *opcode, void *fcd) {
  char text[64];
  snprintf(text, sizeof text, "%02X%02X%02X@%p", opcode[0], opcode[1],
           opcode[2], fcd);
  handlerCalls.push_back(text);
  if (showCalls) {
    printf("HANDLER %02X\n", opcode[1]);
    fflush(stdout);
  }
  if (faultAtClose && opcode[1] == 0x80)
    raise(SIGSEGV);
}
extern "C" int sqladr(void) { return 7; }
extern "C" int sqlrun2(void) { return 8; }

static std::string callText(unsigned char code, void *fcd) {
  char text[64];
  snprintf(text, sizeof text, "FA%02X00@%p", code, fcd);
  return text;
}

static qmcob_operand text(const char *s) {
  return stringOp((void *)s, (int)strlen(s), 0, 0, 0, DC_ALPHANUMERIC);
}

static qmcob_operand nameOp(const char *name) {
  return stringOp((void *)name, (int)strlen(name), 0, 0, 0, DC_ALPHANUMERIC);
}

TEST(RuntimeLifecycle, MainProgramMarkAndCloseAll) {
  handlerCalls.clear();
  int progA = 0, progB = 0;
  EXPECT_EQ(qmcob_initialize(&progA), 1);
  EXPECT_EQ(qmcob_initialize(&progB), 0);
  qmcob_register_main_name("MAINPGM");
  qmcob_fcd a{}, b{};
  qmcob_fcd_handler(1, &a, 1, "MAINPGM");
  qmcob_fcd_handler(1, &b, 3, "MAINPGM");
  qmcob_fcd_handler(2, &a, 0, "MAINPGM");
  EXPECT_EQ(find_fcd_open_type(&a), 0);
  EXPECT_EQ(find_fcd_open_type(&b), 3);
  // A subprogram's end leaves the open files alone.
  qmcob_finalize(&progB);
  EXPECT_TRUE(handlerCalls.empty());
  EXPECT_EQ(find_fcd_open_type(&b), 3);
  // The main program's end closes B once; the marker gets no call.
  qmcob_finalize(&progA);
  ASSERT_EQ(handlerCalls.size(), 1u);
  EXPECT_EQ(handlerCalls[0], callText(0x80, &b));
  EXPECT_EQ(fcd_head, nullptr);
  EXPECT_EQ(qmcob_initialize(&progB), 1);
  qmcob_finalize(&progB);
  EXPECT_EQ(qmcob_tidy(), 0);
}

// A signal that ends the run closes the open files first (the handler gets
// CLOSE); a fault during that close still ends the run, with 255.
TEST(RuntimeLifecycle, SignalEndClosesFilesAndAFaultInTheCloseStillEnds) {
  struct {
    int sig;
    bool fault;
    bool byTheSignal; // else by status 255
    const char *line;
  } cases[] = {
      {SIGTERM, false, true, "the run was ended by SIGTERM"},
      {SIGHUP, false, true, "the run was ended by SIGHUP"},
      {SIGSEGV, false, false, "a storage access fault (SIGSEGV)"},
      {SIGFPE, false, false, "an arithmetic fault (SIGFPE)"},
      {SIGTERM, true, false, "the run was ended by SIGTERM"},
      {SIGSEGV, true, false, "a storage access fault (SIGSEGV)"},
  };
  for (auto &c : cases) {
    auto r = runInChild([&] {
      static int prog;
      static qmcob_fcd f{};
      showCalls = true;
      faultAtClose = c.fault;
      qmcob_initialize(&prog);
      qmcob_fcd_handler(1, &f, 2, "P");
      raise(c.sig);
      printf("NOT REACHED\n");
    });
    std::string what = std::to_string(c.sig) + (c.fault ? " fault" : "");
    EXPECT_EQ(r.out, "HANDLER 80\n") << what;
    EXPECT_NE(r.err.find(c.line), std::string::npos) << what << r.err;
    if (c.byTheSignal)
      EXPECT_TRUE(r.signalled) << what;
    else
      EXPECT_EQ(r.exitCode, 255) << what;
  }
}

TEST(RuntimeLifecycle, WritesThroughTheFileHandler) {
  handlerCalls.clear();
  qmcob_fcd f{};
  qmcob_fcd_write(&f);
  qmcob_fcd_write_adv(&f, 2);
  EXPECT_EQ(reinterpret_cast<unsigned char *>(&f)[62], 0x00);
  EXPECT_EQ(reinterpret_cast<unsigned char *>(&f)[63], 0x02);
  qmcob_fcd_write_page(&f);
  std::vector<std::string> expect = {callText(0xF3, &f), callText(0xE2, &f),
                                     callText(0xE6, &f)};
  EXPECT_EQ(handlerCalls, expect);
  int k1, k2, k3;
  EXPECT_EQ(qmcob_get_fcd_key_id(&k3, 3, &k1, &k2, &k3), 2);
  EXPECT_EQ(qmcob_get_fcd_key_id(&k1, 3, &k1, &k2, &k3), 0);
  EXPECT_EQ(qmcob_get_fcd_key_id(&f, 3, &k1, &k2, &k3), 65535);
}

TEST(RuntimeLifecycle, UpsiSwitchesFromTheEnvironment) {
  struct {
    const char *value;
    bool nullSecond;
    const char *expect; // switch values, '7' for untouched
  } cases[] = {{"10", false, "10777777"},
               {"", false, "77777777"},
               {"1x01", true, "17017777"},
               {nullptr, false, "77777777"}};
  for (auto &c : cases) {
    if (c.value)
      setenv("QMCOB_EXTERN_UPSI", c.value, 1);
    else
      unsetenv("QMCOB_EXTERN_UPSI");
    char sw[8];
    memset(sw, 7, sizeof sw);
    qmcob_init_upsi(8, &sw[0], c.nullSecond ? nullptr : &sw[1], &sw[2], &sw[3],
                    &sw[4], &sw[5], &sw[6], &sw[7]);
    std::string got;
    for (char s : sw)
      got += (char)('0' + s);
    EXPECT_EQ(got, c.expect) << (c.value ? c.value : "(unset)");
  }
  unsetenv("QMCOB_EXTERN_UPSI");
}

TEST(RuntimeDisplay, SysoutLines) {
  auto r = runInChild([] {
    qmcob_operand a = text("A"), b = text("B");
    qmcob_display(&a, 1, 1, nullptr, 0);
    qmcob_display(&b, 1, 0, nullptr, 0);
    qmcob_operand nul = stringOp((void *)"X\0Y\0", 4, 0, 0, 0, DC_ALPHANUMERIC);
    qmcob_display(&nul, 1, 0, nullptr, 0);
    qmcob_operand money = text("$12.50"), eur = text("EUR");
    qmcob_display(&money, 1, 0, &eur, 0);
    setenv("QUILLMARK_DATE", "20240101", 1);
    setenv("QUILLMARK_TIME", "123456", 1);
    qmcob_display(&a, 1, 0, nullptr, 1);
    qmcob_operand pending = text("PENDING");
    qmcob_display(&pending, 1, 1, nullptr, 0);
    int prog = 0;
    qmcob_initialize(&prog);
    qmcob_finalize(&prog);
    qmcob_tidy();
  });
  // NUL bytes are written as they are, a last one too.
  std::string nulLine("X\0Y\0\n", 5);
  EXPECT_EQ(r.out, "AB\n" + nulLine +
                       "EUR12.50\n[time : 202401011234560]A\nPENDING\n");
}

TEST(RuntimeDisplay, LongLineAndHexadecimal) {
  auto r = runInChild([] {
    std::string part(20000, 'x');
    qmcob_operand p = stringOp((void *)part.data(), 20000, 0, 0, 0,
                               DC_ALPHANUMERIC);
    qmcob_display(&p, 1, 1, nullptr, 0);
    qmcob_display(&p, 1, 0, nullptr, 0);
    qmcob_operand s = text("short");
    qmcob_display(&s, 1, 0, nullptr, 0);
    qmcob_operand h = text("AB"), h2 = text("\x01");
    qmcob_display(&h, 3, 1, nullptr, 0);
    qmcob_display(&h2, 3, 0, nullptr, 0);
    qmcob_hexdump((void *)"\xff\x10", 2);
  });
  std::string rule(76, '>');
  EXPECT_EQ(r.out, std::string(40000, 'x') + "\nshort\n414201\n" + rule +
                       "\nHEXA VALUE : ff10\n" + rule + "\n");
}

TEST(RuntimeDisplay, ConsoleHandler) {
  auto r = runInChild(
      [] {
        qmcob_operand m = text("TO OPERATOR");
        qmcob_display(&m, 2, 0, nullptr, 0);
        char field[6];
        int rc = qmcob_accept(field, 6, DEVICE_CONSOLE);
        printf("%d[%.6s]", rc, field);
      },
      "REPLY\n");
  EXPECT_EQ(r.err, "TO OPERATOR\n");
  EXPECT_EQ(r.out, "0[REPLY ]");
}

TEST(RuntimeAccept, StandardInputAndClock) {
  struct {
    const char *input;
    const char *expect;
  } lines[] = {{"ABC\n", "ABC  "}, {"ABCDEFG\n", "ABCDE"}, {"", "     "}};
  for (auto &c : lines) {
    auto r = runInChild(
        [] {
          char field[5];
          memset(field, 'z', 5);
          qmcob_accept(field, 5, DEVICE_SYSIN);
          fwrite(field, 1, 5, stdout);
        },
        c.input);
    EXPECT_EQ(r.out, c.expect) << c.input;
  }
  struct {
    int device;
    const char *expect;
  } clock[] = {{DEVICE_DATE_YYYYMMDD, "20240229"},
               {DEVICE_DATE_YYMMDD, "240229"},
               {DEVICE_DAY_YYYYDDD, "2024060"},
               {DEVICE_DAY_YYDDD, "24060"},
               {DEVICE_TIME, "12345600"}};
  setenv("QUILLMARK_DATE", "20240229", 1);
  setenv("QUILLMARK_TIME", "123456", 1);
  for (auto &c : clock) {
    char buf[16] = {0};
    EXPECT_EQ(qmcob_accept(buf, 0, c.device), 0);
    EXPECT_STREQ(buf, c.expect) << c.device;
  }
  // Day of the week follows the fixed date too, Monday 1 to Sunday 7:
  // 2024-02-29 is a Thursday, 2024-03-03 a Sunday.
  for (auto day : {std::make_pair("20240229", "4"),
                   std::make_pair("20240303", "7")}) {
    setenv("QUILLMARK_DATE", day.first, 1);
    char dow[4] = {0};
    qmcob_accept(dow, 0, DEVICE_DAY_OF_WEEK);
    EXPECT_STREQ(dow, day.second) << day.first;
  }
  char result[16];
  setenv("QUILLMARK_DATE", "20240305", 1);
  setenv("QUILLMARK_TIME", "235959", 1);
  qmcob_osvs_current_date(result);
  EXPECT_STREQ(result, "24/03/05");
  qmcob_osvs_time_of_day(result);
  EXPECT_STREQ(result, "235959");
  char cd[32];
  _qmcob_current_date(cd);
  EXPECT_EQ(std::string(cd, 16), "2024030523595900");
  EXPECT_EQ(strlen(cd), 21u);
  unsetenv("QUILLMARK_DATE");
  unsetenv("QUILLMARK_TIME");

  // An override the clock cannot read is a run-time error naming it and its
  // value, wherever the date or time is read; no abort, no made-up date.
  struct {
    const char *name, *value;
    int device;
  } unreadable[] = {{"QUILLMARK_DATE", "0", DEVICE_DAY_YYYYDDD},
                    {"QUILLMARK_DATE", "abc", DEVICE_DATE_YYYYMMDD},
                    {"QUILLMARK_DATE", "2024-02-30", DEVICE_DATE_YYMMDD},
                    {"QUILLMARK_DATE", "20230229", DEVICE_DAY_YYDDD},
                    {"QUILLMARK_DATE", "202402290", DEVICE_DATE_YYYYMMDD},
                    {"QUILLMARK_TIME", "1234", DEVICE_TIME},
                    {"QUILLMARK_TIME", "240000", DEVICE_TIME},
                    {"QUILLMARK_TIME", "12:34:", DEVICE_TIME}};
  for (auto &u : unreadable) {
    auto bad = runInChild([&u] {
      setenv(u.name, u.value, 1);
      char buf[16];
      qmcob_accept(buf, 0, u.device);
    });
    EXPECT_FALSE(bad.signalled) << u.value;
    std::string named = std::string(u.name) + "=\"" + u.value + "\"";
    EXPECT_NE(bad.err.find("[QMCOB ERROR :: " + named), std::string::npos)
        << bad.err;
  }
  auto stop = runInChild([] { printf("%d", qmcob_stop("BYE ")); });
  EXPECT_EQ(stop.out, "BYE 0");
}

// A declarative naming the file wins over a newer one for its open mode; a
// failing OPEN is served by the one for the mode it asked for.
TEST(RuntimeDeclaratives, NamingRegistrationWinsOverOpenMode) {
  qmcob_fcd inA{}, inAB{}, never{};
  qmcob_fcd_handler(1, &inA, 1, "PROG");
  qmcob_fcd_handler(1, &inAB, 1, "PROG");
  int fileBlock, inputBlock, check = -1;
  qmcob_register_exception_handle("E1", USE_PROC_FILE, &fileBlock, 0, "IN-A");
  EXPECT_EQ(qmcob_find_decl_addr(&inA, "", "IN-A", &check), &fileBlock);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(qmcob_find_decl_addr(&inAB, "", "IN-AB", &check), nullptr);
  EXPECT_EQ(check, 1);
  qmcob_register_exception_handle("E2", USE_PROC_INPUT, &inputBlock, 0,
                                  nullptr);
  EXPECT_EQ(qmcob_find_decl_addr(&inA, "", "IN-A", &check), &fileBlock);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(qmcob_find_decl_addr(&inAB, "", "IN-AB", &check), &inputBlock);
  EXPECT_EQ(check, 0);
  // A file that is not open has no open mode: the INPUT declarative does
  // not apply to it, one naming the file does.
  EXPECT_EQ(qmcob_find_decl_addr(&never, "", "NEVER", &check), nullptr);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(qmcob_find_open_decl_addr("NEVER", 1, &check), &inputBlock);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(qmcob_find_open_decl_addr("NEVER", 2, &check), nullptr);
  EXPECT_EQ(check, 1);
  int neverBlock;
  qmcob_register_exception_handle("E3", USE_PROC_FILE, &neverBlock, 0, "NEVER");
  EXPECT_EQ(qmcob_find_decl_addr(&never, "", "NEVER", &check), &neverBlock);
  EXPECT_EQ(check, 0);
  qmcob_free_exception_all();
  qmcob_fcd_close_all();
}

// A GLOBAL declarative with a request slot is found only through that slot,
// for the programs its owner contains, and never handed to a program's own
// dispatch; one registration of a block is kept however often its program
// registers it.
TEST(RuntimeDeclaratives, GlobalRegistrationIsReachedThroughItsSlot) {
  qmcob_fcd in{};
  qmcob_fcd_handler(1, &in, 1, "PROG");
  int globalBlock, ownBlock, check = -1;
  void *slot = nullptr, *otherSlot = nullptr;
  for (int i = 0; i < 2; ++i) {
    qmcob_register_exception_handle("OUTER", USE_PROC_INPUT, &globalBlock, 1,
                                    nullptr);
    qmcob_register_global_use(&globalBlock, &slot);
  }
  EXPECT_EQ(qmcob_find_decl_addr(&in, "", "IN-G", &check), nullptr);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(qmcob_find_open_decl_addr("IN-G", 1, &check), nullptr);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(qmcob_find_global_decl_addr(&in, "IN-G", 0, &slot, &check),
            &globalBlock);
  EXPECT_EQ(check, 0);
  // A failing OPEN asks with the mode it asked for.
  EXPECT_EQ(qmcob_find_global_decl_addr(&in, "IN-G", 2, &slot, &check),
            nullptr);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(qmcob_find_global_decl_addr(&in, "IN-G", 0, &otherSlot, &check),
            nullptr);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(qmcob_find_global_decl_addr(&in, "IN-G", 0, nullptr, &check),
            nullptr);
  EXPECT_EQ(check, 1);
  // The program's own declarative for the file is its own to jump to.
  qmcob_register_exception_handle("INNER", USE_PROC_FILE, &ownBlock, 0,
                                  "IN-G");
  EXPECT_EQ(qmcob_find_decl_addr(&in, "", "IN-G", &check), &ownBlock);
  EXPECT_EQ(check, 0);
  qmcob_free_exception_all();
  qmcob_fcd_close_all();
}

TEST(RuntimeCall, SearchPathOrderAndNotFound) {
  auto r = runInChild([] {
    setenv("STEPLIB", "", 1);
    setenv("QMCOB_SO_PATH", "/nonexistent-dir:" QMCOB_TEST_PROGS_DIR "/", 1);
    qmcob_operand a = nameOp("PROGA   ");
    auto *proga = (int (*)(void))qmcob_function_ptr_by_name(&a);
    printf("A:%d:%d ", a.str_len, proga ? proga() : -1);
    qmcob_operand b = nameOp("PROGB");
    auto *progb = (int (*)(int))qmcob_function_ptr_by_name(&b);
    printf("B:%d:%d ", b.str_len, progb ? progb(21) : -1);
    qmcob_operand again = nameOp("PROGB");
    qmcob_function_ptr_by_name(&again); // now in the process: no new handle
    qmcob_operand s1 = nameOp("SQLADR"), s2 = nameOp("SQLRUN2");
    auto *f1 = (int (*)(void))qmcob_function_ptr_by_name(&s1);
    auto *f2 = (int (*)(void))qmcob_function_ptr_by_name(&s2);
    printf("SQL:%d:%d ", f1 ? f1() : -1, f2 ? f2() : -1);
    // Neither a C library function nor a name that could become a path.
    const char *refused[] = {"PROG9", "../progs/PROGA", "", "   ",
                             "system", "getenv", ".", ".."};
    for (const char *n : refused) {
      qmcob_operand op = nameOp(n);
      void *p = qmcob_function_ptr_by_name(&op);
      printf("%s:%d:%d ", n, p != nullptr, op.str_len);
    }
    qmcob_operand missing = nameOp("PROG9");
    qmcob_function_ptr_not_find(&missing);
    qmcob_free_dlhandle_all();
    printf("handles:%p", (void *)qmcobDlhandle);
  });
  EXPECT_EQ(r.out, "A:1:1 B:1:42 SQL:7:8 PROG9:0:0 ../progs/PROGA:0:0 :0:0 "
                   "   :0:0 system:0:0 getenv:0:0 .:0:0 ..:0:0 "
                   "handles:(nil)");
  EXPECT_EQ(r.err, "EntryPoint PROG9 is not Found\n");
}

// What a CALL found is kept by the name up to its first blank: another
// name, a longer one or a prefix, is looked up for itself. A name not
// found is searched for again, so a module that appears later is found;
// the tear-down closes the modules and forgets what was found in them.
TEST(RuntimeCall, FoundEntriesAreKeptByNameMissingOnesSearchedAgain) {
  auto r = runInChild([] {
    char dir[] = "/tmp/qmrt_callXXXXXX";
    if (!mkdtemp(dir))
      _exit(98);
    std::string link = std::string(dir) + "/libPROGB.so";
    setenv("STEPLIB", "", 1);
    setenv("QMCOB_SO_PATH", dir, 1);
    const char *names[] = {"PROGB", "PROGB   ", "PROGB X", "PROGBX", "PROG",
                           "progb"};
    auto show = [&](const char *when) {
      printf("%s:", when);
      for (const char *n : names) {
        qmcob_operand op = nameOp(n);
        auto *f = (int (*)(int))qmcob_function_ptr_by_name(&op);
        printf(" %d%s", op.str_len, f ? (f(21) == 42 ? "+" : "?") : "");
      }
      printf("\n");
    };
    show("absent");
    if (symlink(QMCOB_TEST_PROGS_DIR "/libPROGB.so", link.c_str()) != 0)
      _exit(97);
    show("present");
    qmcob_operand c = nameOp("PROGB");
    qmcob_function_cancel(&c);
    show("cancelled");
    qmcob_tidy();
    unlink(link.c_str());
    show("torn down");
    rmdir(dir);
  });
  EXPECT_EQ(r.out, "absent: 0 0 0 0 0 0\n"
                   "present: 1+ 1+ 1+ 0 0 1+\n"
                   "cancelled: 1+ 1+ 1+ 0 0 1+\n"
                   "torn down: 0 0 0 0 0 0\n");
}

TEST(RuntimeCall, CancelRestoresTheFirstCallImage) {
  auto r = runInChild([] {
    setenv("QMCOB_SO_PATH", QMCOB_TEST_PROGS_DIR, 1);
    qmcob_operand a = nameOp("PROGA");
    auto *proga = (int (*)(void))qmcob_function_ptr_by_name(&a);
    int first = proga(), second = proga(), third = proga();
    printf("%d%d%d ", first, second, third);
    qmcob_operand c = nameOp("PROGA");
    auto *cancel = (short (*)(void))qmcob_function_cancel(&c);
    printf("%d ", c.str_len);
    if (cancel)
      cancel();
    printf("%d ", proga());
    qmcob_operand none = nameOp("PROG9");
    void *noCancel = qmcob_function_cancel(&none);
    printf("%p:%d", noCancel, none.str_len);
  });
  EXPECT_EQ(r.out, "123 1 1 (nil):0");

  char storage[3] = {'a', 'b', 'c'};
  void *first = qmcob_malloc_cancel(storage, 3, "qmcob_T1");
  storage[0] = 'z';
  EXPECT_EQ(qmcob_malloc_cancel(storage, 3, "qmcob_T1"), first);
  void *second = qmcob_malloc_cancel(storage, 3, "qmcob2_T1");
  EXPECT_NE(second, first);
  qmcob_cancel_memcpy(storage, first, 3);
  EXPECT_EQ(std::string(storage, 3), "abc");
  EXPECT_EQ(find_cancel("qmcob2_T1"), second);
  qmcob_free_cancel_all();
  EXPECT_EQ(get_cancel_head(), nullptr);
}

// Many programs' images: each key keeps its own first image however many
// keys come after it; a name recorded twice yields its first node (the
// main marker's null image before a later image); an emptied list saves
// anew.
TEST(RuntimeCall, SavedImagesOfManyProgramsStayApart) {
  qmcob_free_cancel_all();
  std::vector<void *> images;
  std::vector<std::string> keys;
  for (int i = 0; i < 300; ++i) {
    keys.push_back("qmcob_PROG" + std::to_string(i));
    char storage[2] = {static_cast<char>(i), static_cast<char>(i >> 8)};
    images.push_back(qmcob_malloc_cancel(storage, 2, keys.back().c_str()));
  }
  for (int i = 299; i >= 0; --i) {
    char other[2] = {'x', 'y'};
    void *again = qmcob_malloc_cancel(other, 2, keys[i].c_str());
    ASSERT_EQ(again, images[i]) << keys[i];
    EXPECT_EQ(static_cast<unsigned char>(static_cast<char *>(again)[0]),
              static_cast<unsigned char>(i));
    EXPECT_EQ(find_cancel(keys[i].c_str()), images[i]);
  }
  EXPECT_EQ(find_cancel("qmcob_PROG300"), nullptr);
  EXPECT_EQ(find_cancel("qmcob_PROG1 "), nullptr);
  EXPECT_EQ(find_cancel("QMCOB_PROG1"), nullptr);
  int image = 7;
  add_cancel(nullptr, "MAINP");
  add_cancel(&image, "MAINP");
  EXPECT_EQ(find_cancel("MAINP"), nullptr);
  add_cancel(&image, "qmcob_PROG5");
  EXPECT_EQ(find_cancel("qmcob_PROG5"), images[5]);
  // The list holds every node in the order made.
  int count = 0;
  for (cancel_node *n = get_cancel_head(); n; n = n->next)
    ++count;
  EXPECT_EQ(count, 303);
  // Nodes that do not own a heap image are not the tear-down's to free.
  for (cancel_node *n = get_cancel_head(); n; n = n->next)
    if (n->cancel == &image)
      n->cancel = nullptr;
  qmcob_free_cancel_all();
  EXPECT_EQ(find_cancel(keys[5].c_str()), nullptr);
  char fresh[2] = {'f', 'g'};
  void *renewed = qmcob_malloc_cancel(fresh, 2, keys[5].c_str());
  EXPECT_EQ(std::string(static_cast<char *>(renewed), 2), "fg");
  EXPECT_EQ(find_cancel(keys[5].c_str()), renewed);
  qmcob_free_cancel_all();
}

// The images of a program outlive the run unit: the main program's end
// keeps them, so a later run unit (a C caller's next call) still finds the
// first entry's image. A key whose image has another size (another program
// of that name) gets an image of its own.
TEST(RuntimeCall, SavedImagesOutliveTheRunUnit) {
  auto r = runInChild([] {
    static int mainProgram;
    char storage[2] = {'a', 'b'};
    qmcob_initialize(&mainProgram);
    void *first = qmcob_malloc_cancel(storage, 2, "qmcob_KEEP");
    qmcob_finalize(&mainProgram);
    storage[0] = 'z';
    qmcob_initialize(&mainProgram);
    void *again = qmcob_malloc_cancel(storage, 2, "qmcob_KEEP");
    char wider[3] = {'x', 'y', 'w'};
    void *other = qmcob_malloc_cancel(wider, 3, "qmcob_KEEP");
    printf("%d %.2s %d %.3s %d %d", again == first, (char *)again,
           other != first, (char *)other,
           qmcob_malloc_cancel(storage, 3, "qmcob_KEEP") == other,
           qmcob_malloc_cancel(wider, 2, "qmcob_KEEP") == first);
    qmcob_finalize(&mainProgram);
  });
  EXPECT_EQ(r.out, "1 ab 1 xyw 1 1");
}

TEST(RuntimeCall, DeclarativesBelongToTheirProgram) {
  auto r = runInChild([] {
    setenv("QMCOB_SO_PATH", QMCOB_TEST_PROGS_DIR, 1);
    qmcob_operand a = nameOp("DECLA"), b = nameOp("DECLB");
    typedef void *(*decl_fn)(int, qmcob_fcd *, int *);
    auto declA = (decl_fn)qmcob_function_ptr_by_name(&a);
    auto declB = (decl_fn)qmcob_function_ptr_by_name(&b);
    qmcob_fcd inA{};
    qmcob_fcd_handler(1, &inA, 1, "DECLA");
    int check = -1;
    void *blockA = declA(0, nullptr, nullptr);
    void *found = declA(1, &inA, &check);
    printf("A:%d:%d ", found == blockA, check);
    found = declB(1, &inA, &check);
    printf("B:%d:%d", found == nullptr, check);
  });
  EXPECT_EQ(r.out, "A:1:0 B:1:1");
}

TEST(RuntimeCall, ParameterSizes) {
  auto r = runInChild([] {
    qmcob_call_parm_push(1, 2, 4, 10);
    void *outer = call_parm_head->ptr;
    qmcob_call_parm_push(0, 1, 8);
    printf("inner:%d ", call_parm_head->next != nullptr);
    qmcob_call_parm_pop();
    printf("left:%d:%d ", call_parm_head->ptr == outer,
           call_parm_head->next == nullptr);
    qmcob_call_parm_pop();
    printf("empty:%d", call_parm_head == nullptr);
  });
  EXPECT_EQ(r.out.rfind("QMCOB:: CALL      : qmcom_call_parm_push() \n"
                        "QMCOB:: COUNT     : 2\n",
                        0),
            0u);
  EXPECT_NE(r.out.find("QMCOB:: Size Addr : 0x"), std::string::npos);
  EXPECT_NE(r.out.find("inner:1 left:1:1 empty:1"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(qmcob_add_call_parm(0), nullptr);
}

TEST(RuntimeCall, DebuggerLibraryIsCalled) {
  auto r = runInChild([] {
    setenv("QUILLMARK_HOME", QMCOB_TEST_HOME, 1);
    QMDEBUG_START("/src", "PROG.cbl", 12, "TERM1");
    printf("back");
  });
  EXPECT_EQ(r.out, "back");
  EXPECT_EQ(r.err, "QMDEBUG: mode 0, /src/PROG.cbl line 12, terminal TERM1\n");
}

TEST(RuntimeOsvs, SearchPositioningCompxAndFloat) {
  EXPECT_EQ(qmcob_choice_index_for_search(7, 1, 0, 0, 1, 1, 0), 1);
  EXPECT_EQ(qmcob_choice_index_for_search(5, 1, 0, 1, 0), 0);
  EXPECT_EQ(qmcob_choice_index_for_search(5, 1, 0, 1, 1), 1);
  EXPECT_EQ(qmcob_choice_index_for_search(5, 0, 0, 1, 1), 0);
  struct {
    const char *c;
    int lines;
  } pos[] = {{"+", 0}, {" ", 1}, {"0", 2}, {"-", 3}, {"1", 4}, {"A", 1}};
  for (auto &p : pos) {
    qmcob_operand op = text(p.c);
    EXPECT_EQ(qmcob_get_osvs_positioning(&op), p.lines) << p.c;
  }
  cb_x4_compx x4;
  cb_set_compx_x4_value(x4, 0x01020304);
  EXPECT_EQ(std::string((char *)x4, 4), "\x01\x02\x03\x04");
  cb_x1 x2[2] = {0xFF, 0x01};
  EXPECT_EQ(cblib_get_compx_x2_value(x2), 65281);
  cb_x8_compx x8;
  cb_set_compx_x8_value(x8, 0x0102030405060708ULL);
  EXPECT_EQ(cblib_get_compx_x8_value(x8), 0x0102030405060708ULL);

  uint8_t field[4] = {1, 2, 3, 4};
  uint8_t half[2] = {0xAA, 0xBB};
  comp_swap(3, field, 4, field, 4, half, 2);
  EXPECT_EQ(std::string((char *)field, 4), "\x04\x03\x02\x01");
  EXPECT_EQ(half[0], 0xBB);

  struct {
    uint8_t bytes[8];
    double value;
  } floats[] = {{{0x41, 0x10, 0, 0, 0, 0, 0, 0}, 1.0},
                {{0xC1, 0x10, 0, 0, 0, 0, 0, 0}, -1.0},
                {{0, 0, 0, 0, 0, 0, 0, 0}, 0.0},
                {{0x42, 0x64, 0, 0, 0, 0, 0, 0}, 100.0},
                {{0x40, 0x80, 0, 0, 0, 0, 0, 0}, 0.5},
                {{0x41, 0x1A, 0, 0, 0, 0, 0, 0}, 1.625}};
  for (auto &f : floats) {
    uint8_t b[8];
    memcpy(b, f.bytes, 8);
    qmcob_conv_hexadec_to_IEEE(b);
    double d;
    memcpy(&d, b, 8);
    EXPECT_DOUBLE_EQ(d, f.value);
  }
  uint8_t d8[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  qmcob_bswap_f64(d8);
  EXPECT_EQ(d8[0], 8);
}
