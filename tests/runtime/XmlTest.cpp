// XML GENERATE into a work buffer and XML PARSE event by event.
#include "Operand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
qmcob_operand text(const char *s, int len = -1) {
  return stringOp((void *)s, len < 0 ? (int)strlen(s) : len, 0, 0, 0,
                  DC_ALPHANUMERIC);
}
} // namespace

TEST(RuntimeXml, GenerateGroupAndNames) {
  char buf[128] = {0};
  int32_t len = 0;
  qmcob_operand a = text("AB  "), b = text("12");
  EXPECT_EQ(qmcob_xml_generate(buf, &len, 128, 12, 0, "G", 1, 1, "A", 1, &a, 1,
                               "B", 1, &b, -1, "G", 1),
            0);
  EXPECT_EQ(std::string(buf, len), "<G><A>AB</A><B>12</B></G>");

  struct {
    const char *name, *data, *expect;
  } cases[] = {{"2ND-ITEM", "X", "<_2ND-ITEM>X</_2ND-ITEM>"},
               {"XML-DATA", "X", "<_XML-DATA>X</_XML-DATA>"},
               {"xmlData", "X", "<_xmlData>X</_xmlData>"},
               {"A", "   ", "<A> </A>"},
               {"A", "", "<A></A>"},
               // Markup characters in values are escaped.
               {"A", "a<b&c>\"'", "<A>a&lt;b&amp;c&gt;&quot;&apos;</A>"}};
  for (auto &c : cases) {
    char out[128] = {0};
    int32_t n = 0;
    qmcob_operand v = text(c.data);
    qmcob_xml_generate(out, &n, 128, 4, 1, c.name, (int)strlen(c.name), &v);
    EXPECT_EQ(std::string(out, n), c.expect) << c.name;
  }
  char nul[] = {'\0', 'A', '\0', 'B'};
  qmcob_operand v = text(nul, 4);
  char out[64] = {0};
  int32_t n = 0;
  qmcob_xml_generate(out, &n, 64, 4, 1, "N", 1, &v);
  EXPECT_EQ(std::string(out, n), "<N> A</N>");

  char edited[] = "  12.50";
  qmcob_operand e = stringOp(edited, 7, 6, 2, 0, DC_NUMERIC_EDITED);
  n = 0;
  qmcob_xml_generate(out, &n, 64, 5, 1, "E", 1, &e, "ZZZ9.99");
  EXPECT_EQ(std::string(out, n), "<E>12.50</E>");
}

TEST(RuntimeXml, TruncatedDocumentIsReported) {
  char buf[10] = {0};
  int32_t len = 0;
  qmcob_operand a = text("AB");
  EXPECT_EQ(qmcob_xml_generate(buf, &len, 10, 7, 0, "G", 1, 1, "A", 1, &a),
            400);
  EXPECT_EQ(len, 8);
  EXPECT_EQ(std::string(buf, len), "<G><A>AB");

  const char *doc = "<G></G>";
  int32_t dlen = 7;
  std::string small(5, 'X'), big(10, 'X');
  qmcob_operand s = stringOp(&small[0], 5, 0, 0, 0, DC_ALPHANUMERIC);
  qmcob_operand b = stringOp(&big[0], 10, 0, 0, 0, DC_ALPHANUMERIC);
  EXPECT_EQ(qmcob_xml_gen_assign(&s, doc, &dlen), 400);
  EXPECT_EQ(small, "<G></");
  EXPECT_EQ(qmcob_xml_gen_assign(&b, doc, &dlen), 0);
  EXPECT_EQ(big, "<G></G>XXX");

  char gbuf[64] = {0};
  int32_t glen = 0;
  qmcob_xml_group_generate("T", 1, gbuf, &glen, 0, 64);
  qmcob_xml_generate_odo("E", 1, &a, nullptr, gbuf, &glen, 1, 64);
  qmcob_xml_group_generate("T", 1, gbuf, &glen, 1, 64);
  EXPECT_EQ(std::string(gbuf, glen), "<T><E>AB</E></T>");
  qmcob_xml_generate_odo("W", 1, nullptr, nullptr, gbuf, &glen, 0, 64);
  EXPECT_EQ(std::string(gbuf, glen), "<W><T><E>AB</E></T></W>");
}

namespace {
// Parses a document to its end and lists "EVENT:text" of each call that the
// processing procedure would see, and the final XML-CODE.
std::vector<std::string> parse(const std::string &doc, int file = 0,
                               int *code = nullptr) {
  std::vector<std::string> events;
  qmcob_operand src = stringOp((void *)doc.data(), (int)doc.size(), 0, 0, 0,
                               DC_ALPHANUMERIC);
  std::vector<char> event(64, 'x'), txt(2048, 'x'),
      path(QMCOB_XML_ELEMENT_BUFFER, 'x');
  event[63] = txt[2047] = path[QMCOB_XML_PATH_BUFFER - 1] = '\0';
  int32_t pos = 7, result = 1, rc = 0;
  qmcob_xml_parse_init_v2(event.data(), txt.data(), &pos, path.data());
  for (int guard = 0; guard < 200; ++guard) {
    rc = qmcob_xml_parse_v2(&src, file, event.data(), txt.data(), &pos,
                            &result, path.data());
    if (result != 1)
      break;
    events.push_back(std::string(event.data()) + ":" + txt.data());
  }
  if (code)
    *code = rc;
  return events;
}
} // namespace

TEST(RuntimeXml, ParseEvents) {
  int code = 99;
  std::vector<std::string> expect = {
      "START-OF-DOCUMENT:",     "VERSION-INFORMATION:1.0",
      "ENCODING-DECLARATION:UTF-8", "START-OF-ELEMENT:a",
      "ATTRIBUTE-NAME:x",       "ATTRIBUTE-CHARACTERS:1",
      "CONTENT-CHARACTERS:hi",  "END-OF-ELEMENT:a",
      "END-OF-DOCUMENT:"};
  EXPECT_EQ(parse("<?xml version='1.0' encoding='UTF-8'?><a x='1'>hi</a>", 0,
                  &code),
            expect);
  EXPECT_EQ(code, 0);

  struct {
    const char *doc;
    std::vector<std::string> events;
    int code;
  } cases[] = {
      {"", {"START-OF-DOCUMENT:", "EXCEPTION:"}, 102},
      {"<a><b></a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "START-OF-ELEMENT:b",
        "EXCEPTION:a"},
       5},
      {"<a></a><b></b>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "END-OF-ELEMENT:a",
        "EXCEPTION:b"},
       160},
      {"<a>x &lt; y &amp; z</a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a",
        "CONTENT-CHARACTERS:x < y & z", "END-OF-ELEMENT:a",
        "END-OF-DOCUMENT:"},
       0},
      {"<a>&#65;&amp;lt;</a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a",
        "CONTENT-CHARACTERS:&#65;&lt;", "END-OF-ELEMENT:a",
        "END-OF-DOCUMENT:"},
       0},
      {"<!-- c --><a/>",
       {"START-OF-DOCUMENT:", "COMMENT: c ", "START-OF-ELEMENT:a",
        "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<a b='1'/>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "ATTRIBUTE-NAME:b",
        "ATTRIBUTE-CHARACTERS:1", "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<a><![CDATA[x]]></a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a",
        "START-OF-CDATA-SECTION:<![CDATA[", "CONTENT-CHARACTERS:x",
        "END-OF-CDATA-SECTION:]]>", "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<?xml version='1.0' standalone='yes'?><a/>",
       {"START-OF-DOCUMENT:", "VERSION-INFORMATION:1.0",
        "STANDALONE-DECLARATION:yes", "START-OF-ELEMENT:a",
        "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<?xml version='1.0' standalone='yes'?x<a/>",
       {"START-OF-DOCUMENT:", "VERSION-INFORMATION:1.0",
        "EXCEPTION:standalone='yes'?"},
       158},
      // Several attributes, and new lines as white space.
      {"<a x='1' y=\"2\">\n<b>t</b>\n</a>\n",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "ATTRIBUTE-NAME:x",
        "ATTRIBUTE-CHARACTERS:1", "ATTRIBUTE-NAME:y", "ATTRIBUTE-CHARACTERS:2",
        "CONTENT-CHARACTERS:\n", "START-OF-ELEMENT:b", "CONTENT-CHARACTERS:t",
        "END-OF-ELEMENT:b", "CONTENT-CHARACTERS:\n", "END-OF-ELEMENT:a",
        "END-OF-DOCUMENT:"},
       0},
      // Malformed documents always end, with an exception.
      {"<a x=1>", {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a",
                   "ATTRIBUTE-NAME:x", "EXCEPTION:=1"},
       128},
      {"<a", {"START-OF-DOCUMENT:", "EXCEPTION:<a"}, 113},
      {"hello", {"START-OF-DOCUMENT:", "EXCEPTION:h"}, 1},
      {"<a><!x></a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "EXCEPTION:<!x"}, 136},
      // Well-formed forms: a value holding the other quote, a CDATA
      // section holding "]", content beginning with "/", an instruction
      // whose target begins with xml, blanks around "=".
      {"<a x=\"it's\" y = '\"'/>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a", "ATTRIBUTE-NAME:x",
        "ATTRIBUTE-CHARACTERS:it's", "ATTRIBUTE-NAME:y ",
        "ATTRIBUTE-CHARACTERS:\"", "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<a><![CDATA[x]y]]>/z</a>",
       {"START-OF-DOCUMENT:", "START-OF-ELEMENT:a",
        "START-OF-CDATA-SECTION:<![CDATA[", "CONTENT-CHARACTERS:x]y",
        "END-OF-CDATA-SECTION:]]>", "CONTENT-CHARACTERS:/z",
        "END-OF-ELEMENT:a", "END-OF-DOCUMENT:"},
       0},
      {"<?xml-stylesheet href='s'?><a>encoding='x'</a>",
       {"START-OF-DOCUMENT:", "PROCESSING-INSTRUCTION-TARGET:xml-stylesheet",
        "PROCESSING-INSTRUCTION-DATA:href='s'", "START-OF-ELEMENT:a",
        "CONTENT-CHARACTERS:encoding='x'", "END-OF-ELEMENT:a",
        "END-OF-DOCUMENT:"},
       0},
  };
  for (auto &c : cases) {
    int rc = 99;
    EXPECT_EQ(parse(c.doc, 0, &rc), c.events) << c.doc;
    EXPECT_EQ(rc, c.code) << c.doc;
  }

  // Documents that are not well-formed: the EXCEPTION event, after the
  // events before the fault, and the exception code of the fault; the
  // call that ends the parse gives the same code.
  struct {
    const char *doc;
    int code;
  } faults[] = {
      {"<r><a><b>", 115},          {"<r><</r>", 135},
      {"<r>&nosuch;</r>", 298},    {"<r>&amp</r>", 17},
      {"<r>&amp", 120},            {"<r>& x</r>", 141},
      {"<r>&#x4G;</r>", 13},       {"<r>&#12a;</r>", 14},
      {"<r>&#0;</r>", 16},         {"<r>&Amp;</r>", 298},
      {"<r/>junk", 1},             {"junk<r/>", 1},
      {"<r a='1' a='2'/>", 3},     {"<r a='1' b='2' a='3'/>", 3},
      {"<r a='<'/>", 4},           {"<r a='1\"/>", 115},
      {"<r a='1'b='2'/>", 131},    {"<r 1a='1'/>", 130},
      {"<r a b='1'/>", 127},       {"<r a='1' / >", 132},
      {"<r><!-- a -- b --></r>", 10}, {"<r><!-- a ---></r>", 10},
      {"<r><!-- a", 118},          {"<r><!- a --></r>", 137},
      {"<1r/>", 124},              {"<r><1a/></r>", 135},
      {"<r\"x/>", 126},            {"   ", 102},
      {"<r></R>", 5},              {"<r><a></r></a>", 5},
      {"</r>", 2},                 {"<![CDATA[x]]><r/>", 2},
      {"<r>]]></r>", 8},           {"<r><![CDATA[x</r>", 119},
      {"<r></ r>", 133},           {"<r></r x>", 134},
      {"<r><?1p?></r>", 138},      {"<r><?p", 140},
      {"<r><?XmL x?></r>", 12},    {" <?xml version='1.0'?><r/>", 12},
      {"<?xml?><r/>", 142},        {"<?xml version='2.0'?><r/>", 145},
      {"<?xml version=1.0?><r/>", 144},
      {"<?xml version='1.0'encoding='UTF-8'?><r/>", 146},
      {"<?xml version='1.0' foo='1'?><r/>", 147},
      {"<?xml version='1.0' encoding='-x'?><r/>", 150},
      {"<?xml version='1.0' standalone='maybe'?><r/>", 155},
      {"<?xml version='1.0' standalone='no' encoding='UTF-8'?><r/>", 158},
      {"<?xml version='1.0'", 101},
      {"<r>\x01</r>", 6},         {"<r a='1'='x'/>", 131},
      {"<r a='1' ='x'/>", 130},    {"<r a='1'<!-- c -->/>", 131},
  };
  for (auto &f : faults) {
    int rc = 0;
    std::vector<std::string> ev = parse(f.doc, 0, &rc);
    EXPECT_EQ(rc, f.code) << f.doc;
    ASSERT_FALSE(ev.empty()) << f.doc;
    EXPECT_EQ(ev.back().compare(0, 10, "EXCEPTION:"), 0) << f.doc;
  }

  // A record of a file that ends right after the root element's end tag.
  std::vector<std::string> fileEvents = {"START-OF-DOCUMENT:",
                                         "START-OF-ELEMENT:a",
                                         "CONTENT-CHARACTERS:x",
                                         "END-OF-DOCUMENT:"};
  EXPECT_EQ(parse("<a>x</a>", 1, &code), fileEvents);
  EXPECT_EQ(code, 0);

  char t[] = "abc\0zz";
  qmcob_operand op = stringOp(t, 6, 0, 0, 0, DC_ALPHANUMERIC);
  EXPECT_EQ(qmcob_xml_text_len(&op), 3);
}

// An attribute that repeats a name of its tag: the events of the earlier
// attributes, then the exception; the names are told apart in one walk of
// the tag, beyond the few a tag usually has too.
TEST(RuntimeXml, RepeatedAttributes) {
  int code = 0;
  std::vector<std::string> expect = {
      "START-OF-DOCUMENT:",     "START-OF-ELEMENT:r",
      "ATTRIBUTE-NAME:a",       "ATTRIBUTE-CHARACTERS:1",
      "ATTRIBUTE-NAME:ab",      "ATTRIBUTE-CHARACTERS:2",
      "EXCEPTION:a"};
  EXPECT_EQ(parse("<r a='1' ab='2' a='3'/>", 0, &code), expect);
  EXPECT_EQ(code, 3);

  auto tag = [](int n, int again) {
    std::string d = "<r";
    for (int i = 0; i < n; ++i)
      d += " n" + std::to_string(i) + "='v'";
    if (again >= 0)
      d += " n" + std::to_string(again) + "='w'";
    return d + "/>";
  };
  // 90 names fill the table past its first size; each is an event pair.
  EXPECT_EQ(parse(tag(90, -1), 0, &code).size(), 2u + 2 * 90 + 2);
  EXPECT_EQ(code, 0);
  std::vector<std::string> ev = parse(tag(90, 7), 0, &code);
  EXPECT_EQ(code, 3);
  EXPECT_EQ(ev.size(), 2u + 2 * 90 + 1);
  EXPECT_EQ(ev.back(), "EXCEPTION:n7");
  // A second tag of the same names is a tag of its own.
  EXPECT_EQ(parse("<r a='1'><s a='2'/><s a='3'/></r>", 0, &code).back(),
            "END-OF-DOCUMENT:");
  EXPECT_EQ(code, 0);
}

// A document declared UTF-8 (in any case) whose bytes are not UTF-8 ends
// with XML-CODE 297 at the first such byte, after the events before it,
// wherever it stands; other encodings take any byte.
TEST(RuntimeXml, DeclaredUtf8) {
  const std::string decl = "<?xml version='1.0' encoding='UTF-8'?>";
  int code = 0;
  std::vector<std::string> expect = {
      "START-OF-DOCUMENT:",         "VERSION-INFORMATION:1.0",
      "ENCODING-DECLARATION:UTF-8", "START-OF-ELEMENT:r",
      "START-OF-ELEMENT:a",         "CONTENT-CHARACTERS:x",
      "END-OF-ELEMENT:a",           "EXCEPTION:\xff"};
  EXPECT_EQ(parse(decl + "<r><a>x</a>\xff</r>", 0, &code), expect);
  EXPECT_EQ(code, 297);

  struct {
    std::string doc;
    int code;
  } cases[] = {
      // Not UTF-8: a byte no character begins with, a lone continuation
      // byte, a cut sequence, overlong forms, a surrogate, past U+10FFFF.
      {decl + "<r>a\xfe</r>", 297},
      {decl + "<r>\x80</r>", 297},
      {decl + "<r a='\xc3'/>", 297},
      {decl + "<r>\xc0\xaf</r>", 297},
      {decl + "<r>\xe0\x80\xaf</r>", 297},
      {decl + "<r>\xed\xa0\x80</r>", 297},
      {decl + "<r>\xf4\x90\x80\x80</r>", 297},
      {decl + "<r><!-- \xff --></r>", 297},
      {decl + "<r\xff/>", 297},
      {decl + "<r>\xe2\x82", 297},
      {"<?xml version='1.0' encoding='utf-8'?><r>\xff</r>", 297},
      // The first fault of the document is the one reported.
      {decl + "<r>\xff&nosuch;</r>", 297},
      {decl + "<r>&nosuch;\xff</r>", 298},
      // UTF-8 of every length; other encodings and none.
      {decl + "<r a='\xc3\xa9'>\xc3\xbc\xe2\x82\xac\xf0\x9d\x84\x9e</r>",
       0},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xff</r>", 0},
      {"<?xml version='1.0' encoding='UTF-16'?><r>\xff</r>", 0},
      {"<r>\xff</r>", 0},
  };
  for (auto &c : cases) {
    std::vector<std::string> ev = parse(c.doc, 0, &code);
    EXPECT_EQ(code, c.code) << c.doc;
    ASSERT_FALSE(ev.empty()) << c.doc;
    EXPECT_EQ(ev.back().compare(0, 10, "EXCEPTION:") == 0, c.code != 0)
        << c.doc;
  }
}

// A file's document declared UTF-8 has each record checked: the first call
// on a later record that is not UTF-8 ends the parse there.
TEST(RuntimeXml, DeclaredUtf8Records) {
  for (const char *second : {"\xc3\xa9 x", "\xff x"}) {
    const char first[] = "<?xml version='1.0' encoding='UTF-8'?><r>";
    char rec[sizeof first - 1];
    memcpy(rec, first, sizeof rec);
    qmcob_operand src = stringOp(rec, (int)sizeof rec, 0, 0, 0,
                                 DC_ALPHANUMERIC);
    std::vector<char> event(64, 0), txt(2048, 0),
        path(QMCOB_XML_ELEMENT_BUFFER, 0);
    int32_t pos = 0, result = 1, rc = 0;
    qmcob_xml_parse_init_v2(event.data(), txt.data(), &pos, path.data());
    for (int guard = 0;
         guard < 10 && std::string(event.data()) != "END-OF-INPUT"; ++guard)
      rc = qmcob_xml_parse_v2(&src, 1, event.data(), txt.data(), &pos,
                              &result, path.data());
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(std::string(event.data()), "END-OF-INPUT");
    // The next record, read by the processing procedure into the item.
    memset(rec, ' ', sizeof rec);
    memcpy(rec, second, strlen(second));
    rc = qmcob_xml_parse_v2(&src, 1, event.data(), txt.data(), &pos,
                            &result, path.data());
    bool bad = second[0] == '\xff';
    EXPECT_EQ(rc, bad ? 297 : 0) << second;
    EXPECT_EQ(std::string(event.data()),
              bad ? "EXCEPTION" : "CONTENT-CHARACTERS")
        << second;
  }
}
