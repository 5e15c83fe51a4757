// The document builder: location stamps and file ids, the saved form, the
// removal of locations, escaping of any bytes, and save failures.
#include "XMLHandler.h"

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using tarpan::XMLHandler;
using tinyxml2::XMLElement;

namespace {

// A fresh folder of its own for each test that writes files.
class Folder {
public:
  Folder() {
    // mkdtemp replaces the trailing X characters in place, so the template must be a writable
    // array and not a pointer to a literal.
    char tmpl[] = "/tmp/xmlhandler-XXXXXX";
    Path = mkdtemp(tmpl);
  }
  // Runs when the test body is left, also when a failed ASSERT returns early, and removes the
  // folder with whatever the test wrote there.
  ~Folder() { std::system(("rm -rf '" + Path + "'").c_str()); }
  std::string file(const std::string &name) const { return Path + "/" + name; }
  // The names come in the order readdir gives them, which is not sorted. A test that expects more
  // than one file would have to sort the result before comparing.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    DIR *d = opendir(Path.c_str());
    while (dirent *e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
        out.push_back(e->d_name);
    closedir(d);
    return out;
  }
  std::string Path;
};

// Reads in binary mode so that the comparison sees the exact bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The attribute names of an element in document order.
std::vector<std::string> attributeNames(const XMLElement *e) {
  std::vector<std::string> out;
  for (const tinyxml2::XMLAttribute *a = e->FirstAttribute(); a; a = a->Next())
    out.push_back(a->Name());
  return out;
}

// The first five names take the first five values of attributeLoc (two line and column pairs and a
// file), the last five take the second set in the same order.
const std::vector<std::string> StampNames = {
    "lbl", "lbc", "lel", "lec", "fid", "lblo", "lbco", "lelo", "leco", "fido"};

TEST(XMLHandlerStamp, WritesTenAttributesInOrderAndRegistersBothFiles) {
  XMLHandler h;
  XMLElement *e = h.newRetElement("X");
  h.attributeLoc(e, 3, 8, 3, 20, "PROG.cbl", 1, 8, 1, 20, "K1.cpy");
  EXPECT_EQ(attributeNames(e), StampNames);
  EXPECT_EQ(tarpan::printElement(e, true),
            "<X lbl=\"3\" lbc=\"8\" lel=\"3\" lec=\"20\" fid=\"1\" lblo=\"1\" "
            "lbco=\"8\" lelo=\"1\" leco=\"20\" fido=\"2\"/>");
  // Ids start at 1 and follow the order in which the names are first seen: PROG.cbl comes first in
  // the call, K1.cpy second. A name that was never stamped gives 0.
  EXPECT_EQ(h.getFileId("PROG.cbl"), 1);
  EXPECT_EQ(h.getFileId("K1.cpy"), 2);
  EXPECT_EQ(h.getFileId("OTHER.cpy"), 0);

  // A second stamp replaces the values and adds no attribute.
  h.attributeLoc(e, 7, 12, 9, 30, "K1.cpy", 2, 1, 4, 5, "PROG.cbl");
  EXPECT_EQ(attributeNames(e), StampNames);
  // The two files have changed places in the call, but each keeps the id of its first
  // registration, so fid is now 2 and fido 1.
  EXPECT_EQ(tarpan::printElement(e, true),
            "<X lbl=\"7\" lbc=\"12\" lel=\"9\" lec=\"30\" fid=\"2\" lblo=\"2\" "
            "lbco=\"1\" lelo=\"4\" leco=\"5\" fido=\"1\"/>");
  EXPECT_EQ(tarpan::printElement(e, false), "<X/>");
}

TEST(XMLHandlerStamp, FileMapKeepsByteOrderAndDeletesOneName) {
  XMLHandler h;
  XMLElement *e = h.newElement("X");
  // An empty file name stands for no file: it is stamped as 0 and uses up no id, so the next new
  // name still gets 2.
  h.attributeLoc(e, 1, 1, 1, 1, "b.cbl", 1, 1, 1, 1, "");
  // Attribute returns a C string; the std::string on the other side makes this a comparison of
  // text and not of pointers.
  EXPECT_EQ(e->Attribute("fid"), std::string("1"));
  EXPECT_EQ(e->Attribute("fido"), std::string("0"));
  h.attributeLoc(e, 1, 1, 1, 1, "a.cbl", 1, 1, 1, 1, "B.cbl");
  h.attributeLoc(e, 1, 1, 1, 1, "", 1, 1, 1, 1, "b.cbl");
  EXPECT_EQ(e->Attribute("fid"), std::string("0"));
  EXPECT_EQ(e->Attribute("fido"), std::string("1"));
  // The ids follow first use (b.cbl, a.cbl, B.cbl), while the map is sorted by bytes, where the
  // capital B comes before the small letters. Names that differ only in case are separate files.
  std::map<std::string, int> want = {{"B.cbl", 3}, {"a.cbl", 2}, {"b.cbl", 1}};
  EXPECT_EQ(h.getFileNameMap(), want);
  std::vector<std::string> order;
  for (const auto &entry : h.getFileNameMap())
    order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<std::string>{"B.cbl", "a.cbl", "b.cbl"}));
  EXPECT_EQ(h.getFileNameMap().count(""), 0u);

  // Deleting a name does not renumber the others: B.cbl keeps 3 and id 2 is left as a gap, so
  // stamps already written stay valid.
  h.deleteFileName("a.cbl");
  EXPECT_EQ(h.getFileId("a.cbl"), 0);
  // The size is taken after the lookup of the deleted name, so it also shows that getFileId does
  // not register what it fails to find.
  EXPECT_EQ(h.getFileNameMap().size(), 2u);
  EXPECT_EQ(h.getFileId("B.cbl"), 3);
}

TEST(XMLHandlerAttribute, NumbersAsDecimalTextInCallOrder) {
  XMLHandler h;
  XMLElement *e = h.newElement("L");
  // The suffixes select the argument type. These are the largest 64-bit and 32-bit unsigned
  // values, and both would come out negative if they were passed through a signed type of the same
  // width.
  h.setAttribute(e, "size", 18446744073709551615UL);
  h.setAttribute(e, "name", "ExprList");
  h.setAttribute(e, "neg", -23);
  h.setAttribute(e, "u", 4294967295U);
  EXPECT_EQ(tarpan::printElement(e, true),
            "<L size=\"18446744073709551615\" name=\"ExprList\" neg=\"-23\" "
            "u=\"4294967295\"/>");
}

// Builds the document of the saved-form tests: children appended with
// stamps that run against their order.
void buildSmallDocument(XMLHandler &h) {
  h.appendCommentToDoc("PROG.cbl");
  XMLElement *root = h.newRetElement("COBOL_SOURCE");
  h.setAttribute(root, "FILE", "PROG.cbl");
  XMLElement *prog = h.newRetElement("PROGRAM");
  h.attributeLoc(prog, 9, 8, 12, 20, "PROG.cbl", 9, 8, 12, 20, "PROG.cbl");
  h.appendChildOrdered(prog, root);
  XMLElement *list = h.newElement("OPERANDS");
  h.setAttribute(list, "size", 2UL);
  h.setAttribute(list, "name", "ExprList");
  XMLElement *late = h.newElement("WORD");
  h.attributeLoc(late, 11, 1, 11, 4, "PROG.cbl", 11, 1, 11, 4, "PROG.cbl");
  h.appendChildLast(h.newText("LATE"), late);
  XMLElement *early = h.newElement("WORD");
  // EARLY lies before LATE in both sets of positions, yet it is appended after it. The saved form
  // expects LATE first, so appendChildOrdered must keep the order of the calls and not sort by
  // location.
  h.attributeLoc(early, 2, 1, 2, 4, "K1.cpy", 10, 1, 10, 4, "PROG.cbl");
  h.appendChildLast(h.newText("EARLY"), early);
  h.appendChildOrdered(late, list);
  h.appendChildOrdered(early, list);
  h.appendChildOrdered(list, prog);
  h.appendChildOrdered(h.newElement("EMPTY"), prog);
  h.appendChildLast(h.newRetElement("FILEINFO"), root);
  // The last newRetElement call was for FILEINFO, so the root has to be put back before
  // getRetElement is used to attach it to the document. A caller can then also fetch the root from
  // the handler.
  h.setRetElement(root);
  h.appendElementToDoc(h.getRetElement());
}

TEST(XMLHandlerSave, SmallDocumentByteForByte) {
  Folder dir;
  XMLHandler h;
  buildSmallDocument(h);
  ASSERT_EQ(h.saveFile(dir.file("out.xml").c_str()), 0);
  // Pins down the layout: the comment stands before the root, each level is indented by four
  // spaces, an element with text stays on one line, and an element without children closes itself.
  EXPECT_EQ(readFile(dir.file("out.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!--PROG.cbl-->\n"
            "<COBOL_SOURCE FILE=\"PROG.cbl\">\n"
            "    <PROGRAM lbl=\"9\" lbc=\"8\" lel=\"12\" lec=\"20\" fid=\"1\" "
            "lblo=\"9\" lbco=\"8\" lelo=\"12\" leco=\"20\" fido=\"1\">\n"
            "        <OPERANDS size=\"2\" name=\"ExprList\">\n"
            "            <WORD lbl=\"11\" lbc=\"1\" lel=\"11\" lec=\"4\" "
            "fid=\"1\" lblo=\"11\" lbco=\"1\" lelo=\"11\" leco=\"4\" "
            "fido=\"1\">LATE</WORD>\n"
            "            <WORD lbl=\"2\" lbc=\"1\" lel=\"2\" lec=\"4\" "
            "fid=\"2\" lblo=\"10\" lbco=\"1\" lelo=\"10\" leco=\"4\" "
            "fido=\"1\">EARLY</WORD>\n"
            "        </OPERANDS>\n"
            "        <EMPTY/>\n"
            "    </PROGRAM>\n"
            "    <FILEINFO/>\n"
            "</COBOL_SOURCE>\n");
  // The folder may hold nothing but the result, so a temporary file left behind by the save would
  // show up here.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"out.xml"}));
}

// Indentation grows four spaces a level up to level 64 and no further.
TEST(XMLHandlerSave, IndentationStopsGrowingAtLevel64) {
  Folder dir;
  XMLHandler h;
  XMLElement *root = h.newElement("L0");
  XMLElement *parent = root;
  // Builds one chain in which each element is the only child of the one before, so the number in
  // the name is also the depth.
  for (int level = 1; level <= 70; ++level) {
    XMLElement *child = h.newElement(("L" + std::to_string(level)).c_str());
    h.appendChildLast(child, parent);
    parent = child;
  }
  h.appendElementToDoc(root);
  ASSERT_EQ(h.saveFile(dir.file("out.xml").c_str()), 0);
  std::string text = readFile(dir.file("out.xml"));
  // The levels lie on both sides of the limit: level 63 is indented by 252 spaces, and 64, 65 and
  // 69 all by 256.
  for (int level : {1, 63, 64, 65, 69}) {
    size_t indent = 4 * static_cast<size_t>(level < 64 ? level : 64);
    // The leading line break anchors the search. Without it, 256 spaces would also be found inside
    // a longer indentation and the limit would go untested.
    std::string line = "\n" + std::string(indent, ' ') + "<L" +
                       std::to_string(level) + ">";
    EXPECT_NE(text.find(line), std::string::npos) << level;
  }
  // The innermost element has no child and closes itself, so it needs a pattern of its own.
  EXPECT_NE(text.find("\n" + std::string(256, ' ') + "<L70/>"),
            std::string::npos);
}

// With the locations removed, before or after building.
TEST(XMLHandlerSave, RemovedLocationsLeaveOtherAttributes) {
  for (bool before : {true, false}) {
    Folder dir;
    XMLHandler h;
    // In one round the removal is requested before any stamp exists, in the other after all of
    // them are written; the saved text must meet the same checks in both.
    if (before)
      h.removeAttributeLoc();
    buildSmallDocument(h);
    XMLElement *root = h.getRetElement();
    h.setAttribute(root, "loc", "1");
    // The first child of the root is PROGRAM and its first child is OPERANDS, an element that
    // never received a stamp.
    XMLElement *wrapper = root->FirstChildElement()->FirstChildElement();
    // These attributes are written through setAttribute and not as a stamp. They must disappear as
    // well, so the removal goes by attribute name and not by how the attribute was set.
    for (const char *n : {"lbl", "lbc", "lblo", "lbco", "lel", "lec", "lelo",
                          "leco"})
      h.setAttribute(wrapper, n, 5U);
    if (!before)
      h.removeAttributeLoc();
    ASSERT_EQ(h.saveFile(dir.file("out.xml").c_str()), 0);
    std::string text = readFile(dir.file("out.xml"));
    // The blank in front and the equals sign behind make the search match a complete attribute
    // name.
    for (const std::string &n : StampNames)
      EXPECT_EQ(text.find(" " + n + "=\""), std::string::npos) << n;
    EXPECT_EQ(text.find(" loc=\""), std::string::npos);
    EXPECT_NE(text.find("<COBOL_SOURCE FILE=\"PROG.cbl\">"), std::string::npos);
    EXPECT_NE(text.find("<OPERANDS size=\"2\" name=\"ExprList\">"),
              std::string::npos);
    EXPECT_NE(text.find("<WORD>EARLY</WORD>"), std::string::npos);
  }
}

// The bytes are checked twice: xmllint judges whether the file is well-formed, and the searches
// after it fix the exact replacements. Without xmllint the whole test is skipped.
TEST(XMLHandlerSave, AnyBytesGiveWellFormedXml) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xmllint is not installed";
  Folder dir;
  XMLHandler h;
  // XML allows neither a double hyphen inside a comment nor a hyphen at its end, so a blank is
  // expected after each hyphen that would break this: x--y- becomes x- -y- followed by a blank.
  h.appendCommentToDoc("x--y-");
  XMLElement *root = h.newRetElement("ROOT");
  h.setAttribute(root, "V", "<&\"");
  h.setAttribute(root, "B", "\x02z\xC3");
  XMLElement *t = h.newElement("T");
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape before it. The control byte and the lone E9 byte, which starts no complete UTF-8
  // sequence, each become a question mark.
  h.appendChildLast(h.newText("a\x01" "b\xE9"), t);
  h.appendChildOrdered(t, root);
  XMLElement *u = h.newElement("U");
  // The valid two-byte letter and the tab stay. The two three-byte sequences encode a surrogate
  // and U+FFFF, which XML does not allow, and each of their bytes becomes one question mark. The
  // closing bracket sequence is not allowed in text either, so its last character is escaped.
  h.appendChildLast(h.newText("caf\xC3\xA9 ]]> \xED\xA0\x80 \xEF\xBF\xBF\t"),
                    u);
  h.appendChildOrdered(u, root);
  h.appendElementToDoc(root);
  std::string path = dir.file("bytes.xml");
  ASSERT_EQ(h.saveFile(path.c_str()), 0);
  EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0);
  std::string text = readFile(path);
  EXPECT_NE(text.find("<T>a?b?</T>"), std::string::npos) << text;
  EXPECT_NE(text.find("caf\xC3\xA9 ]]&gt; ??? ???\t</U>"), std::string::npos)
      << text;
  EXPECT_NE(text.find("V=\"&lt;&amp;&quot;\""), std::string::npos) << text;
  EXPECT_NE(text.find("B=\"?z?\""), std::string::npos) << text;
  EXPECT_NE(text.find("<!--x- -y- -->"), std::string::npos) << text;
}

TEST(XMLHandlerSave, StdoutMeansTheStandardOutput) {
  XMLHandler h;
  h.appendElementToDoc(h.newRetElement("R"));
  testing::internal::CaptureStdout();
  int rc = h.saveFile("stdout");
  std::string out = testing::internal::GetCapturedStdout();
  // Checked only after the capture has ended, so that a failure message is not swallowed by it.
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R/>\n");
}

TEST(XMLHandlerSave, FailuresReturnMinusOneAndCreateNothing) {
  XMLHandler h;
  h.appendElementToDoc(h.newRetElement("R"));
  // Cleared first so that the value checked below can only come from this save.
  errno = 0;
  EXPECT_EQ(h.saveFile("/nonexistent/x.xml"), -1);
  EXPECT_EQ(errno, ENOENT);
  struct stat st;
  // A missing folder is an error for the save, which must not create it.
  EXPECT_NE(stat("/nonexistent", &st), 0);
  // This Linux device can be opened but refuses each write for lack of space, so the error only
  // appears once data is written out.
  EXPECT_EQ(h.saveFile("/dev/full"), -1);
  Folder dir;
  EXPECT_EQ(h.saveFile(dir.Path.c_str()), -1); // a folder is no file
}

// A write that fails half-way (the file-size limit of a child process)
// leaves the earlier file and no temporary file behind.
TEST(XMLHandlerSave, FailedWriteKeepsEarlierFile) {
  Folder dir;
  std::string path = dir.file("keep.XML");
  // The temporary stream is closed at the end of this statement, so the earlier content is
  // complete before the process forks.
  std::ofstream(path) << "earlier";
  // The size limit applies to a whole process and would also hit the later tests, so it is set in
  // a child only.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // By default this signal ends the process. With it ignored, the write that crosses the limit
    // returns an error, which is the path under test.
    signal(SIGXFSZ, SIG_IGN);
    // The limit of 16 bytes is far below the document, whose text alone has 200 characters, so the
    // write is certain to fail.
    struct rlimit lim = {16, 16};
    setrlimit(RLIMIT_FSIZE, &lim);
    XMLHandler h;
    XMLElement *root = h.newRetElement("ROOT");
    h.appendChildLast(h.newText(std::string(200, 'x').c_str()), root);
    h.appendElementToDoc(root);
    // _exit leaves without running destructors. A normal return would run the one of Folder in the
    // child and delete the directory that the parent still inspects. The exit status carries the
    // result, as a failed expectation in the child would not reach the parent.
    _exit(h.saveFile(path.c_str()) == -1 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The exit status only has a meaning when the child ended by itself and was not killed by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readFile(path), "earlier");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"keep.XML"}));
}

TEST(XMLHandlerDeathTest, AppendingANodeThatHasAParentDies) {
  XMLHandler h;
  XMLElement *a = h.newElement("A");
  XMLElement *b = h.newElement("B");
  XMLElement *child = h.newElement("C");
  h.appendChildOrdered(child, a);
  // The statement runs in a child process, so the tree here stays as it was and the next check
  // starts from the same state.
  EXPECT_DEATH(h.appendChildOrdered(child, b),
               "the appended node already has a parent");
  // Appending again to the parent the node already has is refused as well; it does not count as a
  // move to the end.
  EXPECT_DEATH(h.appendChildLast(child, a),
               "the appended node already has a parent");
}

} // namespace
