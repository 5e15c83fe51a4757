// Reading $QMCOB_HOME/config/compile.conf, one JSON object of strings; shared
// by the programs that take their settings from it.
#ifndef QMCOB_TOOLS_COMPILER_CONFIGFILE_H
#define QMCOB_TOOLS_COMPILER_CONFIGFILE_H

#include <json/json.h>

#include <string>

// The text of compile.conf; false when QMCOB_HOME is unset or the file
// cannot be read. One that is there but is no file (a device, a FIFO) is
// refused, never waited on: false, with Refused set, after a message on the
// standard error stream that names it, headed by the tool's name.
bool readConfigFile(std::string &text, const char *tool, bool &refused);

// Parses a compile.conf text; false, after "Failed to parse input file" on
// the standard output, when it is not valid JSON.
bool parseConfigText(const std::string &text, Json::Value &root);

// The text of a present, non-null string-like key; false otherwise.
bool configValueText(const Json::Value &root, const char *key,
                     std::string &text);

#endif
