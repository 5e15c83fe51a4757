// The XML document builder: one tinyxml2 document, the element a visit last
// returned, and the map of the source file names that location stamps name.
#ifndef TARPAN_XMLHANDLER_H
#define TARPAN_XMLHANDLER_H

#include <map>
#include <string>

#include <tinyxml2.h>

namespace tarpan {

class XMLHandler {
public:
  XMLHandler();
  ~XMLHandler();
  XMLHandler(const XMLHandler &) = delete;
  XMLHandler &operator=(const XMLHandler &) = delete;

  // New elements and texts belong to the document, unplaced until appended.
  tinyxml2::XMLElement *newRetElement(const char *tag);
  tinyxml2::XMLElement *newElement(const char *tag);
  tinyxml2::XMLText *newText(const char *text);

  // The element a visit hands to its caller (null for none).
  void setRetElement(tinyxml2::XMLElement *e) { RetElement = e; }
  tinyxml2::XMLElement *getRetElement() const { return RetElement; }

  // Adds the attribute, or replaces the value of one of the same name.
  void setAttribute(tinyxml2::XMLElement *e, const char *name,
                    const char *value);
  void setAttribute(tinyxml2::XMLElement *e, const char *name, int value);
  void setAttribute(tinyxml2::XMLElement *e, const char *name,
                    unsigned int value);
  void setAttribute(tinyxml2::XMLElement *e, const char *name,
                    unsigned long value);

  // The location stamp: "lbl" "lbc" "lel" "lec" "fid", then "lblo" "lbco"
  // "lelo" "leco" "fido" of the pre-expansion place. Both file names are
  // registered in the file-name map; a second stamp replaces the values.
  void attributeLoc(tinyxml2::XMLElement *e, unsigned int bl, unsigned int bc,
                    unsigned int el, unsigned int ec, std::string file,
                    unsigned int blo, unsigned int bco, unsigned int elo,
                    unsigned int eco, std::string fileOrg);

  // Both place the child as the parent's last child, in call order. A child
  // that already has a parent is a fault of the caller (assertion).
  void appendChildOrdered(tinyxml2::XMLElement *child,
                          tinyxml2::XMLElement *parent);
  void appendChildLast(tinyxml2::XMLNode *child, tinyxml2::XMLNode *parent);

  // A document-level comment before the root; the root element.
  void appendCommentToDoc(const char *text);
  void appendElementToDoc(tinyxml2::XMLElement *e);

  // The saved document leaves out the stamps, list positions and "loc".
  void removeAttributeLoc() { RemoveLoc = true; }

  // Writes the document to the path ("stdout": the standard output). 0, or
  // -1 with errno telling why; a file already at the path is then unchanged.
  int saveFile(const char *path);

  // File ids count from 1 in order of registration; 0 for an unknown name.
  int getFileId(std::string name) const;
  void deleteFileName(std::string name);
  std::map<std::string, int> getFileNameMap() const { return FileNameMap; }

private:
  int registerFile(const std::string &name);

  tinyxml2::XMLDocument Doc;
  tinyxml2::XMLElement *RetElement = nullptr;
  std::map<std::string, int> FileNameMap;
  int NextFileId = 1;
  bool RemoveLoc = false;
};

// The compact text of one element and what it holds, without the location
// attributes unless asked for (for tests).
std::string printElement(const tinyxml2::XMLElement *e, bool withLoc);

} // namespace tarpan

#endif
