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
      {"// settings\n{\"CHECK_INDEX\":\"ON\"} /* end */\n", false, false,
       true, false, ""},
      // A comment is white space, in an empty array too.
      {"{\"A\":[/**/], \"B\":[ // x\n], \"CHECK_INDEX\":\"ON\"}", false, false,
       true, false, ""},
      // A UTF-8 byte order mark at the start is skipped.
      {"\xEF\xBB\xBF{\"CHECK_INDEX\":\"ON\"}", false, false, true, false, ""},
      // Numbers, escapes and UTF-8 text of every JSON form are taken.
      {R"({"CHECK_INDEX":"ON","N":[-0,0,0.5,10,1E+2,-1.5e-3,2e0],)"
       R"("S":"a\tb\"\\\/\u00e9 )" "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
       R"(","T":[true,false,null]})",
       false, false, true, false, ""},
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

// JSON that is not one object holds no settings: it is refused, naming
// the place of the value.
TEST(QmcbcConfig, NotAnObject) {
  const struct {
    const char *Text, *Place;
  } Cases[] = {
      {R"(["ON"])", "line 1, column 1"},
      {"// settings\n  5\n", "line 2, column 3"},
      {R"("CHECK_INDEX")", "line 1, column 1"},
      {"\xEF\xBB\xBFnull", "line 1, column 1"},
  };
  for (const auto &C : Cases) {
    Json::Value Root;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parseConfigText(C.Text, "/q/config/compile.conf", "qmcbc",
                                 Root))
        << C.Text;
    EXPECT_EQ(std::string("qmcbc - CONFIGURATION (/q/config/compile.conf) "
                          "is not a JSON object: ") +
                  C.Place + "\n",
              testing::internal::GetCapturedStderr())
        << C.Text;
    EXPECT_TRUE(Root.isNull()) << C.Text;
  }
}

// A text that is not JSON is refused with one line that names the file and
// the place of the first fault; no key of it is kept. Comments are allowed.
TEST(QmcbcConfig, NotJson) {
  using namespace std::string_literals;
  const std::string Deep = std::string(600, '[') + std::string(600, ']');
  const struct {
    std::string Text;
    const char *Place;
  } Cases[] = {
      {"{\n  \"ENABLE_OSVS\" : \"OFF\"\n  \"CHECK_INDEX\" : \"ON\"\n}\n",
       "line 3, column 3: Missing ',' or '}' in object declaration"},
      {R"({"CHECK_INDEX":"ON",)",
       "line 1, column 21: Missing '}' or object member name"},
      {"", "line 1, column 1: Syntax error: value, object or array expected."},
      {"// no settings\n",
       "line 2, column 1: Syntax error: value, object or array expected."},
      {R"({"CHECK_INDEX":"ON"} x)",
       "line 1, column 22: Extra non-whitespace after JSON value."},
      // A comment does not stand for a comma, nor ends the text open.
      {R"({"CHECK_INDEX":"ON" /* c */ "X" "CPM_NAME":"NULL"})",
       "line 1, column 29: Missing ',' or '}' in object declaration"},
      {"{\n  \"ENABLE_OSVS\" : \"OFF\"\n// the settings\n  \"CPM_NAME\" : \"NULL\"}",
       "line 4, column 3: Missing ',' or '}' in object declaration"},
      {"{\"CHECK_INDEX\":\"ON\"} /* end", "line 1, column 22: Comment not closed"},
      // Trailing commas.
      {R"({"CHECK_INDEX":"ON",})",
       "line 1, column 21: Missing '}' or object member name"},
      {R"({"CHECK_INDEX":["ON",]})",
       "line 1, column 22: Syntax error: value, object or array expected."},
      // Control characters in a string, NUL among them.
      {"{\n  \"CPM_NAME\": \"IBM\t037\"\n}",
       "line 2, column 19: Control character U+0009 in a string"},
      {"{\"CPM_NAME\":\"IBM\r\n037\"}",
       "line 1, column 17: Control character U+000D in a string"},
      {"{\"CHECK_INDEX\":\"O\x1FN\"}",
       "line 1, column 18: Control character U+001F in a string"},
      {"{\"CHECK_INDEX\":\"O\0N\"}"s,
       "line 1, column 18: Control character U+0000 in a string"},
      // A NUL byte ends JsonCpp's text: what follows it is never read.
      {"{\"CHECK_INDEX\":\"ON\"}\0x"s, "line 1, column 21: NUL byte"},
      {"{\"CHECK_INDEX\":\"ON\"}\r\n\0"s, "line 2, column 1: NUL byte"},
      {"{\"CHECK_INDEX\":\"ON\"} // end\0"s, "line 1, column 28: NUL byte"},
      // Strings and keys of other forms.
      {R"({'CHECK_INDEX':'ON'})",
       "line 1, column 2: Missing '}' or object member name"},
      {R"({CHECK_INDEX:"ON"})",
       "line 1, column 2: Missing '}' or object member name"},
      {"{\"CPM_NAME\":\"IBM\xFF\"}",
       "line 1, column 17: Byte 0xFF in a string is not UTF-8"},
      {"{\"CPM_NAME\":\"IBM\xED\xA0\x80\"}",
       "line 1, column 17: Byte 0xED in a string is not UTF-8"},
      // Numbers out of JSON's form.
      {R"({"CHECK_INDEX":"ON","N":007})",
       "line 1, column 25: '007' is not a JSON number"},
      {R"({"N":[+1]})", "line 1, column 7: '+1' is not a JSON number"},
      {R"({"N":1.})", "line 1, column 6: '1.' is not a JSON number"},
      {R"({"N":-})", "line 1, column 6: '-' is not a JSON number"},
      {R"({"N":NaN})",
       "line 1, column 6: Syntax error: value, object or array expected."},
      {R"({"N":-Infinity})",
       "line 1, column 6: Syntax error: value, object or array expected."},
      // Byte order marks: a UTF-8 one is skipped at the start only, and
      // columns are counted after it; a UTF-16 one is no JSON.
      {"\xEF\xBB\xBF{\"CHECK_INDEX\":\"ON\",}",
       "line 1, column 21: Missing '}' or object member name"},
      {"{\"CHECK_INDEX\":\"ON\"}\xEF\xBB\xBF",
       "line 1, column 21: Extra non-whitespace after JSON value."},
      {"\xFF\xFE{\0\"\0"s,
       "line 1, column 1: Syntax error: value, object or array expected."},
      // Two values for one setting.
      {R"({"CHECK_INDEX":"ON","CHECK_INDEX":"OFF"})",
       "line 1, column 21: Duplicate key: 'CHECK_INDEX'"},
      // Nesting past the reader's bound (JsonCpp would throw).
      {Deep, "line 1, column 501: Nesting deeper than 500"},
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

// Keys that are not taken as written get one warning line each, in the
// order of the file, naming the file and the key's line; the values of the
// rules (ON, OFF, EBCDIC, a name, null) and keys that another tool reads
// give none.
TEST(ConfigWarnings, KeysNotTakenAsWritten) {
  const std::string Head =
      "qmcbc - CONFIGURATION (/q/config/compile.conf) line ";
  const std::string Keys =
      "; the keys are ENABLE_REPORT_WRITER, ENABLE_OSVS, ENABLE_QMASM, "
      "ENABLE_DEBUG, ENABLE_CBLTDLI, ENABLE_AERTDLI, CHECK_INDEX, CPM_NAME, "
      "COLLATING_SEQUENCE\n";
  const std::string Flag = "a flag is ON with a value that begins \"ON\", "
                           "OFF with one that begins \"OFF\"\n";
  const std::string Sequence = "the collating sequence is EBCDIC with a "
                               "value that begins \"EBCDIC\"\n";
  const std::vector<const char *> Qmcbc = {
      "ENABLE_REPORT_WRITER", "ENABLE_OSVS",    "ENABLE_QMASM",
      "ENABLE_DEBUG",         "ENABLE_CBLTDLI", "ENABLE_AERTDLI",
      "CHECK_INDEX",          "CPM_NAME"};
  const std::vector<const char *> Qmcbpp = {
      "ENABLE_REPORT_WRITER", "ENABLE_OSVS", "COLLATING_SEQUENCE"};
  const struct {
    std::string Text;
    const std::vector<const char *> &Read;
    std::string Warnings;
  } Cases[] = {
      // Every key of the suite with values its rule takes.
      {"{\"ENABLE_REPORT_WRITER\":\"ON\",\"ENABLE_OSVS\":\"OFF\","
       "\"ENABLE_QMASM\":\"ONE\",\"ENABLE_DEBUG\":\"OFFICE\","
       "\"ENABLE_CBLTDLI\":null,\"ENABLE_AERTDLI\":\"OFF\","
       "\"CHECK_INDEX\":\"ON\",\"CPM_NAME\":\"IBM-037\","
       "\"COLLATING_SEQUENCE\":\"EBCDIC037\"}",
       Qmcbc, ""},
      {"{\"COLLATING_SEQUENCE\":\"ASCII\",\"CPM_NAME\":\"NULL\"}", Qmcbpp,
       ""},
      // A misspelt key, on the line where it stands.
      {"{\n  \"ENABLE_REPORT_WRITTER\": \"ON\",\n  \"CHECK_INDEX\": \"YES\"\n}",
       Qmcbc,
       Head + "2: warning: \"ENABLE_REPORT_WRITTER\" is no key of "
              "compile.conf and is passed over" + Keys +
           Head + "3: warning: \"CHECK_INDEX\" is \"YES\", taken as OFF: " +
           Flag},
      // Flag values of other forms; the key's line where its value stands
      // below it; a comment and a byte order mark keep the lines.
      {"\xEF\xBB\xBF// settings\n{\"ENABLE_OSVS\": true, \"ENABLE_DEBUG\"\n"
       "  : \"on\", \"CHECK_INDEX\": 1,\n\"ENABLE_QMASM\": [\"ON\"]}",
       Qmcbc,
       Head + "2: warning: \"ENABLE_OSVS\" is true, taken as OFF: " + Flag +
           Head + "2: warning: \"ENABLE_DEBUG\" is \"on\", taken as OFF: " +
           Flag + Head + "3: warning: \"CHECK_INDEX\" is 1, taken as OFF: " +
           Flag + Head +
           "4: warning: \"ENABLE_QMASM\" is [\"ON\"], no text, and is passed "
           "over: " + Flag},
      {"{\"CPM_NAME\": {\"IBM-037\": 1}}", Qmcbc,
       Head + "1: warning: \"CPM_NAME\" is {\"IBM-037\":1}, no text, and is "
              "passed over: it names a code-page map\n"},
      // A key of the other tool is known, and its value is not judged.
      {"{\"COLLATING_SEQUENCE\": \"ebcdic\", \"CHECK_INDEX\": \"YES\"}",
       Qmcbc,
       Head + "1: warning: \"CHECK_INDEX\" is \"YES\", taken as OFF: " +
           Flag},
      {"{\"COLLATING_SEQUENCE\": \"ebcdic\", \"CHECK_INDEX\": \"YES\"}",
       Qmcbpp,
       "qmcbpp - CONFIGURATION (/q/config/compile.conf) line 1: warning: "
       "\"COLLATING_SEQUENCE\" is \"ebcdic\", taken as the native sequence: " +
           Sequence},
      {"{\"COLLATING_SEQUENCE\": true}", Qmcbpp,
       "qmcbpp - CONFIGURATION (/q/config/compile.conf) line 1: warning: "
       "\"COLLATING_SEQUENCE\" is true, taken as the native sequence: " +
           Sequence},
      // An unknown key is named as JSON writes it, whatever its value; a
      // long value is cut short.
      {"{\"X\\u0001\\\"y\": null,\n\"CHECK_INDEX\": \"" +
           std::string(70, 'Y') + "\"}",
       Qmcbc,
       Head + "1: warning: \"X\\u0001\\\"y\" is no key of compile.conf and "
              "is passed over" + Keys + Head +
           "2: warning: \"CHECK_INDEX\" is \"" + std::string(56, 'Y') +
           "..., taken as OFF: " + Flag},
  };
  for (const auto &C : Cases) {
    const std::string Tool = &C.Read == &Qmcbc ? "qmcbc" : "qmcbpp";
    ConfigSource Source{"/q/config/compile.conf", C.Text};
    Json::Value Root;
    ASSERT_TRUE(parseConfigText(C.Text, Source.Path, Tool.c_str(), Root))
        << C.Text;
    testing::internal::CaptureStderr();
    warnConfigKeys(Tool.c_str(), Source, Root, C.Read);
    EXPECT_EQ(C.Warnings, testing::internal::GetCapturedStderr()) << C.Text;
  }
}

} // namespace
