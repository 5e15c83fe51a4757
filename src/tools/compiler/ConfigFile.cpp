// Reading compile.conf.
#include "ConfigFile.h"

#include "QmTextFile.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

bool readConfigFile(std::string &text, const char *tool, bool &refused) {
  refused = false;
  const char *Home = std::getenv("QMCOB_HOME");
  if (!Home)
    return false;
  std::string Path = std::string(Home) + "/config/compile.conf";
  switch (qm::readTextFile(Path, text)) {
  case qm::TextFile::Open:
    return true;
  case qm::TextFile::NotText:
    std::fprintf(stderr, "%s - CONFIGURATION (%s) is not a file of text\n",
                 tool, Path.c_str());
    refused = true;
    return false;
  case qm::TextFile::Missing:
    break;
  }
  return false;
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
