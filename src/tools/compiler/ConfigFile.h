// Reading $QMCOB_HOME/config/compile.conf, one JSON object of strings; shared
// by the programs that take their settings from it.
#ifndef QMCOB_TOOLS_COMPILER_CONFIGFILE_H
#define QMCOB_TOOLS_COMPILER_CONFIGFILE_H

#include <json/json.h>

#include <string>
#include <vector>

enum class ConfigFile {
  Absent,  // QMCOB_HOME is unset or there is no file: defaults apply
  Read,    // the file is read into the root value
  Refused, // the file is there but unusable: the tool must fail
};

// A compile.conf as read: its path and its text.
struct ConfigSource {
  std::string Path, Text;
};

// Reads and parses compile.conf into root, and its path and text into
// source. A file that is no file of text (a device, a FIFO) is refused,
// never waited on; one that is not valid JSON is refused too. Each refusal
// writes one line on the standard error stream, headed by the tool's name,
// that names the file as read.
ConfigFile loadConfigFile(const char *tool, Json::Value &root,
                          ConfigSource &source);

// Warns of the keys of a file read that are not taken as written: one line
// on the standard error stream for each, headed by the tool's name, naming
// the file and the key's line. A key that no tool of the suite reads is
// passed over; of the keys that the tool reads (`read`), a flag whose value
// begins neither "ON" nor "OFF" is off, a COLLATING_SEQUENCE that is no
// string or "ebcdic" in other letters than capitals leaves the native
// sequence, and a value that is no text (an array, an object) is passed
// over. The lines come in the order of the keys in the file.
void warnConfigKeys(const char *tool, const ConfigSource &source,
                    const Json::Value &root,
                    const std::vector<const char *> &read);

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
