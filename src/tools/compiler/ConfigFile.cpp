// Reading compile.conf.
#include "ConfigFile.h"

#include "QmTextFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// "line L, column C: message" from JsonCpp's error text, whose first error
// reads "* Line L, Column C" and the message on the next line.
std::string jsonErrorPlace(const std::string &errors) {
  std::istringstream In(errors);
  std::string Place, Message;
  std::getline(In, Place);
  std::getline(In, Message);
  int Line = 0, Column = 0;
  if (std::sscanf(Place.c_str(), "* Line %d, Column %d", &Line, &Column) != 2)
    return errors.empty() ? "no JSON value" : Place;
  size_t Start = Message.find_first_not_of(' ');
  Message = Start == std::string::npos ? "" : Message.substr(Start);
  return "line " + std::to_string(Line) + ", column " +
         std::to_string(Column) + (Message.empty() ? "" : ": " + Message);
}

} // namespace

bool parseConfigText(const std::string &text, const std::string &path,
                     const char *tool, Json::Value &root) {
  Json::CharReaderBuilder Builder;
  Builder["collectComments"] = false;
  // Text after the object is no part of it: the file is not JSON.
  Builder["failIfExtra"] = true;
  std::string Errors;
  std::istringstream In(text);
  if (Json::parseFromStream(Builder, In, &root, &Errors))
    return true;
  std::fprintf(stderr, "%s - CONFIGURATION (%s) is not valid JSON: %s\n",
               tool, path.c_str(), jsonErrorPlace(Errors).c_str());
  root = Json::Value();
  return false;
}

ConfigFile loadConfigFile(const char *tool, Json::Value &root) {
  root = Json::Value();
  const char *Home = std::getenv("QMCOB_HOME");
  if (!Home)
    return ConfigFile::Absent;
  std::string Path = std::string(Home) + "/config/compile.conf";
  std::string Text;
  switch (qm::readTextFile(Path, Text)) {
  case qm::TextFile::Open:
    return parseConfigText(Text, Path, tool, root) ? ConfigFile::Read
                                                   : ConfigFile::Refused;
  case qm::TextFile::NotText:
    std::fprintf(stderr, "%s - CONFIGURATION (%s) is not a file of text\n",
                 tool, Path.c_str());
    return ConfigFile::Refused;
  case qm::TextFile::Missing:
    break;
  }
  return ConfigFile::Absent;
}

bool configValueText(const Json::Value &root, const char *key,
                     std::string &text) {
  if (!root.isObject() || !root.isMember(key))
    return false;
  const Json::Value &V = root[key];
  if (V.isNull() || V.isArray() || V.isObject())
    return false;
  text = V.asString();
  return true;
}
