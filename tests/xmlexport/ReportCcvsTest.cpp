// The report descriptions of the CCVS-85 report-writer programs: each RD
// gives one "REPORT_DESC" holding all of its report group entries, each
// with its "LEVEL", and one element per SOURCE, SUM and GROUP INDICATE
// clause. The programs are read from the shared suite and made
// ready by its prep script; the test is skipped when the suite is absent.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "XmlHarness.h"

extern char **environ;

using namespace tarpan;
using tinyxml2::XMLElement;

namespace {

// The program prepared by the suite's prep script; empty when the suite or
// the program is absent.
std::string prepared(const std::string &name) {
  std::string in = std::string(NIST_DIR) + "/" + name + ".CBL";
  std::string prep = std::string(NIST_DIR) + "/prep";
  char out[] = "/tmp/xmlexport-rw-XXXXXX";
  int fd = mkstemp(out);
  if (access(in.c_str(), R_OK) != 0 || fd < 0)
    return "";
  close(fd);
  const char *argv[] = {"/bin/sh", prep.c_str(), in.c_str(), out, nullptr};
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr,
                  const_cast<char *const *>(argv), environ) == 0)
    waitpid(pid, &status, 0);
  std::stringstream text;
  text << std::ifstream(out, std::ios::binary).rdbuf();
  unlink(out);
  return status == 0 ? text.str() : "";
}

// The children of an element with the tag.
std::vector<const XMLElement *> children(const XMLElement *e, const char *tag) {
  std::vector<const XMLElement *> found;
  for (const XMLElement *c = e->FirstChildElement(tag); c;
       c = c->NextSiblingElement(tag))
    found.push_back(c);
  return found;
}

// The elements with the tag below an element; with a text, only those
// whose text it is.
unsigned count(const XMLElement *e, const char *tag,
               const char *text = nullptr) {
  unsigned n = 0;
  for (const XMLElement *c = e->FirstChildElement(); c;
       c = c->NextSiblingElement()) {
    if (!std::strcmp(c->Name(), tag) &&
        (!text || (c->GetText() && !std::strcmp(c->GetText(), text))))
      ++n;
    n += count(c, tag, text);
  }
  return n;
}

// Counted by hand from each program's report section: report group
// entries, SOURCE, SUM and GROUP INDICATE clauses.
struct Program {
  const char *Name;
  unsigned Groups, Sources, Sums, GroupIndicates;
} Programs[] = {{"RW101A", 2, 1, 0, 0},  {"RW102A", 6, 2, 0, 0},
                {"RW103A", 13, 5, 0, 0}, {"RW104A", 18, 7, 0, 0},
                {"RW301M", 2, 1, 0, 0},  {"RW302M", 2, 1, 0, 0}};

TEST(XmlReportCcvs, OneElementPerReportAndGroupEntry) {
  for (const Program &prog : Programs) {
    std::string text = prepared(prog.Name);
    if (text.empty())
      GTEST_SKIP() << "no conformance suite at " << NIST_DIR;
    xmltest::Options o;
    o.ReportWriter = true;
    xmltest::Parsed p = xmltest::parse(text, o);
    ASSERT_EQ(p.Result, 0) << prog.Name << p.Err;
    ASSERT_NE(p.Root, nullptr) << prog.Name << p.Err;
    SourceUnit *u = p.unit();
    ReportSection *s = u && u->getDataDivision()
                           ? u->getDataDivision()->getSectionReport()
                           : nullptr;
    ASSERT_NE(s, nullptr) << prog.Name;
    ASSERT_EQ(s->getDescListReportSize(), 1) << prog.Name;
    XMLQmMiner m;
    const XMLElement *rd = xmltest::childVisit(m, *s->getDescListReportBegin());
    ASSERT_NE(rd, nullptr) << prog.Name;
    EXPECT_STREQ(rd->Name(), "REPORT_DESC");
    std::vector<const XMLElement *> groups = children(rd, "REPORT_DATA_DESC");
    EXPECT_EQ(groups.size(), prog.Groups) << prog.Name;
    for (const XMLElement *g : groups)
      EXPECT_NE(g->FirstChildElement("LEVEL"), nullptr) << prog.Name;
    EXPECT_EQ(count(rd, "REPORT_SOURCE"), prog.Sources) << prog.Name;
    EXPECT_EQ(count(rd, "REPORT_SUM"), prog.Sums) << prog.Name;
    EXPECT_EQ(count(rd, "OPTION", "GROUP_INDICATE"), prog.GroupIndicates)
        << prog.Name;
  }
}

} // namespace
