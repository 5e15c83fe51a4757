// Reading $QMCOB_HOME/config/compile.conf, one JSON object of strings; shared
// by the programs that take their settings from it.
#ifndef QMCOB_TOOLS_COMPILER_CONFIGFILE_H
#define QMCOB_TOOLS_COMPILER_CONFIGFILE_H

#include <json/json.h>

#include <string>

enum class ConfigFile {
  Absent,  // QMCOB_HOME is unset or there is no file: defaults apply
  Read,    // the file is read into the root value
  Refused, // the file is there but unusable: the tool must fail
};

// Reads and parses compile.conf into root. A file that is no file of text
// (a device, a FIFO) is refused, never waited on; one that is not valid
// JSON is refused too. Each refusal writes one line on the standard error
// stream, headed by the tool's name, that names the file as read.
ConfigFile loadConfigFile(const char *tool, Json::Value &root);

// Parses a compile.conf text read from path; false, after the line that
// names path and the line and column of the first fault, when it is not
// valid JSON. Comments and a UTF-8 byte order mark at the start are
// allowed; a key given twice is refused.
bool parseConfigText(const std::string &text, const std::string &path,
                     const char *tool, Json::Value &root);

// The text of a present, non-null string-like key; false otherwise.
bool configValueText(const Json::Value &root, const char *key,
                     std::string &text);

#endif
