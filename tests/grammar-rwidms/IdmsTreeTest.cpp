// Trees of the IDMS-CONTROL section, the IDMS COPY entries and the schema
// and map sections, and the names the schema section registers.
#include "RwIdmsFixture.h"

#include <gtest/gtest.h>

#include "GrammarReport.h"
#include "MagicWord.h"

using namespace tarpan;
using namespace rwtest;

namespace {

const Dialect IDMS = {false, false, true};

std::string idmsProgram(const std::vector<std::string> &env,
                        const std::vector<std::string> &data) {
  std::vector<std::string> lines = {"IDENTIFICATION DIVISION.",
                                    "PROGRAM-ID. T1."};
  if (!env.empty()) {
    lines.push_back("ENVIRONMENT DIVISION.");
    lines.insert(lines.end(), env.begin(), env.end());
  }
  lines.push_back("DATA DIVISION.");
  lines.insert(lines.end(), data.begin(), data.end());
  lines.push_back("PROCEDURE DIVISION.");
  lines.push_back("STOP RUN.");
  return fixedFormat(lines);
}

TEST(IdmsTree, ProtocolForms) {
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
    SCOPED_TRACE(c.Env[1]);
    Parsed p =
        parseText(idmsProgram(c.Env, {"WORKING-STORAGE SECTION."}), IDMS);
    ASSERT_EQ(0, p.Result) << p.Errors;
    SourceUnit *unit = firstUnit(p.Tree);
    ASSERT_TRUE(unit && unit->getEnvironmentDivision());
    IDMSControlSection *control =
        unit->getEnvironmentDivision()->getControlSection();
    ASSERT_TRUE(control && control->getProtocolIDMS());
    IDMSProtocol *protocol = control->getProtocolIDMS();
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

TEST(IdmsTree, SchemaSectionAndCopyEntries) {
  Parsed p =
      parseText(idmsProgram({}, {"SCHEMA SECTION.", "DB empss01 WITHIN empschm",
                                 "VERSION 100.", "WORKING-STORAGE SECTION.",
                                 "01 COPY IDMS SUBSCHEMA-CONTROL.",
                                 "01 COPY IDMS EMPLOYEE VERSION 100."}),
                IDMS);
  ASSERT_EQ(0, p.Result) << p.Errors;
  SourceUnit *unit = firstUnit(p.Tree);
  ASSERT_TRUE(unit && unit->getDataDivision());
  IDMSSchemaSection *schema = unit->getDataDivision()->getSectionSchema();
  ASSERT_NE(nullptr, schema);
  EXPECT_NE(nullptr, schema->getVersionWord());
  EXPECT_EQ("EMPSS01", text(schema->getSubsSchemaName()));
  EXPECT_EQ("EMPSCHM", text(schema->getSchemaName()));
}

// The schema section hands the names to the context-word table upper-cased.
TEST(IdmsTree, SchemaNamesRegisteredUpperCased) {
  Node loc("T", 1, 1, 1, 2, "T", 1, 1, 1, 2, EX_NODE_TYPE_NONE);
  Word sub(&loc, "empss01", false), schema(&loc, "EmpSchm", false);
  sub.setWordData("empss01");
  rw::registerSchema(&sub, &schema);
  EXPECT_EQ("EMPSS01", MagicWord::getReference()->getSubschemaName());
  EXPECT_EQ("EMPSCHM", MagicWord::getReference()->getSchemaName());
  MagicWord::getReference()->initialize();
}

} // namespace
