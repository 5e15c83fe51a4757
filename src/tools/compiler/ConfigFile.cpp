// Reading compile.conf.
#include "ConfigFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

bool readConfigFile(std::string &text) {
  const char *Home = std::getenv("QMCOB_HOME");
  if (!Home)
    return false;
  std::ifstream In(std::string(Home) + "/config/compile.conf");
  if (!In)
    return false;
  std::stringstream Text;
  Text << In.rdbuf();
  text = Text.str();
  return true;
}

bool parseConfigText(const std::string &text, Json::Value &root) {
  Json::CharReaderBuilder Builder;
  Builder["collectComments"] = false;
  std::string Errors;
  std::istringstream In(text);
  if (!Json::parseFromStream(Builder, In, &root, &Errors)) {
    std::printf("Failed to parse input file\n");
    return false;
  }
  return true;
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
