// The program walk: special registers, nested programs, callable names,
// the statement dispatcher and the settings that belong to one program.
#include "CheckerBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace checkertest;

namespace {

// The order counts: the lists are compared element by element, and the description test picks
// registers by position, so XML-CODE must stay at index 11.
const std::vector<std::string> BaseRegisters = {
    "RETURN-CODE",    "SHIFT-OUT",       "SHIFT-IN",      "SORT-CONTROL",
    "SORT-CORE-SIZE", "SORT-FILE-SIZE",  "SORT-MESSAGE",  "SORT-MODE-SIZE",
    "SORT-RETURN",    "TALLY",           "WHEN-COMPILED", "XML-CODE",
    "XML-EVENT",      "XML-INFORMATION", "XML-TEXT"};
// These follow the base registers, and only while the register options are on: 15 + 7 = 22
// entries.
const std::vector<std::string> OptionRegisters = {
    "PRINT-SWITCH",           "QMCOB-CURRENT-DATE",      "QMCOB-TIME-OF-DAY",
    "QMCOB-OSVS-TIME-OF-DAY", "QMCOB-OSVS-CURRENT-DATE", "QUILLMARK-CBLTDLI-PC",
    "QUILLMARK-AERTDLI-PC"};

// The first list is taken by value, so joining never alters the shared constant it came from.
std::vector<std::string> concat(std::vector<std::string> a,
                                const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Walk : public ::testing::Test {
protected:
  // The option setting outlives a test. Left on, it would give later tests 22 registers where they
  // expect 15.
  void TearDown() override { setRegisterOptions(false); }
};

TEST_F(Walk, WorkingStorageEndsWithTheRegisters) {
  // The rows cross the option setting with three shapes of program: a data division with an item,
  // an empty one, and none at all. Both rows with an item also ask for a data division, because
  // the item is pushed into its working storage.
  struct {
    bool Options;
    bool WithData;
    bool WithItem;
    std::vector<std::string> Expected;
  } cases[] = {
      {false, true, true, concat({"A"}, BaseRegisters)},
      {true, true, true, concat(concat({"A"}, BaseRegisters), OptionRegisters)},
      {false, true, false, BaseRegisters},
      {false, false, false, BaseRegisters},
      {true, false, false, concat(BaseRegisters, OptionRegisters)},
  };
  for (auto &c : cases) {
    setRegisterOptions(c.Options);
    Unit u("PROG1", {}, c.WithData);
    if (c.WithItem)
      u.Data->getWorkSection()->push_back(item(1, "A", "X(3)"));
    EXPECT_TRUE(check(program({&u})).empty());
    // For the rows built without a data division, the walk itself has to supply one to hold the
    // registers.
    ASSERT_TRUE(u.Src->getDataDivision());
    EXPECT_EQ(names(u.Src->getDataDivision()->getWorkSection()), c.Expected);
  }
}

TEST_F(Walk, RegisterDescriptions) {
  Unit u("PROG1", {});
  check(program({&u}));
  DataDescList *work = u.Src->getDataDivision()->getWorkSection();
  std::vector<DataDescription *> regs(work->begin(), work->end());
  ASSERT_EQ(regs.size(), 15u);
  DataDescription *rc = regs[0];
  EXPECT_EQ(rc->getLevelNum(), 1u);
  EXPECT_TRUE(rc->getGlobal());
  EXPECT_EQ(rc->getUsageType(), USAGE_BINARY);
  EXPECT_EQ(rc->getPicture()->getDigitNum(), 4);
  EXPECT_EQ(rc->getFileName(), "empty");
  // The initial value is the figurative constant ZERO, not a numeric literal. The cast gives null
  // for another kind of literal, and the assertion then stops the test before the dereference.
  auto *zero = llvm::dyn_cast<FigurativeLiteralExpression>(
      rc->getValue()->getValList()->front()->getLiteral1());
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->getFigurativeType(), FT_ZERO);
  auto *shiftOut = llvm::dyn_cast<NonNumericLiteralExpression>(
      regs[1]->getValue()->getValList()->front()->getLiteral1());
  ASSERT_TRUE(shiftOut);
  EXPECT_EQ(shiftOut->getLiteralType(), NNLT_HEX);
  // A hexadecimal literal keeps its digits as text: two characters, not the one byte they denote.
  EXPECT_EQ(shiftOut->getData(), "0E");
  auto *sortControl = llvm::dyn_cast<NonNumericLiteralExpression>(
      regs[3]->getValue()->getValList()->front()->getLiteral1());
  ASSERT_TRUE(sortControl);
  EXPECT_EQ(sortControl->getData(), "IGZSRTCD");
  // Not being global is what keeps this register out of reach of a nested program, unlike
  // RETURN-CODE.
  EXPECT_FALSE(regs[11]->getGlobal()); // XML-CODE
  EXPECT_FALSE(regs[12]->getUsage());  // XML-EVENT: DISPLAY by default
  EXPECT_FALSE(regs[14]->getValue());  // XML-TEXT
}

TEST_F(Walk, ProgramItemNamedLikeARegisterStaysTheOnlyOne) {
  // Both items take the place of the registers of the same name, so the walk adds only the other
  // 13: 2 + 13 = 15 entries.
  Unit u("PROG1", {item(1, "TALLY", "9(3)"), item(1, "RETURN-CODE", "9(4)")});
  // A use inside the program makes the walk itself resolve TALLY, besides the direct check further
  // down.
  u.add(new MoveStatement(new Node(), ref({"TALLY"}),
                         new IdentList{ref({"TALLY"})}, false));
  auto *use = ref({"TALLY"}, at(9, 12, 5));
  auto *rcUse = new SpecialRegisterIdentifierExpression(
      at(10), SR_RETURN_CODE, nullptr, word("RETURN-CODE"), nullptr, nullptr,
      nullptr, nullptr);
  Program *p = program({&u});
  ErrorHandler eh;
  SemanticChecker checker(eh);
  checker.semanticCheck(*p);
  // The two references are checked outside the walk, so the unit in which their names are looked
  // up is set by hand.
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(u.Src);
  EXPECT_TRUE(checker.semanticCheck(*use, false, false));
  EXPECT_TRUE(checker.semanticCheck(*rcUse));
  EXPECT_TRUE(lines(eh).empty());
  std::vector<std::string> work = names(u.Data->getWorkSection());
  EXPECT_EQ(std::count(work.begin(), work.end(), "TALLY"), 1);
  EXPECT_EQ(std::count(work.begin(), work.end(), "RETURN-CODE"), 1);
  EXPECT_EQ(work.size(), 15u);
  // RETURN-CODE was the second item declared, so the register reference must land on the program's
  // own item.
  EXPECT_EQ(rcUse->getDataDescription(),
            *std::next(u.Data->getWorkSection()->begin()));
}

TEST_F(Walk, NestedProgramsGetNoRegistersAndFillCallableLists) {
  // A contains B (COMMON) and C; C contains D.
  Unit a("A", {item(1, "X", "9")}), b("B", {}, false, PT_COMMON),
      c("C", {item(1, "Y", "9")}), d("D", {}, false);
  // Nesting order shows in the results: B is listed before C because it is nested first.
  a.nest(b);
  a.nest(c);
  c.nest(d);
  Unit e("E", {});
  EXPECT_TRUE(check(program({&a, &e})).empty());
  auto callable = [](Unit &u) {
    std::vector<std::string> out;
    // The bounds are read only when there are entries; a program without callable names yields an
    // empty vector.
    if (u.Src->getCallableListSize() > 0)
      out.assign(u.Src->getCallableListBegin(), u.Src->getCallableListEnd());
    return out;
  };
  EXPECT_EQ(callable(a), (std::vector<std::string>{"B", "C"}));
  // C may call B, its COMMON sibling, and D, which it contains directly.
  EXPECT_EQ(callable(c), (std::vector<std::string>{"B", "D"}));
  // B's COMMON attribute reaches down a further level. C, which contains D, is not in D's list.
  EXPECT_EQ(callable(d), (std::vector<std::string>{"B"}));
  // B lists neither itself nor its sibling C, which is not COMMON.
  EXPECT_TRUE(callable(b).empty());
  EXPECT_TRUE(callable(e).empty());
  EXPECT_EQ(names(a.Data->getWorkSection()), concat({"X"}, BaseRegisters));
  EXPECT_EQ(names(e.Data->getWorkSection()), BaseRegisters);
  EXPECT_EQ(names(c.Data->getWorkSection()), (std::vector<std::string>{"Y"}));
  // Without a data division of its own a nested program stays without one, whereas an outermost
  // program is given one for the registers.
  EXPECT_FALSE(b.Src->getDataDivision());
  EXPECT_FALSE(d.Src->getDataDivision());
  TopLevel *top = TopLevel::getTopLevelInstance("");
  // The walk leaves the last outermost program as the current unit and clears the current program.
  // Tests that check expressions afterwards therefore choose their unit first.
  EXPECT_EQ(top->getCurrentSourceUnit(), e.Src);
  EXPECT_EQ(top->getCurrentProgram(), nullptr);
}

TEST_F(Walk, EmptyProgramListPasses) {
  ErrorHandler eh;
  SemanticChecker checker(eh);
  Program p("prog.cbl");
  // No programs means nothing to refuse: the result is true and no message appears.
  EXPECT_TRUE(checker.semanticCheck(p));
  EXPECT_TRUE(lines(eh).empty());
}

TEST_F(Walk, GlobalRegisterReachesNestedProgram) {
  Unit outer("OUTER", {}), inner("INNER", {}, false);
  outer.nest(inner);
  auto *rc = new SpecialRegisterIdentifierExpression(
      at(20, 12, 11), SR_RETURN_CODE, nullptr, word("RETURN-CODE"), nullptr,
      nullptr, nullptr, nullptr);
  // The third position argument is a length: column 12 with length 8 ends at 12 + 8 - 1 = 19, the
  // end column in the message below.
  auto *xml = new SpecialRegisterIdentifierExpression(
      at(21, 12, 8), SR_XML_CODE, nullptr, word("XML-CODE"), nullptr, nullptr,
      nullptr, nullptr);
  ErrorHandler eh;
  SemanticChecker checker(eh);
  checker.semanticCheck(*program({&outer}));
  TopLevel::getTopLevelInstance("")->setCurrentSourceUnit(inner.Src);
  EXPECT_TRUE(checker.semanticCheck(*rc));
  // RETURN-CODE is the first register, and OUTER has no items before it, so the global definition
  // is at the front of OUTER's working storage.
  EXPECT_EQ(rc->getDataDescription(), outer.Data->getWorkSection()->front());
  EXPECT_FALSE(checker.semanticCheck(*xml));
  EXPECT_EQ(lines(eh), (std::vector<std::string>{
                           "prog.cbl:21:12 - 21:19 error 3320 : Invalid "
                           "special register identifier."}));
}

// Statement kinds that pass, kinds the dispatcher refuses, and exception
// phrases.
TEST_F(Walk, DispatchByKind) {
  StatementType passing[] = {ST_CONTINUE,      ST_EXIT,        ST_EXIT_PROGRAM,
                             ST_NEXT_SENTENCE, ST_READY_TRACE, ST_RESET_TRACE,
                             ST_STACK_ADDR,    ST_QMDEBUG,     ST_EXIT_PERFORM,
                             ST_GOBACK};
  for (StatementType k : passing) {
    // A fresh program for each kind keeps one kind's result from hiding behind another's.
    Unit u("PROG1", {});
    u.add(new Statement(at(30), k));
    EXPECT_TRUE(check(program({&u})).empty()) << "kind " << k;
  }
  unsigned refused[] = {0, 12, 15, 16, 41, 48, 49, 50, 51, 52, 59, 65, 1000};
  for (unsigned k : refused) {
    Unit u("PROG1", {});
    u.add(new Statement(at(31, 12, 4), static_cast<StatementType>(k)));
    // The valid statement after the refused one must add nothing: exactly one message is expected
    // for the pair.
    u.add(new Statement(at(32), ST_CONTINUE));
    EXPECT_EQ(check(program({&u})),
              (std::vector<std::string>{
                  "prog.cbl:31:12 - 31:15 error 3409 : Invalid Or Undefined "
                  "Cobol Statement."}))
        << "kind " << k;
  }
}

TEST_F(Walk, ExceptionPhrase) {
  ErrorHandler eh;
  SemanticChecker checker(eh);
  // An absent list and an empty one are refused alike, for different phrases and for either value
  // of the last flag.
  ExceptionHandler empty(at(40, 8, 8), EXT_SIZE_ERROR, nullptr, false);
  ExceptionHandler emptyList(at(41, 8, 8), EXT_AT_END, new StmtList(), true);
  ExceptionHandler cont(at(42), EXT_AT_END,
                        new StmtList{new Statement(at(42), ST_CONTINUE)},
                        false);
  ExceptionHandler twoBad(
      at(43), EXT_INVALID_KEY,
      new StmtList{new Statement(at(43), ST_CONTINUE),
                   new Statement(at(44, 8, 2), ST_NONE),
                   new Statement(at(45, 8, 2), ST_INNER_WHEN)},
      false);
  EXPECT_FALSE(checker.semanticCheck(empty));
  EXPECT_FALSE(checker.semanticCheck(emptyList));
  EXPECT_TRUE(checker.semanticCheck(cont));
  EXPECT_FALSE(checker.semanticCheck(twoBad));
  // Messages stand in the order of the checks above, all gathered by the one error handler.
  EXPECT_EQ(lines(eh),
            (std::vector<std::string>{
                "prog.cbl:40:8 - 40:15 error 3471 : Invalid exception handler.",
                "prog.cbl:41:8 - 41:15 error 3471 : Invalid exception handler.",
                "prog.cbl:44:8 - 44:9 error 3409 : Invalid Or Undefined Cobol "
                "Statement.",
                "prog.cbl:45:8 - 45:9 error 3409 : Invalid Or Undefined Cobol "
                "Statement."}));
}

// DECIMAL-POINT IS COMMA and UPSI of one program hold for it and its nested
// programs, not for the next program.
TEST_F(Walk, ProgramSettingsDoNotLeakIntoTheNextProgram) {
  TopLevel *top = TopLevel::getTopLevelInstance("");
  Unit a("A", {}), b("B", {}), inner("INNER", {});
  a.nest(inner);
  top->setCurrentSourceUnit(a.Src);
  top->setIsDecimalPointComma(true);
  top->setHaveUPSI(true);
  // INNER never had the settings made for it; it reads those of A, which contains it.
  top->setCurrentSourceUnit(inner.Src);
  EXPECT_TRUE(top->getIsDecimalPointComma());
  EXPECT_TRUE(top->getHaveUPSI());
  top->setCurrentSourceUnit(b.Src);
  // Changing the current unit is enough to hide A's settings, with no reset in between.
  EXPECT_FALSE(top->getIsDecimalPointComma());
  EXPECT_FALSE(top->getHaveUPSI());

  // The literal 1,5 reads as 1.5 in A only.
  auto *litA = num("1,5"), *litB = num("1,5");
  ErrorHandler eh;
  SemanticChecker checker(eh);
  top->setCurrentSourceUnit(a.Src);
  // The check rewrites the literal's text in place, so the comma or point can be read back from
  // the literal itself.
  checker.semanticCheck(*litA);
  top->setCurrentSourceUnit(b.Src);
  checker.semanticCheck(*litB);
  EXPECT_EQ(litA->getData(), "1.5");
  // Without the setting the text stays as written; the verdict of the check is not examined here.
  EXPECT_EQ(litB->getData(), "1,5");
  // The setters act for the current unit, which is B by now. A has to be current again before its
  // settings are cleared on the shared instance.
  top->setCurrentSourceUnit(a.Src);
  top->setIsDecimalPointComma(false);
  top->setHaveUPSI(false);
}

} // namespace
