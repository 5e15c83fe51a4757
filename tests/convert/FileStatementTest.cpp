// File statements: OPEN groups, CLOSE options, READ and WRITE phrases.
#include "TreeBuilder.h"

#include <gtest/gtest.h>

using namespace convtest;
using namespace tarpan;

namespace {

// Every file is opened without REVERSED or NO REWIND, so the option of each one is expected to be
// the plain value.
OpenItem *openGroup(OpenStmtType mode, std::vector<const char *> files) {
  std::vector<OpenFile *> converted;
  for (const char *f : files)
    converted.push_back(
        new OpenFile(loc(), word(f), nullptr, nullptr, nullptr, nullptr));
  return new OpenItem(loc(), mode, list(converted), nullptr, nullptr, nullptr,
                      nullptr);
}

// A null file gives "-", so a missing name shows up as a readable mismatch in the comparison
// instead of a crash.
std::string fileName(qmcob::FileIdentifierExpression *f) {
  return f ? f->getFileName()->getWordData() : "-";
}

TEST(ConvertFileStatement, OpenKeepsOneGroupPerMode) {
  // Two modes in one statement, the first with two files. They must stay two groups, not be split
  // into one per file.
  auto *open =
      new OpenStatement(loc(),
                        list<OpenItem>({openGroup(OPEN_STMT_INPUT, {"A", "B"}),
                                        openGroup(OPEN_STMT_OUTPUT, {"C"})}),
                        nullptr);
  auto *o = only<qmcob::OpenStatement>(convertStatements({open}));
  ASSERT_EQ(o->getItemListSize(), 2u);
  // Writes each group as its mode number and a colon, then each file name followed by its option
  // number and a space. One comparison then covers grouping, order, names and options.
  std::string shown;
  for (auto g = o->getItemListBegin(); g != o->getItemListEnd(); ++g) {
    shown += std::to_string((*g)->getType()) + ":";
    for (auto f = (*g)->getFileListBegin(); f != (*g)->getFileListEnd(); ++f)
      shown += fileName((*f)->getFileName()) +
               std::to_string((*f)->getOption()) + " ";
  }
  // Mode 1 holds A and B, mode 2 holds C, and each file has option 1. The space at the end comes
  // from the loop and is part of the expected text.
  EXPECT_EQ(shown, "1:A1 B1 2:C1 ");

  // The option is not stored as such in the source node; it follows from which of these words are
  // present.
  auto *reversed = new OpenFile(loc(), word("A"), word("REVERSED"), nullptr,
                                nullptr, nullptr);
  auto *noRewind = new OpenFile(loc(), word("A"), nullptr, word("WITH"),
                                word("NO"), word("REWIND"));
  // Both files are in the same group, which shows that the option belongs to the file and not to
  // the group or the statement.
  auto *both = new OpenStatement(
      loc(),
      list<OpenItem>({new OpenItem(loc(), OPEN_STMT_INPUT,
                                   list<OpenFile>({reversed, noRewind}),
                                   nullptr, nullptr, nullptr, nullptr)}),
      nullptr);
  auto *b = only<qmcob::OpenStatement>(convertStatements({both}));
  qmcob::OpenItem *g = *b->getItemListBegin();
  EXPECT_EQ((*g->getFileListBegin())->getOption(), qmcob::OFO_REVERSED);
  EXPECT_EQ((*std::next(g->getFileListBegin()))->getOption(),
            qmcob::OFO_NO_REWIND);
}

TEST(ConvertFileStatement, CloseOptions) {
  struct Case {
    bool Reel, Unit, Removal, Rewind, Lock;
    qmcob::CloseOption Option;
  };
  // UNIT counts as REEL, as the third row shows. The rewind word gives a different option with a
  // reel than without one, so the converter has to look at the words together and not one at a
  // time.
  const Case Cases[] = {
      {false, false, false, false, false, qmcob::CLO_PLAIN},
      {true, false, false, false, false, qmcob::CLO_REEL},
      {false, true, true, false, false, qmcob::CLO_REEL_REMOVAL},
      {true, false, false, true, false, qmcob::CLO_REEL_NO_REWIND},
      {false, false, false, true, false, qmcob::CLO_NO_REWIND},
      {false, false, false, false, true, qmcob::CLO_LOCK},
  };
  for (const Case &c : Cases) {
    // The words are added through setters, and each one that is not set stays absent, as in a
    // statement where it was not written.
    auto *f = new CloseFile(loc(), word("A"));
    if (c.Reel)
      f->setReelWord(word("REEL"));
    if (c.Unit)
      f->setUnitWord(word("UNIT"));
    if (c.Removal)
      f->setRemovalWord(word("REMOVAL"));
    if (c.Rewind)
      f->setRewindWord(word("REWIND"));
    if (c.Lock)
      f->setLockWord(word("LOCK"));
    auto *close =
        new CloseStatement(loc(), list<CloseFile>({f}), word("CLOSE"));
    auto *out = only<qmcob::CloseStatement>(convertStatements({close}));
    qmcob::CloseFile *file = *out->getCloseFileListBegin();
    EXPECT_EQ(file->getOption(), c.Option);
    EXPECT_EQ(fileName(file->getFileName()), "A");
  }
}

TEST(ConvertFileStatement, ReadAndWritePhrases) {
  // A sequential read with NEXT, an INTO target and an end-of-file handler.
  auto *read = new ReadStatement(
      loc(), nullptr, word("F"),
      new ReadRecordItem(loc(), word("NEXT"), nullptr), nullptr, data("W"),
      nullptr,
      list<ExceptionHandler>({handler(EXCEPTION_END, false, {cont()})}),
      nullptr);
  // The keyed form has no record item, so it must not be reported as reading the next record.
  auto *keyed = new ReadStatement(
      loc(), nullptr, word("F"), nullptr, nullptr, nullptr,
      new ReadKeyPhrase(loc(), nullptr, nullptr, data("K")), nullptr, nullptr);
  struct AdvCase {
    bool After;
    Expression *Value;
    bool Page;
    qmcob::WriteAdvType Type;
    qmcob::WriteAdvTiming Timing;
  };
  // The first row advances by a count of 2 lines after writing. The second has no count, only the
  // PAGE word, and its false flag must come out as BEFORE.
  const AdvCase Advs[] = {
      {true, num("2"), false, qmcob::WAT_LINES, qmcob::WAT_AFTER},
      {false, nullptr, true, qmcob::WAT_PAGE, qmcob::WAT_BEFORE},
  };
  // The statements are converted in one call and the results are read by index, so the order in
  // which they are added here fixes the indexes below.
  std::vector<Statement *> stmts = {read, keyed};
  for (const AdvCase &a : Advs)
    stmts.push_back(new WriteStatement(
        loc(), data("R"), nullptr, nullptr, nullptr, nullptr,
        new WriteAdvancing(loc(), a.After, nullptr, a.Value, nullptr, nullptr,
                           nullptr, a.Page ? word("PAGE") : nullptr),
        nullptr, nullptr));
  // A write with a FROM operand and no advancing phrase, which lands at index 4 after the two
  // reads and the two writes from the table.
  stmts.push_back(new WriteStatement(loc(), data("R"), nullptr, nullptr,
                                     nullptr, data("W"), nullptr, nullptr,
                                     nullptr));
  std::vector<qmcob::Statement *> out = convertStatements(stmts);
  // Guards the fixed indexes that follow, the highest of which is 4.
  ASSERT_EQ(out.size(), 5u);

  auto *r = static_cast<qmcob::ReadStatement *>(out[0]);
  EXPECT_EQ(fileName(r->getFileName()), "F");
  EXPECT_TRUE(r->isNextRecord());
  EXPECT_EQ(convtest::show(r->getIntoIdentifier()), "W");
  EXPECT_EQ(r->getErrorListSize(), 1u);
  auto *k = static_cast<qmcob::ReadStatement *>(out[1]);
  EXPECT_FALSE(k->isNextRecord());
  EXPECT_EQ(convtest::show(k->getKeyName()), "K");
  // The first two results are the reads, so row i of the table matches result 2 + i: rows 0 and 1
  // are at 2 and 3.
  for (size_t i = 0; i < 2; ++i) {
    auto *w = static_cast<qmcob::WriteStatement *>(out[2 + i]);
    ASSERT_NE(w->getAdvancing(), nullptr);
    EXPECT_EQ(w->getAdvancing()->getType(), Advs[i].Type);
    EXPECT_EQ(w->getAdvancing()->getTiming(), Advs[i].Timing);
  }
  auto *plain = static_cast<qmcob::WriteStatement *>(out[4]);
  // No phrase means a null node, not one with a default timing.
  EXPECT_EQ(plain->getAdvancing(), nullptr);
  EXPECT_EQ(convtest::show(plain->getFromIdentifier()), "W");
}

// The file list decides the form: with files the USING word is set, without them the INPUT word is
// set instead. The same helper serves the input and the output side of a sort.
SortIO *sortIO(std::vector<Word *> files, const char *first, const char *thru) {
  return new SortIO(
      loc(), list(files), first ? qual({first}) : nullptr,
      thru ? qual({thru}) : nullptr, files.empty() ? nullptr : word("USING"),
      files.empty() ? word("INPUT") : nullptr, nullptr, nullptr, nullptr);
}

TEST(ConvertFileStatement, SortKeysAndInputOutput) {
  // Two key phrases with different directions. The first has two names, which must stay together
  // under one ascending key.
  auto *keys = list<SortKey>(
      {new SortKey(loc(), SRT_KEY_ASC,
                   list<Expression>({data("K1"), data("K2")}), nullptr, nullptr,
                   nullptr),
       new SortKey(loc(), SRT_KEY_DSC, list<Expression>({data("K3")}), nullptr,
                   nullptr, nullptr)});
  auto *byFiles = new SortStatement(
      loc(), nullptr, word("SF"), keys,
      new SortDuplicates(loc(), nullptr, word("DUPLICATES"), nullptr, nullptr),
      nullptr, sortIO({word("IN-F")}, nullptr, nullptr),
      sortIO({word("OUT-F")}, nullptr, nullptr));
  // The counterpart of the first statement: a collating sequence in place of duplicates, a
  // procedure range P1 to P2 in place of files, and no keys or output.
  auto *byProcedure = new SortStatement(
      loc(), nullptr, word("SF"), nullptr, nullptr,
      new SortCollating(loc(), word("ALPHA"), nullptr, nullptr, nullptr),
      sortIO({}, "P1", "P2"), nullptr);
  std::vector<qmcob::Statement *> out =
      convertStatements({byFiles, byProcedure});
  auto *s = static_cast<qmcob::SortStatement *>(out[0]);
  EXPECT_EQ(fileName(s->getFileName()), "SF");
  ASSERT_EQ(s->getKeyListSize(), 2u);
  EXPECT_EQ((*s->getKeyListBegin())->getType(), qmcob::SKY_ASCENDING);
  // K1 and K2 share a phrase, so this is 2 while the list of keys is also 2. The second key holds
  // K3 alone.
  EXPECT_EQ((*s->getKeyListBegin())->getKeyNameListSize(), 2u);
  EXPECT_TRUE(s->getIsDuplicates());
  // Each optional phrase is checked in the statement that lacks it as well as in the one that has
  // it, so a value that is always set would be caught.
  EXPECT_EQ(s->getSeqAlphaName(), nullptr);
  EXPECT_EQ(s->getInput()->getType(), qmcob::SIO_FILES);
  EXPECT_EQ(s->getInput()->getFileNameListSize(), 1u);
  EXPECT_EQ(s->getOutput()->getType(), qmcob::SIO_FILES);

  auto *p = static_cast<qmcob::SortStatement *>(out[1]);
  EXPECT_FALSE(p->getIsDuplicates());
  EXPECT_EQ(p->getSeqAlphaName()->getWordData(), "ALPHA");
  // The procedure form must leave the file list empty and keep the end of the range, P2, as a name
  // of its own.
  EXPECT_EQ(p->getInput()->getType(), qmcob::SIO_PROCEDURE);
  EXPECT_EQ(p->getInput()->getFileNameListSize(), 0u);
  EXPECT_NE(p->getInput()->getToProcedureName(), nullptr);
  // An output phrase that was not written stays null, so its type must not be read without a
  // check.
  EXPECT_EQ(p->getOutput(), nullptr);
}

} // namespace
