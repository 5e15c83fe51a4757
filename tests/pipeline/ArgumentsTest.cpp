// qmcbc's command line and compile.conf settings.
#include "CompileOptions.h"
#include "ConfigFile.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

// Runs the argument reader over Args (the program name is added).
int parse(std::vector<std::string> Args) {
  static std::vector<std::string> Keep;
  Keep = std::move(Args);
  Keep.insert(Keep.begin(), "qmcbc");
  static std::vector<char *> Argv;
  Argv.clear();
  for (std::string &A : Keep)
    Argv.push_back(&A[0]);
  return qmcbc_parse_args(static_cast<int>(Argv.size()), Argv.data());
}

TEST(QmcbcArguments, FlagsAndValues) {
  qmcbc_reset_options();
  ASSERT_EQ(0, parse({"-i", "a.cbl", "-o", "a.bc", "-x", "-v", "-t", "-s",
                      "--notrunc", "-g", "--ptr-redef", "-pp", "--enable-rw",
                      "--ouput-module", "MOD", "--cpm-name", "IBM-1", "--cpm-name",
                      "IBM-2"}));
  EXPECT_STREQ("a.cbl", input_file_name);
  EXPECT_STREQ("a.bc", output_file_name);
  EXPECT_TRUE(create_main && emit_llvmir && only_ast_parsing &&
              only_symentic_parsing && option_debug && option_ptr_redef &&
              create_only_pp && option_report_writer);
  EXPECT_FALSE(option_trunc);
  EXPECT_TRUE(option_output);
  EXPECT_STREQ("MOD", output_module_name);
  EXPECT_TRUE(option_cpm);
  EXPECT_EQ("IBM-2", cpm_name);
}

TEST(QmcbcArguments, YearWindow) {
  struct Case {
    std::vector<std::string> Args;
    int Window;
    bool Dateproc;
  } Cases[] = {
      {{"--yearwindow=1950", "--dateproc"}, 1900, true},
      {{"--dateproc", "--yearwindow=1950"}, 1950, true},
      {{"--yearwindow=19"}, 19, false},
      {{"--yearwindow="}, 0, false},
      {{"--yearwindow=195012"}, 1950, false},
  };
  for (const Case &C : Cases) {
    qmcbc_reset_options();
    EXPECT_EQ(0, parse(C.Args)) << C.Args[0];
    EXPECT_EQ(C.Window, option_yearwindow) << C.Args[0];
    EXPECT_EQ(C.Dateproc, option_dateproc) << C.Args[0];
  }
}

TEST(QmcbcArguments, RefusedCommandLines) {
  const std::vector<std::string> Cases[] = {
      {"prog.cbl"},          {"-i", "a", "-i", "b"}, {"-o", "a", "-o", "b"},
      {"-i"},                {"--cpm-name"},         {"--ouput-module"},
      {"--yearwindow"},      {"-X"},                 {"--save-temps", "-q"},
  };
  for (const auto &Args : Cases) {
    qmcbc_reset_options();
    testing::internal::CaptureStderr();
    EXPECT_EQ(-1, parse(Args)) << Args[0];
    EXPECT_EQ("qmcbc - invalid compile option\n",
              testing::internal::GetCapturedStderr());
  }
}

TEST(QmcbcConfig, Keys) {
  struct Case {
    const char *Text;
    bool Rw, Osvs, Index, Cpm;
    const char *CpmName;
  } Cases[] = {
      {R"({"ENABLE_REPORT_WRITER":"ON","ENABLE_OSVS":"ONE"})", true, true,
       false, false, ""},
      {R"({"ENABLE_REPORT_WRITER":"on","ENABLE_OSVS":"OFF","CHECK_INDEX":"ON"})",
       false, false, true, false, ""},
      {R"({"ENABLE_REPORT_WRITER":true,"ENABLE_OSVS":null})", false, false,
       false, false, ""},
      {R"({"CPM_NAME":"NULLX"})", false, false, false, false, ""},
      {R"({"CPM_NAME":""})", false, false, false, true, ""},
      {R"({"CPM_NAME":"IBM-930","OTHER":"ON"})", false, false, false, true,
       "IBM-930"},
      {R"({"ENABLE_OSVS":["ON"],"CHECK_INDEX":{}})", false, false, false,
       false, ""},
      {R"(["ON"])", false, false, false, false, ""},
      {"// settings\n{\"CHECK_INDEX\":\"ON\"} /* end */\n", false, false,
       true, false, ""},
  };
  for (const Case &C : Cases) {
    qmcbc_reset_options();
    Json::Value Root;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(parseConfigText(C.Text, "compile.conf", "qmcbc", Root))
        << C.Text;
    EXPECT_EQ("", testing::internal::GetCapturedStderr()) << C.Text;
    qmcbc_apply_config(Root);
    EXPECT_EQ(C.Rw, option_report_writer) << C.Text;
    EXPECT_EQ(C.Osvs, option_osvs) << C.Text;
    EXPECT_EQ(C.Index, option_index) << C.Text;
    EXPECT_EQ(C.Cpm, option_cpm) << C.Text;
    EXPECT_EQ(C.CpmName, cpm_name) << C.Text;
  }
}

// A text that is not JSON is refused with one line that names the file and
// the place where JsonCpp stopped; no key of it is kept.
TEST(QmcbcConfig, NotJson) {
  const struct {
    const char *Text, *Place;
  } Cases[] = {
      {"{\n  \"ENABLE_OSVS\" : \"OFF\"\n  \"CHECK_INDEX\" : \"ON\"\n}\n",
       "line 3, column 3: Missing ',' or '}' in object declaration"},
      {R"({"CHECK_INDEX":"ON",)",
       "line 1, column 21: Missing '}' or object member name"},
      {"", "line 1, column 1: Syntax error: value, object or array expected."},
      {R"({"CHECK_INDEX":"ON"} x)",
       "line 1, column 22: Extra non-whitespace after JSON value."},
  };
  for (const auto &C : Cases) {
    Json::Value Root;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parseConfigText(C.Text, "/home/q/config/compile.conf",
                                 "qmcbpp", Root))
        << C.Text;
    EXPECT_EQ(std::string("qmcbpp - CONFIGURATION (/home/q/config/"
                          "compile.conf) is not valid JSON: ") +
                  C.Place + "\n",
              testing::internal::GetCapturedStderr());
    EXPECT_TRUE(Root.isNull()) << C.Text;
  }
}

} // namespace
