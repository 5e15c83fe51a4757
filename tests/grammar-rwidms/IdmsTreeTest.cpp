// Trees of the IDMS-CONTROL section, the IDMS COPY entries and the schema
// and map sections, the names the schema section registers, and the
// PRINTING MODE clause and SUBSCHEMA-NAME paragraph.
#include "RwIdmsFixture.h"

#include <gtest/gtest.h>

#include "GrammarReport.h"
#include "MagicWord.h"

using namespace tarpan;
using namespace rwtest;

namespace {

// Small programs are parsed with the IDMS words on, and each test walks from the first source unit
// down to the node it is about, asserting the links on the way. Optional words are compared as
// null or non-null, so the tree must record what was written and not just its meaning. One test
// calls the registration helper without parsing; it writes to a table shared through MagicWord, so
// it initialises that table again at its end. Dialect flags are positional: the third is set here,
// the fourth in the configuration test.
const Dialect IDMS = {false, false, true};

// The environment lines come first here but last in program(). The procedure division is fixed,
// since these tests look only at the divisions above it.
std::string idmsProgram(const std::vector<std::string> &env,
                        const std::vector<std::string> &data) {
  return program(data, {"STOP RUN."}, env);
}

TEST(IdmsTree, ProtocolForms) {
  // Type and Debug are read only when Mode is true, so PROTOCOL_BATCH in the last row is never
  // compared.
  struct Case {
    std::vector<std::string> Env;
    bool Mode;
    ProtocolModeType Type;
    bool Debug, Length, Records;
  } cases[] = {
      {{"IDMS-CONTROL SECTION.", "PROTOCOL. MODE IS BATCH DEBUG."},
       true,
       PROTOCOL_BATCH,
       true,
       false,
       false},
      {{"IDMS-CONTROL SECTION.", "PROTOCOL. MODE IS MYMODE",
        "IDMS-RECORDS WITHIN WORKING-STORAGE INCREMENTED BY 5."},
       true,
       PROTOCOL_USERMODE,
       false,
       false,
       true},
      {{"IDMS-CONTROL SECTION.", "PROTOCOL. SUBSCHEMA-NAMES LENGTH IS 8.",
        "PROTOCOL. IDMS-RECORDS MANUAL."},
       false,
       PROTOCOL_BATCH,
       false,
       true,
       false},
  };
  for (const Case &c : cases) {
    // The first line is the same section header in each row, so the second one identifies the row.
    SCOPED_TRACE(c.Env[1]);
    Parsed p =
        parseText(idmsProgram(c.Env, {"WORKING-STORAGE SECTION."}), IDMS);
    ASSERT_EQ(0, p.Result) << p.Errors;
    SourceUnit *unit = firstUnit(p.Tree);
    ASSERT_TRUE(unit && unit->getEnvironmentDivision());
    IDMSControlSection *control =
        unit->getEnvironmentDivision()->getControlSection();
    // The last row writes two PROTOCOL paragraphs, but the section hands out one protocol node. It
    // carries the length clause and no record clause, although the second paragraph reads
    // IDMS-RECORDS MANUAL.
    ASSERT_TRUE(control && control->getProtocolIDMS());
    IDMSProtocol *protocol = control->getProtocolIDMS();
    // Fatal on purpose: the block below dereferences the mode clause whenever the row expects one.
    ASSERT_EQ(c.Mode, protocol->getModeProtocol() != nullptr);
    if (c.Mode) {
      EXPECT_EQ(c.Type, protocol->getModeProtocol()->getType());
      EXPECT_EQ(c.Debug,
                protocol->getModeProtocol()->getDebugWord() != nullptr);
    }
    EXPECT_EQ(c.Length, protocol->getSubschemaClause() != nullptr);
    EXPECT_EQ(c.Records, protocol->getIDMSRecordClause() != nullptr);
  }
}

TEST(IdmsTree, SchemaSectionAndMapSection) {
  Parsed p = parseText(
      idmsProgram({}, {"SCHEMA SECTION.", "DB EMPSS01 WITHIN EMPSCHM",
                       "VERSION 100.", "MAP SECTION.", "MAX FIELD LIST IS 20",
                       "MAP M1 TYPE IS STANDARD.",
                       "MAP M2 VERSION 2 TYPE EXTENDED PAGING.", "MAP M3.",
                       "WORKING-STORAGE SECTION."}),
      IDMS);
  ASSERT_EQ(0, p.Result) << p.Errors;
  SourceUnit *unit = firstUnit(p.Tree);
  ASSERT_TRUE(unit && unit->getDataDivision());
  IDMSSchemaSection *schema = unit->getDataDivision()->getSectionSchema();
  ASSERT_NE(nullptr, schema);
  EXPECT_EQ("EMPSS01", text(schema->getSubsSchemaName()));
  EXPECT_EQ("EMPSCHM", text(schema->getSchemaName()));
  EXPECT_NE(nullptr, schema->getVersionWord());
  IDMSMapSection *maps = unit->getDataDivision()->getSectionMap();
  ASSERT_NE(nullptr, maps);
  EXPECT_NE(nullptr, maps->getMapField());
  // The three maps are then visited in source order: M1 has a type without PAGING, M2 has a
  // version and a type with PAGING, and M3 has neither, which leaves its type phrase null.
  ASSERT_EQ(3, maps->getMapNameListSize());
  auto it = maps->getMapNameListBegin();
  ASSERT_NE(nullptr, (*it)->getPhraseMapType());
  EXPECT_EQ(nullptr, (*it)->getPhraseMapType()->getPagingWord());
  ++it;
  ASSERT_NE(nullptr, (*it)->getPhraseMapType());
  EXPECT_NE(nullptr, (*it)->getPhraseMapType()->getPagingWord());
  EXPECT_NE(nullptr, (*it)->getVersionWord());
  ++it;
  EXPECT_EQ(nullptr, (*it)->getPhraseMapType());
}

TEST(IdmsTree, CopyEntryForms) {
  // Size tells whether the word SIZE is written, not whether a size is given. COPY IDMS EMPLOYEE
  // and COPY IDMS RECORD EMPLOYEE share the type IDMS_RECORD and differ in the copy word.
  struct Case {
    const char *Entry;
    IDMSWorkCopyType Type;
    const char *CopyWord, *RecordName;
    bool Size;
  } cases[] = {
      {"01 COPY IDMS SUBSCHEMA-CONTROL.", IDMS_COPY_WORD, "SUBSCHEMA-CONTROL",
       "", false},
      {"01 COPY IDMS EMPLOYEE VERSION 100.", IDMS_RECORD, "", "EMPLOYEE",
       false},
      {"01 COPY IDMS RECORD EMPLOYEE REDEFINES DEPT.", IDMS_RECORD, "RECORD",
       "EMPLOYEE", false},
      {"01 COPY IDMS SUBSCHEMA-LR-CTRL SIZE IS 2000.", IDMS_SUBS_LR_CTRL,
       "SUBSCHEMA-LR-CTRL", "", true},
      {"01 COPY IDMS SUBSCHEMA-LR-CTRL 2000.", IDMS_SUBS_LR_CTRL,
       "SUBSCHEMA-LR-CTRL", "", false},
      {"COPY IDMS MAP M1.", IDMS_MAP, "MAP", "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Entry);
    Parsed p =
        parseText(idmsProgram({}, {"WORKING-STORAGE SECTION.", c.Entry}), IDMS);
    ASSERT_EQ(0, p.Result) << p.Errors;
    SourceUnit *unit = firstUnit(p.Tree);
    ASSERT_TRUE(unit && unit->getDataDivision() &&
                unit->getDataDivision()->getSectionWork());
    DataDescList *items =
        unit->getDataDivision()->getSectionWork()->getWorkSectionDescList();
    ASSERT_TRUE(items && items->size() == 1);
    // isIDMS() is what justifies the downcast on the next line, because the list holds base
    // description pointers.
    ASSERT_TRUE(items->front() && items->front()->isIDMS());
    auto *copy = static_cast<IDMSDataDescription *>(items->front());
    EXPECT_EQ(c.Type, copy->getCopyType());
    EXPECT_EQ(c.CopyWord, text(copy->getCopyWord()));
    EXPECT_EQ(c.RecordName, text(copy->getRecordName()));
    EXPECT_EQ(c.Size, copy->getSizeWord() != nullptr);
    // The block size follows the type: SIZE IS 2000 and a bare 2000 both set it, while the other
    // copy forms leave it null.
    EXPECT_EQ(c.Type == IDMS_SUBS_LR_CTRL, copy->getLrcBlockSize() != nullptr);
  }
}

// The schema section hands the names to the context-word table upper-cased.
TEST(IdmsTree, SchemaNamesRegisteredUpperCased) {
  Node loc("T", 1, 1, 1, 2, "T", 1, 1, 1, 2, EX_NODE_TYPE_NONE);
  Word sub(&loc, "empss01", false), schema(&loc, "EmpSchm", false);
  sub.setWordData("empss01");
  // Called directly with words that live on this test's stack, so the table is read back while
  // they still exist.
  rw::registerSchema(&sub, &schema);
  EXPECT_EQ("EMPSS01", MagicWord::getReference()->getSubschemaName());
  EXPECT_EQ("EMPSCHM", MagicWord::getReference()->getSchemaName());
  // The table outlives the test, and later tests in the process should not start from these names.
  // The checks above are non-fatal, so this line is reached even when one of them fails.
  MagicWord::getReference()->initialize();
}

// PRINTING MODE and SUBSCHEMA-NAME are read and leave no trace in the tree:
// the configuration section keeps its other paragraphs.
TEST(ConfigurationTree, PrintingModeAndSubschemaNameAreRead) {
  Parsed p = parseText(
      program({}, {"STOP RUN."},
              {"CONFIGURATION SECTION.", "SOURCE-COMPUTER. LINUX-PC.",
               "SUBSCHEMA-NAME 'SS1' IS EXTERNAL IS GLOBAL.", "SPECIAL-NAMES.",
               "PRINTING MODE PM1 IS FOR ALL IN SIZE 12 POINT",
               "AT PITCH 10 CPI WITH FONT F1 AT ANGLE 90 DEGREES",
               "BY FORM F2 SIZE 10.", "OBJECT-COMPUTER. LINUX-PC."}),
      {false, false, false, true});
  ASSERT_EQ(0, p.Result) << p.Errors;
  SourceUnit *unit = firstUnit(p.Tree);
  ASSERT_TRUE(unit && unit->getEnvironmentDivision());
  ConfigurationSection *config =
      unit->getEnvironmentDivision()->getConfigurationSection();
  ASSERT_NE(nullptr, config);
  EXPECT_NE(nullptr, config->getSourceComputer());
  // OBJECT-COMPUTER is written after PRINTING MODE, so finding it shows that parsing picked up
  // again behind that clause.
  EXPECT_NE(nullptr, config->getObjectComputer());
  EXPECT_NE(nullptr, config->getSpecialNames());
}

} // namespace
