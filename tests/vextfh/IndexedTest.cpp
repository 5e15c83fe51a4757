// Indexed files: prime and alternate keys, START with generic keys,
// duplicates, REWRITE and DELETE, persistence.
#include "FhTestUtil.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace fhtest;

namespace {

constexpr int IDX = QMCOB_ORG_INDEXED;
constexpr int DYN = QMCOB_ACCESS_DYNAMIC;

// Record layout: prime key 0..4, unique alternate 5..9, alternate with
// duplicates 10..12, data 13..15.
const std::vector<KeySpec> kKeys = {{0, 5, false}, {5, 5, false},
                                    {10, 3, true}};

class VextfhIndexed : public FhTest {
protected:
  std::unique_ptr<FhFile> file(int access = DYN,
                               const std::vector<KeySpec> &keys = kKeys) {
    return std::make_unique<FhFile>(path("idx.dat"), IDX, access, 16, 16,
                                    keys);
  }
  // Writes records out of key order; returns the file closed.
  std::unique_ptr<FhFile> sample() {
    auto f = file();
    EXPECT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
    // A WRITE that makes an alternate key value a duplicate gives 02.
    const std::pair<const char *, const char *> recs[] = {
        {"BA001u0003X01d03", "00"}, {"AB002u0002X02d02", "00"},
        {"AC001u0004X01d04", "02"}, {"AB001u0001X02d01", "02"},
        {"BB001u0005X01d05", "02"}};
    for (const auto &r : recs) {
      f->set(r.first);
      EXPECT_EQ(f->op(QMCOB_OP_WRITE), r.second) << r.first;
    }
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    return f;
  }
  // Reads on with READ NEXT; returns the prime keys with their statuses.
  static std::vector<std::string> readAll(FhFile &f) {
    std::vector<std::string> out;
    for (std::string st; (st = f.op(QMCOB_OP_READ_NEXT))[0] == '0';)
      out.push_back(f.rec(5) + (st == "02" ? "*" : ""));
    return out;
  }
};

TEST_F(VextfhIndexed, ReadNextFollowsPrimeKeyOrderAcrossReopen) {
  auto f = sample();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readAll(*f), (std::vector<std::string>{"AB001", "AB002", "AC001",
                                                   "BA001", "BB001"}));
  EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "46");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, StartWithFullAndGenericKeys) {
  sample();
  struct Case {
    unsigned char code;
    unsigned key;
    const char *value;
    const char *status;
    std::vector<std::string> then; // records READ NEXT gives afterwards
  } cases[] = {
      {QMCOB_OP_START_GE, 0, "AC", "00", {"AC001", "BA001", "BB001"}},
      {QMCOB_OP_START_GE, 0, "AB002", "00",
       {"AB002", "AC001", "BA001", "BB001"}},
      {QMCOB_OP_START_GE, 0, "C", "23", {}},
      {QMCOB_OP_START_GT, 0, "AB", "00", {"AC001", "BA001", "BB001"}},
      {QMCOB_OP_START_GT, 0, "BB", "23", {}},
      {QMCOB_OP_START_LT, 0, "AC", "00",
       {"AB002", "AC001", "BA001", "BB001"}},
      {QMCOB_OP_START_LT, 0, "AB", "23", {}},
      {QMCOB_OP_START_LE, 0, "AC", "00", {"AC001", "BA001", "BB001"}},
      {QMCOB_OP_START_EQ_PRIME, 0, "BA", "00", {"BA001", "BB001"}},
      {QMCOB_OP_START_EQ_PRIME, 0, "BC", "23", {}},
      {QMCOB_OP_START_EQ_PRIME, 0, "AB002", "00",
       {"AB002", "AC001", "BA001", "BB001"}},
      // Alternate keys: records come in that key's order.
      {QMCOB_OP_START_GE, 1, "u0003", "00", {"BA001", "AC001", "BB001"}},
      {QMCOB_OP_START_EQ_ANY, 2, "X02", "00", {"AB002*", "AB001"}},
      {QMCOB_OP_START_LE, 2, "X01", "00",
       {"BA001*", "AC001*", "BB001", "AB002*", "AB001"}},
      {QMCOB_OP_START_EQ_ANY, 2, "X03", "23", {}},
  };
  for (const auto &c : cases) {
    auto f = file();
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
    std::string rec(16, ' ');
    rec.replace(kKeys[c.key].off, strlen(c.value), c.value);
    f->set(rec);
    f->setKey(c.key, (unsigned)strlen(c.value));
    EXPECT_EQ(f->op(c.code), c.status) << c.value;
    if (c.status[0] == '0')
      EXPECT_EQ(readAll(*f), c.then) << c.value;
    else
      EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "46") << c.value;
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  }
}

TEST_F(VextfhIndexed, RandomReadsByEachKey) {
  sample();
  struct Case {
    unsigned key;
    const char *value;
    const char *status;
    const char *prime;
  } cases[] = {
      {0, "AC001", "00", "AC001"}, {0, "AC002", "23", nullptr},
      {1, "u0005", "00", "BB001"}, {1, "u0009", "23", nullptr},
      // The first of the duplicates in write order, 02: more follow.
      {2, "X01", "02", "BA001"},   {2, "X02", "02", "AB002"},
      {2, "X00", "23", nullptr},   {65535, "", "23", nullptr},
  };
  auto f = file();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  for (const auto &c : cases) {
    std::string rec(16, ' ');
    if (c.key < kKeys.size())
      rec.replace(kKeys[c.key].off, strlen(c.value), c.value);
    f->set(rec);
    f->setKey(c.key);
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), c.status) << c.value;
    if (c.prime) {
      EXPECT_EQ(f->rec(5), c.prime);
    }
  }
  // A random READ sets the key of reference for the following READ NEXT.
  f->set("          X01");
  f->setKey(2);
  ASSERT_EQ(f->op(QMCOB_OP_READ_RANDOM), "02");
  EXPECT_EQ(readAll(*f),
            (std::vector<std::string>{"AC001*", "BB001", "AB002*", "AB001"}));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, DuplicateKeysAndSequenceErrors) {
  auto f = sample();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  struct Case {
    const char *rec;
    const char *status;
  } cases[] = {
      {"AB001u0009X09d09", "22"}, // prime key exists
      {"ZZ001u0001X09d09", "22"}, // unique alternate key exists
      {"ZZ002u0009X01d09", "02"}, // duplicate allowed, and reported
      {"ZZ003u0010X77d09", "00"},
  };
  for (const auto &c : cases) {
    f->set(c.rec);
    EXPECT_EQ(f->op(QMCOB_OP_WRITE), c.status) << c.rec;
  }
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");

  // Sequential access: keys must ascend.
  auto s = file(QMCOB_ACCESS_SEQUENTIAL);
  ASSERT_EQ(s->op(QMCOB_OP_OPEN_EXTEND), "00");
  s->set("ZZ003u0011X77d09");
  EXPECT_EQ(s->op(QMCOB_OP_WRITE), "21");
  s->set("ZZ004u0011X77d09");
  EXPECT_EQ(s->op(QMCOB_OP_WRITE), "02");
  s->set("ZZ000u0012X77d09");
  EXPECT_EQ(s->op(QMCOB_OP_WRITE), "21");
  EXPECT_EQ(s->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(s->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readAll(*s).size(), 8u);
  EXPECT_EQ(s->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, RewriteAndDeleteKeepIndexesConsistent) {
  auto f = sample();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  struct Case {
    unsigned char code;
    const char *rec;
    const char *status;
  } cases[] = {
      {QMCOB_OP_REWRITE, "AB001u0009X01d11", "02"}, // moves to X01's end
      {QMCOB_OP_REWRITE, "AB002u0001X02d12", "00"}, // old value is free now
      {QMCOB_OP_REWRITE, "AC001u0005X01d13", "22"}, // u0005 is BB001's
      {QMCOB_OP_REWRITE, "CC001u0007X01d13", "23"},
      {QMCOB_OP_DELETE, "BA001", "00"},
      {QMCOB_OP_DELETE, "BA001", "23"},
  };
  for (const auto &c : cases) {
    f->set(c.rec);
    EXPECT_EQ(f->op(c.code), c.status) << c.rec;
  }
  struct Read {
    unsigned key;
    const char *value;
    const char *status;
    const char *rec;
  } reads[] = {
      {1, "u0009", "00", "AB001u0009X01d11"},
      {1, "u0001", "00", "AB002u0001X02d12"},
      {1, "u0002", "23", nullptr},
      {1, "u0003", "23", nullptr},
      {0, "AC001", "00", "AC001u0004X01d04"},
      {0, "BA001", "23", nullptr},
  };
  for (const auto &r : reads) {
    std::string rec(16, ' ');
    rec.replace(kKeys[r.key].off, strlen(r.value), r.value);
    f->set(rec);
    f->setKey(r.key);
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), r.status) << r.value;
    if (r.rec) {
      EXPECT_EQ(f->rec(16), r.rec);
    }
  }
  // The duplicates of X01 in order of writing, the rewritten one last.
  f->set("          X01");
  f->setKey(2, 3);
  ASSERT_EQ(f->op(QMCOB_OP_START_EQ_ANY), "00");
  EXPECT_EQ(readAll(*f), (std::vector<std::string>{"AC001*", "BB001*",
                                                   "AB001", "AB002"}));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");

  // The changes persist after CLOSE.
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readAll(*f),
            (std::vector<std::string>{"AB001", "AB002", "AC001", "BB001"}));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, SequentialRewriteAndDelete) {
  sample();
  auto f = file(QMCOB_ACCESS_SEQUENTIAL);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  EXPECT_EQ(f->op(QMCOB_OP_DELETE), "43");
  ASSERT_EQ(f->op(QMCOB_OP_READ_NEXT), "00"); // AB001
  f->set("AB009u0001X02d01");
  EXPECT_EQ(f->op(QMCOB_OP_REWRITE), "21"); // the prime key may not change
  ASSERT_EQ(f->op(QMCOB_OP_READ_NEXT), "00"); // AB002
  EXPECT_EQ(f->op(QMCOB_OP_DELETE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_READ_NEXT), "00"); // AC001
  f->set("AC001u0004X01zzz");
  EXPECT_EQ(f->op(QMCOB_OP_REWRITE), "02"); // X01 is in other records too
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readAll(*f), (std::vector<std::string>{"AB001", "AC001", "BA001",
                                                   "BB001"}));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  auto r = file();
  ASSERT_EQ(r->op(QMCOB_OP_OPEN_INPUT), "00");
  r->set("AC001");
  r->setKey(0);
  ASSERT_EQ(r->op(QMCOB_OP_READ_RANDOM), "00");
  EXPECT_EQ(r->rec(16), "AC001u0004X01zzz");
  EXPECT_EQ(r->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, AttributesAreCheckedOnOpen) {
  sample();
  struct Case {
    const char *what;
    std::vector<KeySpec> keys;
    const char *status;
  } cases[] = {
      {"same keys", kKeys, "00"},
      {"other prime key", {{0, 4, false}, {5, 5, false}, {10, 3, true}}, "39"},
      // A program may declare fewer alternate keys than the file holds.
      {"fewer alternates", {{0, 5, false}, {10, 3, true}}, "00"},
      {"prime key only", {{0, 5, false}}, "00"},
      {"alternate the file lacks", {{0, 5, false}, {6, 4, false}}, "39"},
      {"more alternates",
       {{0, 5, false}, {5, 5, false}, {10, 3, true}, {13, 3, false}},
       "39"},
      // Only the DUPLICATES phrase differs: the file's rule holds.
      {"duplicates flags differ",
       {{0, 5, false}, {5, 5, true}, {10, 3, false}},
       "00"},
      {"key beyond the record", {{12, 5, false}}, "39"},
      {"no keys", {}, "39"},
  };
  for (const auto &c : cases)
    for (int mode : {QMCOB_OP_OPEN_INPUT, QMCOB_OP_OPEN_IO,
                     QMCOB_OP_OPEN_EXTEND}) {
      auto f = file(mode == QMCOB_OP_OPEN_EXTEND ? QMCOB_ACCESS_SEQUENTIAL
                                                 : DYN,
                    c.keys);
      EXPECT_EQ(f->op((unsigned char)mode), c.status) << c.what << " " << mode;
      f->op(QMCOB_OP_CLOSE);
    }
  // A file that is no database of ours.
  spit(path("text.dat"), std::string(5000, 'x'));
  FhFile t(path("text.dat"), IDX, DYN, 16, 16, kKeys);
  EXPECT_EQ(t.op(QMCOB_OP_OPEN_INPUT), "39");
  EXPECT_EQ(t.op(QMCOB_OP_OPEN_IO), "39");
  // OUTPUT replaces it.
  EXPECT_EQ(t.op(QMCOB_OP_OPEN_OUTPUT), "00");
  EXPECT_EQ(t.op(QMCOB_OP_CLOSE), "00");
}

// A program that declares fewer alternate keys reads by its own key
// numbers and keeps up every key the file holds.
TEST_F(VextfhIndexed, FewerDeclaredKeysKeepTheFilesKeys) {
  sample();
  auto p = file(DYN, {{0, 5, false}, {10, 3, true}});
  ASSERT_EQ(p->op(QMCOB_OP_OPEN_IO), "00");
  p->set("zzzzzzzzzzX02");
  p->setKey(1); // its second key is the file's third
  ASSERT_EQ(p->op(QMCOB_OP_READ_RANDOM), "02");
  EXPECT_EQ(p->rec(5), "AB002");
  p->set("CA001u0009X03d09");
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "00");
  p->set("CB001u0009X04d10"); // a duplicate of the undeclared unique key
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "22");
  p->set("AB001u0011X03d01");
  EXPECT_EQ(p->op(QMCOB_OP_REWRITE), "02");
  p->set("BA001");
  EXPECT_EQ(p->op(QMCOB_OP_DELETE), "00");
  EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");

  auto f = file();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  struct Want {
    unsigned key;
    const char *value, *status, *prime;
  } wants[] = {{1, "zzzzzu0009", "00", "CA001"},
               {1, "zzzzzu0011", "00", "AB001"},
               {1, "zzzzzu0003", "23", ""},
               {2, "zzzzzzzzzzX03", "02", "CA001"}};
  for (const auto &w : wants) {
    f->set(w.value);
    f->setKey(w.key);
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), w.status) << w.value;
    if (*w.prime) {
      EXPECT_EQ(f->rec(5), w.prime) << w.value;
    }
  }
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

// OPEN OUTPUT of an existing file empties it. A program that declares some
// of the file's keys (its prime key, alternates it holds with the same
// DUPLICATES rule) keeps every key of the file; one that declares another
// prime key or a key the file lacks gets a file made with its own keys.
TEST_F(VextfhIndexed, OpenOutputKeepsTheFilesKeysOrMakesTheProgramsOwn) {
  struct Case {
    const char *what;
    std::vector<KeySpec> keys;
    bool keeps;
  } cases[] = {
      {"same keys", kKeys, true},
      {"prime key only", {{0, 5, false}}, true},
      {"fewer alternates", {{0, 5, false}, {10, 3, true}}, true},
      {"other prime key", {{0, 4, false}, {5, 5, false}}, false},
      {"alternate the file lacks", {{0, 5, false}, {6, 4, false}}, false},
      {"duplicates flag differs", {{0, 5, false}, {5, 5, true}}, false},
  };
  for (const auto &c : cases) {
    sample();
    auto p = file(DYN, c.keys);
    ASSERT_EQ(p->op(QMCOB_OP_OPEN_OUTPUT), "00") << c.what;
    p->set("CA001u0009X01d09");
    EXPECT_EQ(p->op(QMCOB_OP_WRITE), "00") << c.what;
    // The file's unique alternate key is kept even where it is not
    // declared; a file of the program's own keys has no such key.
    p->set("CB001u0009X02d10");
    bool unique = c.keeps || !c.keys[1].dups;
    EXPECT_EQ(p->op(QMCOB_OP_WRITE), unique ? "22" : "02") << c.what;
    EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00") << c.what;

    // A program with the file's first keys opens only a file that kept them.
    auto f = file();
    if (!c.keeps) {
      EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "39") << c.what;
      ASSERT_EQ(p->op(QMCOB_OP_OPEN_INPUT), "00") << c.what;
      EXPECT_EQ(readAll(*p).size(), unique ? 1u : 2u) << c.what;
      EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");
      std::filesystem::remove(path("idx.dat"));
      continue;
    }
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00") << c.what;
    EXPECT_EQ(readAll(*f).size(), 1u) << c.what;
    f->set("zzzzzu0009");
    f->setKey(1);
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), "00") << c.what;
    f->set("zzzzzzzzzzX01");
    f->setKey(2);
    ASSERT_EQ(f->op(QMCOB_OP_READ_RANDOM), "00") << c.what;
    EXPECT_EQ(f->rec(5), "CA001") << c.what;
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    std::filesystem::remove(path("idx.dat"));
  }
  // Not there: made with the program's keys alone.
  auto p = file(DYN, {{0, 5, false}});
  ASSERT_EQ(p->op(QMCOB_OP_OPEN_OUTPUT), "00");
  EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");
  auto f = file();
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "39");
}

// Status 02 on WRITE and REWRITE speaks of the alternate keys WITH
// DUPLICATES that the program declares; the file's other keys are kept up
// to date, and a repeated value of an undeclared unique key stays 22.
TEST_F(VextfhIndexed, Status02SpeaksOfTheDeclaredDuplicateKeysOnly) {
  struct Case {
    const char *what;
    std::vector<KeySpec> keys;
    const char *write, *rewrite; // statuses of each
  } cases[] = {
      {"all keys", kKeys, "02", "02"},
      {"prime key only", {{0, 5, false}}, "00", "00"},
      {"unique alternate only", {{0, 5, false}, {5, 5, false}}, "00", "00"},
      {"duplicates key only", {{0, 5, false}, {10, 3, true}}, "02", "02"},
  };
  for (const auto &c : cases) {
    sample();
    for (int mode : {QMCOB_OP_OPEN_IO, QMCOB_OP_OPEN_OUTPUT}) {
      auto p = file(DYN, c.keys);
      ASSERT_EQ(p->op((unsigned char)mode), "00") << c.what;
      if (mode == QMCOB_OP_OPEN_OUTPUT) {
        p->set("BA001u0003X01d03");
        ASSERT_EQ(p->op(QMCOB_OP_WRITE), "00") << c.what;
      }
      p->set("CA001u0009X01d09");
      EXPECT_EQ(p->op(QMCOB_OP_WRITE), c.write) << c.what << " " << mode;
      p->set("CB001u0003X09d10"); // the unique key of BA001
      EXPECT_EQ(p->op(QMCOB_OP_WRITE), "22") << c.what << " " << mode;
      if (mode == QMCOB_OP_OPEN_IO) {
        p->set("CA001u0010X01d19");
        EXPECT_EQ(p->op(QMCOB_OP_REWRITE), c.rewrite) << c.what;
      }
      EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");
    }
    // Read by the key the writer may not have declared: both records that
    // share X01 come, in the order they were written.
    auto f = file();
    ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00") << c.what;
    f->set("zzzzzzzzzzX01");
    f->setKey(2, 3);
    ASSERT_EQ(f->op(QMCOB_OP_START_EQ_ANY), "00") << c.what;
    EXPECT_EQ(readAll(*f), (std::vector<std::string>{"BA001*", "CA001"}))
        << c.what;
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
    std::filesystem::remove(path("idx.dat"));
  }
}

// A program whose alternate keys differ from the file's only in the
// DUPLICATES phrase works by the file's rule: a value the file lets repeat
// is written, with 00 where the program declares no duplicates (02 speaks
// of the keys both allow), and one the file keeps unique gets 22.
TEST_F(VextfhIndexed, TheFilesDuplicatesRuleHoldsWhereTheProgramsDiffers) {
  sample();
  const std::vector<KeySpec> swapped = {{0, 5, false}, {5, 5, true},
                                        {10, 3, false}};
  auto p = file(DYN, swapped);
  ASSERT_EQ(p->op(QMCOB_OP_OPEN_IO), "00");
  p->set("zzzzzzzzzzX01");
  p->setKey(2);
  ASSERT_EQ(p->op(QMCOB_OP_READ_RANDOM), "00");
  EXPECT_EQ(p->rec(5), "BA001");
  p->set("CA001u0009X01d09");
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "00");
  p->set("CB001u0003X09d10"); // the unique key of BA001
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "22");
  p->set("AB001u0001X01d01");
  EXPECT_EQ(p->op(QMCOB_OP_REWRITE), "00");
  EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");

  // The records that share X01 come back in the order they got it, and a
  // program with the file's own rule is told of them.
  auto f = file();
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  f->set("zzzzzzzzzzX01");
  f->setKey(2, 3);
  ASSERT_EQ(f->op(QMCOB_OP_START_EQ_ANY), "00");
  EXPECT_EQ(readAll(*f), (std::vector<std::string>{"BA001*", "AC001*",
                                                   "BB001*", "CA001*",
                                                   "AB001", "AB002"}));
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");

  // OPEN OUTPUT still takes such a program's keys as other keys: the file
  // is made anew with the program's rules.
  ASSERT_EQ(p->op(QMCOB_OP_OPEN_OUTPUT), "00");
  p->set("CA001u0009X01d09");
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "00");
  p->set("CB001u0009X02d10");
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "02");
  p->set("CC001u0008X01d11");
  EXPECT_EQ(p->op(QMCOB_OP_WRITE), "22");
  EXPECT_EQ(p->op(QMCOB_OP_CLOSE), "00");
}

// Emptying a large file by OPEN OUTPUT writes a few pages, not the file,
// and leaves it as small as a new one, with nothing else beside it; its
// records are gone for every block of the program on it.
TEST_F(VextfhIndexed, OpenOutputOfALargeFileLeavesItSmall) {
  for (int org : {IDX, (int)QMCOB_ORG_RELATIVE}) {
    std::string p = path(org == IDX ? "big.dat" : "bigr.dat");
    std::vector<KeySpec> keys;
    if (org == IDX)
      keys = {{0, 8, false}, {8, 4, true}};
    FhFile f(p, org, QMCOB_ACCESS_SEQUENTIAL, 64, 64, keys);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    char rec[80];
    for (int i = 1; i <= 30000; ++i) {
      snprintf(rec, sizeof rec, "%08dA%03d record %d", i, i % 7, i);
      f.set(rec);
      ASSERT_EQ(f.op(QMCOB_OP_WRITE), i > 7 && org == IDX ? "02" : "00");
    }
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    ASSERT_GT(std::filesystem::file_size(p), 1000000u);

    FhFile reader(p, org, QMCOB_ACCESS_SEQUENTIAL, 64, 64, keys);
    ASSERT_EQ(reader.op(QMCOB_OP_OPEN_INPUT), "00");
    ASSERT_EQ(reader.op(QMCOB_OP_READ_NEXT), "00");
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    EXPECT_EQ(reader.op(QMCOB_OP_READ_NEXT), "10");
    EXPECT_EQ(reader.op(QMCOB_OP_CLOSE), "00");
    f.set("00000005A001 again");
    EXPECT_EQ(f.op(QMCOB_OP_WRITE), "00");
    EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    EXPECT_LT(std::filesystem::file_size(p), 65536u);
    // The log is empty: the file holds every record.
    EXPECT_TRUE(!std::filesystem::exists(p + "-wal") ||
                std::filesystem::file_size(p + "-wal") == 0);
    ASSERT_EQ(reader.op(QMCOB_OP_OPEN_INPUT), "00");
    ASSERT_EQ(reader.op(QMCOB_OP_READ_NEXT), "00");
    EXPECT_EQ(reader.rec(18), "00000005A001 again");
    EXPECT_EQ(reader.op(QMCOB_OP_READ_NEXT), "10");
    EXPECT_EQ(reader.op(QMCOB_OP_CLOSE), "00");
  }
}

// OPEN OUTPUT waits for the write lock that another program holds, as any
// writer does, then empties the file.
TEST_F(VextfhIndexed, OpenOutputWaitsForAnotherWriter) {
  sample();
  sqlite3 *other = nullptr;
  ASSERT_EQ(sqlite3_open(path("idx.dat").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  auto start = std::chrono::steady_clock::now();
  auto f = file();
  std::string st = f->op(QMCOB_OP_OPEN_OUTPUT);
  double waited = std::chrono::duration<double>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  release.join();
  sqlite3_close(other);
  ASSERT_EQ(st, "00");
  EXPECT_GE(waited, 0.25);
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, VariableLengthRecordsKeepTheirLength) {
  for (int org : {IDX, (int)QMCOB_ORG_RELATIVE}) {
    std::vector<KeySpec> keys;
    if (org == IDX)
      keys = {{0, 5, false}};
    FhFile f(path(org == IDX ? "vi.dat" : "vr.dat"), org, DYN, 5, 16, keys);
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    const std::pair<const char *, uint32_t> recs[] = {
        {"K0001short", 10}, {"K0002", 5}, {"K0003full-length", 16}};
    uint64_t slot = 0;
    for (const auto &r : recs) {
      f.set(r.first, r.second);
      f.setRel(++slot);
      ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00") << r.first;
    }
    for (uint32_t bad : {4u, 17u}) {
      f.set("K0009", bad);
      f.setRel(9);
      EXPECT_EQ(f.op(QMCOB_OP_WRITE), "44") << bad;
    }
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
    for (const auto &r : recs) {
      ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
      EXPECT_EQ(f.rec(), r.first);
      EXPECT_EQ(f.len(), r.second);
    }
    EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "10");
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  }
}

// A file with a prime key only: WRITEs above every key of the file, which
// the handler may insert a few at a time, are in place for every operation
// that follows, through this block and another, and a repeated key is 22.
TEST_F(VextfhIndexed, WritesAboveEveryKeyMeetTheOperationsAfterThem) {
  const std::vector<KeySpec> prime = {{0, 5, false}};
  auto f = file(DYN, prime);
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_OUTPUT), "00");
  for (const char *r : {"B0001 first", "B0005 first"}) {
    f->set(r);
    ASSERT_EQ(f->op(QMCOB_OP_WRITE), "00");
  }
  ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_IO), "00");
  auto other = file(DYN, prime);
  ASSERT_EQ(other->op(QMCOB_OP_OPEN_INPUT), "00");
  struct Step {
    FhFile *by;
    unsigned char op;
    const char *rec; // the record area before the operation
    const char *st;
    const char *got; // the record area after it, when given
  } steps[] = {
      {f.get(), QMCOB_OP_WRITE, "C0001 one", "00", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0001 two", "22", nullptr},
      {f.get(), QMCOB_OP_WRITE, "A0001", "00", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0002", "00", nullptr},
      {f.get(), QMCOB_OP_READ_RANDOM, "C0002", "00", "C0002"},
      {f.get(), QMCOB_OP_START_GE, "B0005", "00", nullptr},
      {f.get(), QMCOB_OP_READ_NEXT, "", "00", "B0005 first"},
      {f.get(), QMCOB_OP_READ_NEXT, "", "00", "C0001 one"},
      // Written while READ NEXT goes through the file.
      {f.get(), QMCOB_OP_WRITE, "C0003", "00", nullptr},
      {f.get(), QMCOB_OP_READ_NEXT, "", "00", "C0002"},
      {f.get(), QMCOB_OP_READ_NEXT, "", "00", "C0003"},
      {f.get(), QMCOB_OP_READ_NEXT, "", "10", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0004", "00", nullptr},
      {f.get(), QMCOB_OP_REWRITE, "C0004 new", "00", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0005", "00", nullptr},
      {f.get(), QMCOB_OP_DELETE, "C0005", "00", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0006", "00", nullptr},
      // Another block commits this one's changes and reads them.
      {other.get(), QMCOB_OP_READ_RANDOM, "C0006", "00", "C0006"},
      {other.get(), QMCOB_OP_READ_RANDOM, "C0005", "23", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0007", "00", nullptr},
      {f.get(), QMCOB_OP_WRITE, "C0006 again", "22", nullptr},
  };
  for (const auto &s : steps) {
    if (s.op != QMCOB_OP_READ_NEXT)
      s.by->set(s.rec);
    s.by->setKey(0);
    EXPECT_EQ(s.by->op(s.op), s.st) << s.rec;
    if (s.got) {
      EXPECT_EQ(s.by->rec(16), s.got + std::string(16 - strlen(s.got), ' '))
          << s.rec;
    }
  }
  EXPECT_EQ(other->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(readAll(*f),
            (std::vector<std::string>{"A0001", "B0001", "B0005", "C0001",
                                      "C0002", "C0003", "C0004", "C0006",
                                      "C0007"}));
  f->set("C0004");
  EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), "00");
  EXPECT_EQ(f->rec(9), "C0004 new");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, TwoBlocksOnOneFileSeeEachOthersChanges) {
  sample();
  auto a = file(), b = file(), c = file();
  ASSERT_EQ(a->op(QMCOB_OP_OPEN_IO), "00");
  ASSERT_EQ(b->op(QMCOB_OP_OPEN_IO), "00");
  ASSERT_EQ(c->op(QMCOB_OP_OPEN_INPUT), "00");
  c->set("AB001");
  c->setKey(0);
  ASSERT_EQ(c->op(QMCOB_OP_READ_RANDOM), "00"); // holds a snapshot
  a->set("CA001u0100X50d50");
  ASSERT_EQ(a->op(QMCOB_OP_WRITE), "00");
  b->set("CB001u0101X50d51");
  ASSERT_EQ(b->op(QMCOB_OP_WRITE), "02");
  for (auto *f : {a.get(), b.get(), c.get()}) {
    f->set("CA001");
    f->setKey(0);
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), "00");
    f->set("CB001");
    EXPECT_EQ(f->op(QMCOB_OP_READ_RANDOM), "00");
    EXPECT_EQ(f->rec(16), "CB001u0101X50d51");
  }
  for (auto *f : {a.get(), b.get(), c.get()})
    EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhIndexed, MissingFileAndOptional) {
  auto f = file();
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "35");
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_EXTEND), "35");
  f->setOptional();
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_INPUT), "05");
  EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "10");
  f->setKey(0, 5);
  EXPECT_EQ(f->op(QMCOB_OP_START_GE), "23");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  EXPECT_EQ(f->op(QMCOB_OP_OPEN_IO), "05");
  EXPECT_EQ(f->op(QMCOB_OP_READ_NEXT), "10");
  EXPECT_EQ(f->op(QMCOB_OP_CLOSE), "00");
  FhFile nodir(path("nodir/idx.dat"), IDX, DYN, 16, 16, kKeys);
  EXPECT_EQ(nodir.op(QMCOB_OP_OPEN_OUTPUT), "30");
}

} // namespace
