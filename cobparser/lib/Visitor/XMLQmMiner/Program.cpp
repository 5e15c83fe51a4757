// The document frame: "COBOL_SOURCE" with the missing copybooks, one
// "PROGRAM" per program, the copybooks read and the other source files.
#include "XMLQmMiner.h"

namespace tarpan {

void XMLQmMiner::visit(Program *node) {
  XMLElement *root = newElement("COBOL_SOURCE");
  Handler->setAttribute(root, "FILE", sourceName(node).c_str());

  for (CopybookInformation *c : node->getMissingCopybookList())
    if (c)
      Handler->appendChildLast(missingElement(c, true), root);

  if (node->getSourceUnitListSize() > 0)
    appendEach(node->getSourceUnitListBegin(), node->getSourceUnitListEnd(),
               root);

  // A copybook copied more than once is listed once: its name leaves the
  // map with its first record.
  for (CopybookInformation *c : node->getCopyTargetList()) {
    if (!c)
      continue;
    int id = Handler->getFileId(c->CopybookName);
    if (id == 0)
      continue;
    Handler->deleteFileName(c->CopybookName);
    XMLElement *copybook = newElement("COPYBOOK");
    Handler->setAttribute(copybook, "NAME", c->CopybookName.c_str());
    Handler->setAttribute(copybook, "FROM", c->CopybookParentName.c_str());
    Handler->setAttribute(copybook, "FILE_ID", id);
    zeroPositions(copybook);
    Handler->appendChildLast(copybook, root);
  }

  for (const auto &entry : Handler->getFileNameMap()) {
    XMLElement *info = newElement("FILEINFO");
    Handler->setAttribute(info, "NAME", entry.first.c_str());
    Handler->setAttribute(info, "FILE_ID", entry.second);
    Handler->appendChildLast(info, root);
  }
  Handler->setRetElement(root);
}

void XMLQmMiner::visit(SourceUnit *node) {
  XMLElement *e = newElement("PROGRAM");
  appendChild(node->getIDDivision(), e);
  appendChild(node->getEnvironmentDivision(), e);
  appendChild(node->getDataDivision(), e);
  appendChild(node->getProcDiv(), e);
  if (node->getNestedListSize() > 0)
    appendEach(node->getNestedListBegin(), node->getNestedListEnd(), e);
  Handler->setRetElement(e);
}

} // namespace tarpan
