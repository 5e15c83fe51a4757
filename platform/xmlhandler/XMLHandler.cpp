// The XML document builder over tinyxml2. Every document it saves is
// well-formed XML 1.0 in UTF-8, whatever bytes the texts it was given hold.
#include "XMLHandler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "QmAssert.h"

using tinyxml2::XMLElement;
using tinyxml2::XMLNode;

namespace tarpan {

namespace {

// The attributes of a location stamp and of a list wrapper's positions.
const char *const LocationNames[] = {"lbl",  "lbc",  "lel",  "lec",
                                     "fid",  "lblo", "lbco", "lelo",
                                     "leco", "fido", "loc"};

// Length of the valid UTF-8 sequence of an XML character at p, 0 if none.
size_t utf8Length(const unsigned char *p, size_t left) {
  unsigned char c = p[0];
  // XML 1.0 takes no control character below 0x20 but tab, line feed and carriage return, not even
  // as a character reference.
  if (c < 0x80)
    return (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') ? 1 : 0;
  size_t n;
  unsigned long cp;
  // C0 and C1 could start only overlong forms, 80 to BF are continuation bytes, and F5 upwards
  // would pass 0x10FFFF, so all of these fall through to the 0 below.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before the loop reads past it.
  if (left < n)
    return 0;
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80)
      return 0;
    // Each continuation byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC.
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  // Overlong forms, surrogates and the two noncharacters go here. Two-byte forms need no length
  // check, since C2 already yields at least 0x80.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
    return 0;
  return n;
}

// The text with each byte that is no part of an XML character as "?".
std::string xmlSafe(const char *text) {
  std::string out;
  if (!text)
    return out;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
  size_t left = std::strlen(text);
  while (left > 0) {
    size_t n = utf8Length(p, left);
    if (n == 0) {
      out += '?';
      n = 1;
    } else {
      out.append(reinterpret_cast<const char *>(p), n);
    }
    p += n;
    left -= n;
  }
  return out;
}

// A comment text may hold neither "--" nor a final "-".
std::string commentSafe(const char *text) {
  std::string s = xmlSafe(text);
  // The search resumes at the same place, so runs of hyphens are split too: "---" becomes "- --",
  // then "- - -", and the test below adds a final space.
  for (size_t at = s.find("--"); at != std::string::npos; at = s.find("--", at))
    s.insert(at + 1, " ");
  if (!s.empty() && s.back() == '-')
    s += ' ';
  return s;
}

// Strips e, its following siblings and everything below them, in place. Siblings are looped over
// and only children recursed into, so the stack grows with nesting, not with width.
void stripLocation(XMLElement *e) {
  for (; e; e = e->NextSiblingElement()) {
    for (const char *name : LocationNames)
      e->DeleteAttribute(name);
    stripLocation(e->FirstChildElement());
  }
}

// A write may take fewer bytes than asked or be interrupted by a signal, so it goes on until
// nothing is left. On failure errno is the one write left.
int writeAll(int fd, const char *text, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, text, size);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return -1;
    }
    text += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

// Writes into what is not a regular file (a device, a pipe) as it is.
int writeInPlace(const std::string &path, const char *text, size_t size) {
  // Without O_CREAT the target has to exist already; the caller comes here only after stat has
  // found it.
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0)
    return -1;
  int rc = writeAll(fd, text, size);
  // Saved because close may change errno; the first failure is the one reported.
  int err = errno;
  if (::close(fd) != 0 && rc == 0) {
    rc = -1;
    err = errno;
  }
  errno = err;
  return rc;
}

// Writes a temporary file beside the path and renames it over the path, so
// a failed write leaves an earlier file as it was.
int writeReplacing(const std::string &path, const char *text, size_t size) {
  std::string target = path;
  struct stat st;
  // A link is resolved first, since a rename over it would replace the link and not the file it
  // points to. If realpath fails, the path itself stays the target.
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char *real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  // This stat also refills st, whose mode is used further down for an existing file.
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode))
    return writeInPlace(target, text, size);

  // The temporary file has to share the target's directory, as rename cannot cross file systems.
  // "out/a.xml" gives "out/.a.xml.XXXXXX", "a.xml" uses "." and "/a.xml" uses "/".
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash);
  if (dir.empty())
    dir = "/";
  std::string base =
      slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp = dir + "/." + base + ".XXXXXX";
  // mkstemp writes the chosen name into temp, which rename and unlink rely on later. It creates
  // the file for its owner alone, hence the fchmod below.
  int fd = ::mkstemp(&temp[0]);
  if (fd < 0)
    return -1;
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  int rc = 0;
  // The data is synced before the rename, so that a crash cannot leave the new name on a file
  // whose contents never reached the disk.
  if (::fchmod(fd, mode) != 0 || writeAll(fd, text, size) != 0 ||
      ::fsync(fd) != 0)
    rc = -1;
  int err = errno;
  if (::close(fd) != 0 && rc == 0) {
    rc = -1;
    err = errno;
  }
  if (rc == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
    rc = -1;
    err = errno;
  }
  if (rc != 0)
    ::unlink(temp.c_str());
  errno = err;
  return rc;
}

// The indenting printer with the indentation capped: an element nested
// deeper than MaxIndentDepth levels is indented as one at that depth, so
// that the document grows linearly with the nesting of the source.
class CappedPrinter : public tinyxml2::XMLPrinter {
public:
  static const int MaxIndentDepth = 64;

protected:
  void PrintSpace(int depth) override {
    // tinyxml2 prints four spaces a level, so no line is indented by more than 256.
    XMLPrinter::PrintSpace(depth < MaxIndentDepth ? depth : MaxIndentDepth);
  }
};

} // namespace

// The declaration is the document's first child; comments and the root element are placed after
// it.
XMLHandler::XMLHandler() { Doc.InsertEndChild(Doc.NewDeclaration()); }

XMLHandler::~XMLHandler() = default;

XMLElement *XMLHandler::newRetElement(const char *tag) {
  return Doc.NewElement(tag);
}

XMLElement *XMLHandler::newElement(const char *tag) {
  return Doc.NewElement(tag);
}

tinyxml2::XMLText *XMLHandler::newText(const char *text) {
  return Doc.NewText(xmlSafe(text).c_str());
}

void XMLHandler::setAttribute(XMLElement *e, const char *name,
                              const char *value) {
  QM_ASSERT(e, "XMLHandler: attribute of no element");
  e->SetAttribute(name, xmlSafe(value).c_str());
}

void XMLHandler::setAttribute(XMLElement *e, const char *name, int value) {
  setAttribute(e, name, std::to_string(value).c_str());
}

void XMLHandler::setAttribute(XMLElement *e, const char *name,
                              unsigned int value) {
  setAttribute(e, name, std::to_string(value).c_str());
}

void XMLHandler::setAttribute(XMLElement *e, const char *name,
                              unsigned long value) {
  setAttribute(e, name, std::to_string(value).c_str());
}

// Id 0 stands for an empty name, and a known name keeps its id. NextFileId is not turned back by
// deleteFileName, so a name registered again after that gets a new id.
int XMLHandler::registerFile(const std::string &name) {
  if (name.empty())
    return 0;
  auto it = FileNameMap.find(name);
  if (it != FileNameMap.end())
    return it->second;
  FileNameMap[name] = NextFileId;
  return NextFileId++;
}

void XMLHandler::attributeLoc(XMLElement *e, unsigned int bl, unsigned int bc,
                              unsigned int el, unsigned int ec,
                              std::string file, unsigned int blo,
                              unsigned int bco, unsigned int elo,
                              unsigned int eco, std::string fileOrg) {
  // The order of these two calls decides the ids when both names are new; equal names share one
  // id.
  int fid = registerFile(file);
  int fido = registerFile(fileOrg);
  setAttribute(e, "lbl", bl);
  setAttribute(e, "lbc", bc);
  setAttribute(e, "lel", el);
  setAttribute(e, "lec", ec);
  setAttribute(e, "fid", fid);
  setAttribute(e, "lblo", blo);
  setAttribute(e, "lbco", bco);
  setAttribute(e, "lelo", elo);
  setAttribute(e, "leco", eco);
  setAttribute(e, "fido", fido);
}

void XMLHandler::appendChildOrdered(XMLElement *child, XMLElement *parent) {
  appendChildLast(child, parent);
}

void XMLHandler::appendChildLast(XMLNode *child, XMLNode *parent) {
  QM_ASSERT(child && parent, "XMLHandler: append of no node or to no node");
  // InsertEndChild would quietly move a node away from its old parent.
  QM_ASSERT(!child->Parent(),
            "XMLHandler: the appended node already has a parent");
  parent->InsertEndChild(child);
}

void XMLHandler::appendCommentToDoc(const char *text) {
  tinyxml2::XMLComment *c = Doc.NewComment(commentSafe(text).c_str());
  XMLElement *root = Doc.RootElement();
  // Comments stay ahead of the root in the order of the calls: with declaration, A and root
  // present, B goes between A and root.
  if (root && root->PreviousSibling())
    Doc.InsertAfterChild(root->PreviousSibling(), c);
  else if (root)
    Doc.InsertFirstChild(c);
  else
    Doc.InsertEndChild(c);
}

void XMLHandler::appendElementToDoc(XMLElement *e) {
  QM_ASSERT(e, "XMLHandler: no root element");
  QM_ASSERT(!Doc.RootElement(), "XMLHandler: the document has a root already");
  appendChildLast(e, &Doc);
}

int XMLHandler::saveFile(const char *path) {
  QM_ASSERT(path, "XMLHandler: save without a path");
  // This changes the document itself, so the attributes are gone for later saves as well.
  if (RemoveLoc)
    stripLocation(Doc.FirstChildElement());
  // A document too large for memory is a failure to write it.
  try {
    CappedPrinter Printer;
    Doc.Print(&Printer);
    const char *text = Printer.CStr();
    // CStrSize counts the terminating null, which must not be written.
    size_t size = static_cast<size_t>(Printer.CStrSize() - 1);
    if (std::strcmp(path, "stdout") == 0) {
      // The flush brings a write error to light here instead of at program exit.
      if (std::fwrite(text, 1, size, stdout) != size || std::fflush(stdout) != 0)
        return -1;
      return 0;
    }
    return writeReplacing(path, text, size);
  } catch (const std::bad_alloc &) {
    errno = ENOMEM;
    return -1;
  }
}

int XMLHandler::getFileId(std::string name) const {
  auto it = FileNameMap.find(name);
  return it == FileNameMap.end() ? 0 : it->second;
}

void XMLHandler::deleteFileName(std::string name) { FileNameMap.erase(name); }

std::string printElement(const XMLElement *e, bool withLoc) {
  if (!e)
    return "";
  tinyxml2::XMLDocument Scratch;
  // The clone belongs to Scratch, so stripping leaves e untouched, and as the only child there it
  // has no siblings to strip.
  XMLNode *copy = e->DeepClone(&Scratch);
  Scratch.InsertEndChild(copy);
  if (!withLoc)
    stripLocation(copy->ToElement());
  // No file means printing to memory; true selects compact output without line breaks or
  // indentation.
  tinyxml2::XMLPrinter Printer(nullptr, true);
  copy->Accept(&Printer);
  return Printer.CStr();
}

} // namespace tarpan
