// Relative files: slots by relative record number.
#include "FhTestUtil.h"

using namespace fhtest;

namespace {

constexpr int REL = QMCOB_ORG_RELATIVE;

// Extends FhTest with a sample file that several tests start from. The tests drive an FhFile
// through op(), which returns the two-character file status, and pass slot numbers in with
// setRel() and out with rel().
class VextfhRelative : public FhTest {
protected:
  // Writes slots 2, 5 and 3 randomly, each holding "R<n>".
  void writeSample(FhFile &f) {
    // A failed ASSERT returns from this helper only: the calling test is marked failed but runs
    // on.
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
    // The numbers are out of order on purpose, so a later READ NEXT that gives them ascending
    // follows the slot numbers and not the order of writing.
    for (uint64_t r : {2, 5, 3}) {
      f.set("R" + std::to_string(r));
      f.setRel(r);
      ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
    }
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  }
};

TEST_F(VextfhRelative, RandomReadWriteAndStatuses) {
  FhFile f(path("rel.dat"), REL, QMCOB_ACCESS_DYNAMIC, 4, 4);
  // Sets the highest slot number the key can hold, which is why the WRITE of slot 100 below
  // expects 24.
  f.setMaxRel(99);
  writeSample(f);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_IO), "00");
  // The rows share one open file and run in order, so later ones depend on earlier ones: slot 3
  // reads as 23 only after its DELETE, and slot 2 reads as "NEW " only after its REWRITE. Slot 0
  // gives 23 on a READ but 24 on a WRITE.
  struct Case {
    unsigned char code;
    uint64_t rrn;
    const char *status;
    const char *data; // record after a successful READ
  } cases[] = {
      {QMCOB_OP_READ_RANDOM, 5, "00", "R5  "},
      {QMCOB_OP_READ_RANDOM, 4, "23", nullptr},
      {QMCOB_OP_READ_RANDOM, 0, "23", nullptr},
      {QMCOB_OP_WRITE, 5, "22", nullptr},
      {QMCOB_OP_WRITE, 0, "24", nullptr},
      {QMCOB_OP_WRITE, 100, "24", nullptr},
      {QMCOB_OP_REWRITE, 4, "23", nullptr},
      {QMCOB_OP_DELETE, 4, "23", nullptr},
      {QMCOB_OP_DELETE, 3, "00", nullptr},
      {QMCOB_OP_READ_RANDOM, 3, "23", nullptr},
      {QMCOB_OP_WRITE, 7, "00", nullptr},
      {QMCOB_OP_REWRITE, 2, "00", nullptr},
      {QMCOB_OP_READ_RANDOM, 2, "00", "NEW "},
  };
  for (const auto &c : cases) {
    // Refilling the record before each operation means that the data checked after a READ must
    // have come from the file.
    f.set(c.code == QMCOB_OP_REWRITE ? "NEW" : "W");
    f.setRel(c.rrn);
    EXPECT_EQ(f.op(c.code), c.status) << (int)c.code << " " << c.rrn;
    if (c.data) {
      EXPECT_EQ(f.rec(4), c.data);
    }
  }
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");

  // READ NEXT walks the slots in order and reports each number.
  FhFile s(path("rel.dat"), REL, QMCOB_ACCESS_SEQUENTIAL, 4, 4);
  ASSERT_EQ(s.op(QMCOB_OP_OPEN_INPUT), "00");
  std::vector<uint64_t> seen;
  std::string st;
  // The status that ends the loop is kept, so the end of the file (10) can be told from an error.
  while ((st = s.op(QMCOB_OP_READ_NEXT)) == "00")
    seen.push_back(s.rel());
  // The sample's 2, 3 and 5, less the deleted 3, plus the 7 written above.
  EXPECT_EQ(seen, (std::vector<uint64_t>{2, 5, 7}));
  EXPECT_EQ(st, "10");
  // Once the end has been reported, another READ NEXT is an error of its own, not a second 10.
  EXPECT_EQ(s.op(QMCOB_OP_READ_NEXT), "46");
  ASSERT_EQ(s.op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhRelative, MissingFileAndOptional) {
  FhFile f(path("none.dat"), REL, QMCOB_ACCESS_RANDOM, 4, 4);
  EXPECT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "35");
  EXPECT_EQ(f.op(QMCOB_OP_OPEN_IO), "35");
  f.setOptional();
  // An absent optional file opens for input with 05 and is not created; OPEN I-O further down also
  // gives 05, but there a WRITE can follow.
  EXPECT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "05");
  f.setRel(1);
  EXPECT_EQ(f.op(QMCOB_OP_READ_RANDOM), "23");
  EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  EXPECT_FALSE(std::filesystem::exists(path("none.dat")));
  EXPECT_EQ(f.op(QMCOB_OP_OPEN_IO), "05");
  f.set("made");
  f.setRel(1);
  EXPECT_EQ(f.op(QMCOB_OP_WRITE), "00");
  EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  // The file now exists, so the status is 00 and no longer 05.
  EXPECT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
  // The relative key is still 1, as set for the WRITE.
  EXPECT_EQ(f.op(QMCOB_OP_READ_RANDOM), "00");
  EXPECT_EQ(f.rec(4), "made");
  EXPECT_EQ(f.op(QMCOB_OP_CLOSE), "00");
}

TEST_F(VextfhRelative, SequentialWriteStartAndBounds) {
  FhFile f(path("seq.dat"), REL, QMCOB_ACCESS_SEQUENTIAL, 4, 4);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
  for (int i = 1; i <= 3; ++i) {
    f.set("S" + std::to_string(i));
    ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
    // No setRel() here: in sequential access WRITE picks the next slot itself and reports its
    // number in the key.
    EXPECT_EQ(f.rel(), (uint64_t)i);
  }
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_EXTEND), "00");
  f.set("S4");
  ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
  // OPEN EXTEND goes on after the last slot, 3, so the new record gets 4.
  EXPECT_EQ(f.rel(), 4u);
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");

  // A first of 0 marks a START that must fail. LT and LE pick the nearest slot below the key: LT 3
  // finds 2, and LE 9 finds 4, the last one.
  struct Case {
    unsigned char code;
    uint64_t key;
    const char *status;
    uint64_t first; // slot of the READ NEXT after a successful START
  } cases[] = {
      {QMCOB_OP_START_EQ_PRIME, 2, "00", 2}, {QMCOB_OP_START_EQ_PRIME, 9, "23", 0},
      {QMCOB_OP_START_GT, 2, "00", 3},       {QMCOB_OP_START_GT, 4, "23", 0},
      {QMCOB_OP_START_GE, 0, "00", 1},       {QMCOB_OP_START_LT, 3, "00", 2},
      {QMCOB_OP_START_LT, 1, "23", 0},       {QMCOB_OP_START_LE, 9, "00", 4},
  };
  for (const auto &c : cases) {
    // Opening anew for each row keeps the position left by one START from reaching the next.
    ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
    f.setRel(c.key);
    EXPECT_EQ(f.op(c.code), c.status) << (int)c.code << " " << c.key;
    if (c.first) {
      EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
      EXPECT_EQ(f.rel(), c.first);
      EXPECT_EQ(f.rec(2), "S" + std::to_string(c.first));
    } else {
      // A failed START leaves no position to read from.
      EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "46");
    }
    ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  }

  // A slot number the RELATIVE KEY item cannot hold stops READ NEXT.
  f.setMaxRel(2);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
  EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  // Slot 3 exists, but it is above the limit of 2.
  EXPECT_EQ(f.op(QMCOB_OP_READ_NEXT), "14");
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
}

// After a START, READ NEXT reads every slot from the one START found to
// the end, in each relation, both access modes and both open modes that
// read, with slot numbers around 2**31 (beyond a 32-bit signed number).
TEST_F(VextfhRelative, StartThenReadNextReadsToTheEnd) {
  // B - 1 is 2147483647, the largest 32-bit signed number, so the slots lie on both sides of that
  // limit.
  constexpr uint64_t B = 1ull << 31;
  const std::vector<uint64_t> slots = {B - 2, B - 1, B, B + 1};
  // LT and LE only choose where reading begins; READ NEXT still goes upwards. START LT B finds B -
  // 1, and the reads give B - 1, B and B + 1. An empty rest marks a START that fails.
  struct Case {
    unsigned char code;
    uint64_t key;
    const char *status;
    std::vector<uint64_t> rest; // the slots READ NEXT gives after the START
  } cases[] = {
      {QMCOB_OP_START_EQ_PRIME, B - 2, "00", {B - 2, B - 1, B, B + 1}},
      {QMCOB_OP_START_EQ_PRIME, B, "00", {B, B + 1}},
      {QMCOB_OP_START_EQ_PRIME, B + 2, "23", {}},
      {QMCOB_OP_START_GT, B - 1, "00", {B, B + 1}},
      {QMCOB_OP_START_GT, 1, "00", {B - 2, B - 1, B, B + 1}},
      {QMCOB_OP_START_GT, B + 1, "23", {}},
      {QMCOB_OP_START_GE, B - 1, "00", {B - 1, B, B + 1}},
      {QMCOB_OP_START_GE, B + 1, "00", {B + 1}},
      {QMCOB_OP_START_LT, B, "00", {B - 1, B, B + 1}},
      {QMCOB_OP_START_LT, B - 2, "23", {}},
      {QMCOB_OP_START_LE, B, "00", {B, B + 1}},
      {QMCOB_OP_START_LE, ~0ull >> 2, "00", {B + 1}},
  };
  {
    FhFile w(path("big.dat"), REL, QMCOB_ACCESS_RANDOM, 4, 4);
    ASSERT_EQ(w.op(QMCOB_OP_OPEN_OUTPUT), "00");
    for (uint64_t r : slots) {
      // The last four digits fill the 4-byte record and differ for each slot: B, 2147483648, holds
      // "3648".
      w.set(std::to_string(r % 10000));
      w.setRel(r);
      ASSERT_EQ(w.op(QMCOB_OP_WRITE), "00");
    }
    ASSERT_EQ(w.op(QMCOB_OP_CLOSE), "00");
  }
  for (int access : {QMCOB_ACCESS_SEQUENTIAL, QMCOB_ACCESS_DYNAMIC})
    for (unsigned char open : {QMCOB_OP_OPEN_INPUT, QMCOB_OP_OPEN_IO}) {
      FhFile f(path("big.dat"), REL, access, 4, 4);
      ASSERT_EQ(f.op(open), "00");
      // The file stays open across the rows, so each START must set a new position even after the
      // row before ran to the end or failed.
      for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "access " << access << " open " << (int)open
                     << " START " << (int)c.code << " " << c.key);
        f.setRel(c.key);
        EXPECT_EQ(f.op(c.code), c.status);
        std::vector<uint64_t> got;
        std::string st;
        while ((st = f.op(QMCOB_OP_READ_NEXT)) == "00") {
          got.push_back(f.rel());
          EXPECT_EQ(f.rec(4), (std::to_string(f.rel() % 10000) + "    ")
                                  .substr(0, 4));
        }
        EXPECT_EQ(got, c.rest);
        // 10 means the reads ran off the end; 46 means the failed START left nothing to read from.
        EXPECT_EQ(st, c.rest.empty() ? "46" : "10");
      }
      ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
    }
}

// READ NEXT goes on from the slot it read last, and sees the slots that
// WRITE, DELETE and a READ by number between two READ NEXTs changed or
// moved to.
TEST_F(VextfhRelative, ReadNextSeesChangesBetweenReads) {
  FhFile f(path("walk.dat"), REL, QMCOB_ACCESS_DYNAMIC, 4, 4);
  f.setMaxRel(99);
  writeSample(f); // slots 2, 3, 5
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_IO), "00");
  // WRITE and DELETE leave the position alone: after slot 2 is read and 4 written, the next read
  // gives 3, then 4. With 5 deleted and 9 added, 9 follows. READ by number does move it: after
  // reading 2, the walk repeats 3, 4 and 9.
  struct Step {
    unsigned char code;
    uint64_t rrn; // the relative key before the operation
    const char *status;
    uint64_t got; // the slot read, for a READ
  } steps[] = {
      {QMCOB_OP_READ_NEXT, 0, "00", 2},  {QMCOB_OP_WRITE, 4, "00", 0},
      {QMCOB_OP_READ_NEXT, 0, "00", 3},  {QMCOB_OP_READ_NEXT, 0, "00", 4},
      {QMCOB_OP_DELETE, 5, "00", 0},     {QMCOB_OP_WRITE, 9, "00", 0},
      {QMCOB_OP_READ_NEXT, 0, "00", 9},  {QMCOB_OP_READ_RANDOM, 2, "00", 2},
      {QMCOB_OP_READ_NEXT, 0, "00", 3},  {QMCOB_OP_READ_NEXT, 0, "00", 4},
      {QMCOB_OP_READ_NEXT, 0, "00", 9},  {QMCOB_OP_READ_NEXT, 0, "10", 0},
  };
  for (const auto &c : steps) {
    // READ NEXT must go by the file's position, so its rows set no key and their rrn of 0 is not
    // used.
    if (c.code != QMCOB_OP_READ_NEXT) {
      f.set("R" + std::to_string(c.rrn));
      f.setRel(c.rrn);
    }
    EXPECT_EQ(f.op(c.code), c.status) << (int)c.code << " " << c.rrn;
    if (c.got) {
      EXPECT_EQ(f.rel(), c.got);
      EXPECT_EQ(f.rec(2), "R" + std::to_string(c.got));
    }
  }
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
}

// In sequential access DELETE and REWRITE act on the record just read, so no slot number is set
// anywhere in this test.
TEST_F(VextfhRelative, SequentialRewriteDeleteNeedRead) {
  FhFile f(path("rd.dat"), REL, QMCOB_ACCESS_SEQUENTIAL, 4, 4);
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_OUTPUT), "00");
  for (const char *r : {"AAAA", "BBBB", "CCCC"}) {
    f.set(r);
    ASSERT_EQ(f.op(QMCOB_OP_WRITE), "00");
  }
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_IO), "00");
  // Nothing has been read since the OPEN, so there is no record to delete.
  EXPECT_EQ(f.op(QMCOB_OP_DELETE), "43");
  ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  EXPECT_EQ(f.op(QMCOB_OP_DELETE), "00");
  // Slot 1 is gone; this reads slot 2, which the REWRITE then replaces.
  ASSERT_EQ(f.op(QMCOB_OP_READ_NEXT), "00");
  f.set("bbbb");
  EXPECT_EQ(f.op(QMCOB_OP_REWRITE), "00");
  // Sequential access does not allow WRITE in a file opened I-O.
  EXPECT_EQ(f.op(QMCOB_OP_WRITE), "48");
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
  ASSERT_EQ(f.op(QMCOB_OP_OPEN_INPUT), "00");
  std::vector<std::string> got;
  while (f.op(QMCOB_OP_READ_NEXT) == "00")
    got.push_back(f.rec(4) + std::to_string(f.rel()));
  // Deleting slot 1 does not renumber the others: they remain 2 and 3.
  EXPECT_EQ(got, (std::vector<std::string>{"bbbb2", "CCCC3"}));
  ASSERT_EQ(f.op(QMCOB_OP_CLOSE), "00");
}

} // namespace
