// CALL arguments, parameters and ACCEPT sources on hand-built trees: the
// passing modes and source kinds the parser never builds, and the visits the
// export walk never reaches.
#include <gtest/gtest.h>

#include "TreeBuilder.h"
#include "XmlHarness.h"

using namespace tarpan;

namespace {

TEST(XmlCall, ModesWithoutWordGiveEmptyElements) {
  // Every other value UsingType holds is a mode.
  auto *u = new Using(passtest::loc(), USING_NONE,
                      new UsingItemList({new UsingItem(
                          passtest::loc(), passtest::ref("A"), nullptr)}),
                      nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(u), "<ARG/>");
  for (int mode : {0, 3}) {
    auto *p = new Parameter(passtest::loc(),
                            new DataIdentList({passtest::ref("A")}), nullptr,
                            nullptr, static_cast<ParamType>(mode));
    EXPECT_EQ(xmltest::visitAndPrint(p), "<PARAM/>") << mode;
  }
  auto *from = new AcceptFrom(passtest::loc(), ACCEPT_FROM_NONE, nullptr,
                              passtest::word("X"), nullptr, nullptr);
  EXPECT_EQ(xmltest::visitAndPrint(from), "<ACCEPT_FROM/>");
}

// A group of two identifiers visited directly has no VALUE; through the
// parameter list, each identifier gets a PARAM of its own.
TEST(XmlCall, ParameterGroups) {
  auto *group = new Parameter(
      passtest::loc(), new DataIdentList({passtest::ref("A"), passtest::ref("B")}),
      nullptr, nullptr, PARAM_VALUE);
  EXPECT_EQ(xmltest::visitAndPrint(group),
            "<PARAM><PARAM_TYPE>BY_VALUE</PARAM_TYPE></PARAM>");
  auto *empty = new Parameter(passtest::loc(), new DataIdentList(), nullptr,
                              nullptr, PARAM_REFERENCE);
  auto *phrase = new ParamPhrase(passtest::loc(),
                                 new ParamList({empty, group, nullptr}), nullptr);
  std::string a = "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>A</QUALIFIED>"
                  "</DATA_IDENTIFIER>";
  std::string b = "<DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>B</QUALIFIED>"
                  "</DATA_IDENTIFIER>";
  EXPECT_EQ(xmltest::visitAndPrint(phrase),
            "<PARAM_LIST><PARAM><PARAM_TYPE>BY_VALUE</PARAM_TYPE><VALUE>" + a +
                "</VALUE></PARAM><PARAM><PARAM_TYPE>BY_VALUE</PARAM_TYPE><VALUE>" +
                b + "</VALUE></PARAM></PARAM_LIST>");
}

TEST(XmlCall, VisitsOutsideTheWalk) {
  auto *r = new Returning(passtest::loc(), passtest::ref("X"),
                          passtest::word("RETURNING"));
  EXPECT_EQ(xmltest::visitAndPrint(r),
            "<Returning><DATA_IDENTIFIER><DATA_ID>0</DATA_ID><QUALIFIED>X"
            "</QUALIFIED></DATA_IDENTIFIER><WORD>RETURNING</WORD></Returning>");
  XMLQmMiner m;
  EXPECT_EQ(xmltest::childVisit(m, new UsingItem(passtest::loc(),
                                                 passtest::ref("A"), nullptr)),
            nullptr);
  UsingPhrase phrase(passtest::loc());
  EXPECT_EQ(xmltest::print(xmltest::childVisit(m, &phrase)), "<UsingPhrase/>");
}

} // namespace
