// Generates the regular parse-tree node classes from their tables.
//
// Usage: tarpanNodeGen OUTDIR TABLE...
//
// A table is a line-oriented description of node classes. Every `header`
// directive starts one generated header OUTDIR/<name>.h; one further header,
// OUTDIR/ParseTreeTypes.h, holds every enumeration, every list type and a
// forward declaration of every class of all tables; OUTDIR/NodeCatalog.inc
// holds construction probes of the generated classes for the tests.
//
// Top-level directives (one per line, `#` starts a comment line):
//   header NAME            start OUTDIR/NAME.h (NAME may hold a subdirectory)
//   include FILE           #include "FILE" in the current header
//   msgdef KEY TEXT...     name an assertion text (`msgdef none` = no text)
//   msg KEY                default assertion text of the following classes
//   size TYPE              default result type of list size operations
//   access get|all         default accessors: getters only, or getters and
//                          setters of every field (lists: also list get/set)
//   list NAME ELEM         a list type (std::list<ELEM*>) and NAMEIt
//   extlist NAME ELEM      a list type declared by a hand-written header
//   enum NAME A B=3 C ...  an enumeration, numbered from 0 unless given
//   xenum NAME FILE MACRO  an enumeration of the rows MACRO(KIND, NUMBER, ...)
//                          of the table FILE, expanded where it is included
//                          (FILE defines and undefines its row macros)
//   code ... end           verbatim text in the current header
//   ## TEXT                a comment line in the current header
// Class directives:
//   class NAME : BASE[(ARGS)]   ARGS follow the location in the base call
//     ctor P...            parameters after the location: `p` stores field
//                          P (first letter upper-cased), `p>F` stores F,
//                          `p:TYPE` is only passed on (used in ARGS);
//                          `ctor -` means no generated constructor
//     f NAME [TYPE] [FLAGS] a field (TYPE defaults to Word)
//     accept self|node|none
//     msg KEY / size TYPE / access MODE   for this class
//     code ... end         verbatim members (public)
//     body ... end         statements run at the end of the constructor
// Field flags: get=NAME noget set set=NAME noset ref init=EXPR
//   list fields: lget lget=NAME lset lset=NAME add=NAME stem=NAME norange
//   msg=KEY size=TYPE
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Field {
  std::string Name, Type;
  std::string Get, Set;          // accessor names; empty = none
  std::string ListGet, ListSet;  // list pointer accessors
  std::string Add, Stem;         // add operation, name of size/begin/end
  bool Range = true;             // size/begin/end for a list
  bool Ref = false;              // text getter returns a reference
  std::string Init, Msg, SizeT;
};

struct Param {
  std::string Name, Field, Type; // Field empty: passed on only
};

struct Class {
  std::string Name, Base, BaseArgs, Accept = "self";
  std::string Msg, SizeT, Access;
  bool HasCtor = true;
  std::vector<Param> Params;
  std::vector<Field> Fields;
  std::string Code, Body;
  std::string File;
  int Line = 0;
};

struct Header {
  std::string Name;
  std::vector<std::string> Includes;
  // Items in order: either verbatim text or a class index.
  std::vector<std::pair<std::string, int>> Items;
};

struct Enum {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Values;
  std::string File, Macro; // set for an enumeration read from a table file
};

struct ListType {
  std::string Name, Elem;
  bool External = false;
};

std::vector<Header> Headers;
std::vector<Class> Classes;
std::vector<Enum> Enums;
std::vector<ListType> Lists;
std::map<std::string, std::string> ListElem; // list name -> element class
std::set<std::string> EnumNames;
std::map<std::string, std::string> Messages = {{"none", ""}};
bool Failed = false;

void fail(const std::string &file, int line, const std::string &text) {
  std::cerr << file << ":" << line << ": error: " << text << "\n";
  Failed = true;
}

std::vector<std::string> splitWords(const std::string &s) {
  std::vector<std::string> r;
  std::istringstream in(s);
  for (std::string w; in >> w;)
    r.push_back(w);
  return r;
}

std::string upperFirst(std::string s) {
  if (!s.empty() && s[0] == '_')
    s.erase(0, 1);
  if (!s.empty())
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string restAfter(const std::string &line, size_t words) {
  size_t pos = 0;
  for (size_t i = 0; i < words; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos)
      return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? "" : line.substr(pos);
}

// Escapes a text for a C string literal (the table writes \n as two chars).
std::string cString(const std::string &s) { return "\"" + s + "\""; }

bool isValueType(const std::string &t) {
  static const std::set<std::string> Plain = {
      "bool", "int", "unsigned", "size_t", "std::string", "uint64_t",
      "int64_t", "uint32_t", "int32_t"};
  return Plain.count(t) || EnumNames.count(t);
}

struct State {
  std::string DefMsg = "upper", DefSize = "int", DefAccess = "get";
};

// Reads one table file into the global model.
void readTable(const std::string &path) {
  std::ifstream in(path);
  if (!in) {
    fail(path, 0, "cannot open");
    return;
  }
  State st;
  Header *hdr = nullptr;
  Class *cls = nullptr;
  std::string line;
  int lineNo = 0;
  // Collects verbatim lines up to `end`.
  auto verbatim = [&]() {
    std::string text;
    while (std::getline(in, line)) {
      ++lineNo;
      std::string t = line;
      size_t p = t.find_first_not_of(" \t");
      if (p != std::string::npos && t.compare(p, 3, "end") == 0 &&
          t.find_first_not_of(" \t", p + 3) == std::string::npos)
        return text;
      text += line + "\n";
    }
    fail(path, lineNo, "missing end");
    return text;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::vector<std::string> w = splitWords(line);
    // `## text` at the top level becomes a comment line of the header.
    if (!w.empty() && w[0] == "##" && hdr && line[0] == '#') {
      cls = nullptr;
      hdr->Items.push_back({"// " + restAfter(line, 1), -1});
      continue;
    }
    if (w.empty() || w[0][0] == '#')
      continue;
    bool indented = line[0] == ' ' || line[0] == '\t';
    const std::string &d = w[0];
    if (indented && cls) {
      Class &c = *cls;
      if (d == "ctor") {
        if (w.size() == 2 && w[1] == "-") {
          c.HasCtor = false;
          continue;
        }
        for (size_t i = 1; i < w.size(); ++i) {
          Param p;
          std::string s = w[i];
          size_t gt = s.find('>'), col = s.find(':');
          if (gt != std::string::npos) {
            p.Name = s.substr(0, gt);
            p.Field = s.substr(gt + 1);
          } else if (col != std::string::npos) {
            p.Name = s.substr(0, col);
            p.Type = s.substr(col + 1);
          } else {
            p.Name = s;
            p.Field = upperFirst(s);
          }
          c.Params.push_back(p);
        }
      } else if (d == "f") {
        if (w.size() < 2) {
          fail(path, lineNo, "field without name");
          continue;
        }
        Field f;
        f.Name = w[1];
        size_t i = 2;
        f.Type = "Word";
        static const std::set<std::string> Flags = {
            "get", "noget", "set", "noset", "ref", "lget", "lset", "norange"};
        if (i < w.size() && w[i].find('=') == std::string::npos &&
            !Flags.count(w[i]))
          f.Type = w[i++];
        bool isList = ListElem.count(f.Type) > 0;
        bool all = (c.Access.empty() ? st.DefAccess : c.Access) == "all";
        f.Get = "get" + f.Name;
        if (all) {
          if (isList) {
            f.ListGet = "get" + f.Name;
            f.ListSet = "set" + f.Name;
          } else {
            f.Set = "set" + f.Name;
          }
        }
        if (isList)
          f.Get.clear();
        f.Stem = f.Name;
        for (; i < w.size(); ++i) {
          std::string fl = w[i], key = fl, val;
          size_t eq = fl.find('=');
          if (eq != std::string::npos) {
            key = fl.substr(0, eq);
            val = fl.substr(eq + 1);
          }
          if (key == "get")
            (isList ? f.ListGet : f.Get) = val.empty() ? "get" + f.Name : val;
          else if (key == "noget")
            f.Get.clear(), f.ListGet.clear();
          else if (key == "set")
            (isList ? f.ListSet : f.Set) = val.empty() ? "set" + f.Name : val;
          else if (key == "noset")
            f.Set.clear(), f.ListSet.clear();
          else if (key == "lget")
            f.ListGet = val.empty() ? "get" + f.Name : val;
          else if (key == "lset")
            f.ListSet = val.empty() ? "set" + f.Name : val;
          else if (key == "add")
            f.Add = val;
          else if (key == "stem")
            f.Stem = val;
          else if (key == "norange")
            f.Range = false;
          else if (key == "ref")
            f.Ref = true;
          else if (key == "init")
            f.Init = val;
          else if (key == "msg")
            f.Msg = val;
          else if (key == "size")
            f.SizeT = val;
          else
            fail(path, lineNo, "unknown field flag " + fl);
        }
        c.Fields.push_back(f);
      } else if (d == "accept") {
        c.Accept = w.size() > 1 ? w[1] : "self";
      } else if (d == "msg") {
        c.Msg = w.size() > 1 ? w[1] : "none";
      } else if (d == "size") {
        c.SizeT = restAfter(line, 1);
      } else if (d == "access") {
        c.Access = w.size() > 1 ? w[1] : "get";
      } else if (d == "code") {
        c.Code += verbatim();
      } else if (d == "body") {
        c.Body += verbatim();
      } else {
        fail(path, lineNo, "unknown class directive " + d);
      }
      continue;
    }
    cls = nullptr;
    if (d == "header") {
      Headers.push_back(Header());
      hdr = &Headers.back();
      hdr->Name = w.size() > 1 ? w[1] : "";
      continue;
    }
    if (d == "msgdef") {
      if (w.size() < 2) {
        fail(path, lineNo, "msgdef without key");
        continue;
      }
      Messages[w[1]] = restAfter(line, 2);
      continue;
    }
    if (d == "msg") {
      st.DefMsg = w.size() > 1 ? w[1] : "none";
      continue;
    }
    if (d == "size") {
      st.DefSize = restAfter(line, 1);
      continue;
    }
    if (d == "access") {
      st.DefAccess = w.size() > 1 ? w[1] : "get";
      continue;
    }
    if (d == "list" || d == "extlist") {
      if (w.size() != 3) {
        fail(path, lineNo, "list NAME ELEM");
        continue;
      }
      ListType l;
      l.Name = w[1];
      l.Elem = w[2];
      l.External = d == "extlist";
      if (ListElem.count(l.Name)) {
        fail(path, lineNo, "list declared twice: " + l.Name);
        continue;
      }
      ListElem[l.Name] = l.Elem;
      Lists.push_back(l);
      continue;
    }
    if (d == "enum") {
      Enum e;
      e.Name = w.size() > 1 ? w[1] : "";
      for (size_t i = 2; i < w.size(); ++i) {
        size_t eq = w[i].find('=');
        if (eq == std::string::npos)
          e.Values.push_back({w[i], ""});
        else
          e.Values.push_back({w[i].substr(0, eq), w[i].substr(eq + 1)});
      }
      EnumNames.insert(e.Name);
      Enums.push_back(e);
      continue;
    }
    if (d == "xenum") {
      if (w.size() != 4) {
        fail(path, lineNo, "xenum NAME FILE MACRO");
        continue;
      }
      Enum e;
      e.Name = w[1];
      e.File = w[2];
      e.Macro = w[3];
      EnumNames.insert(e.Name);
      Enums.push_back(e);
      continue;
    }
    if (!hdr) {
      fail(path, lineNo, "directive before any header");
      continue;
    }
    if (d == "include") {
      hdr->Includes.push_back(w.size() > 1 ? w[1] : "");
      continue;
    }
    if (d == "code") {
      hdr->Items.push_back({verbatim(), -1});
      continue;
    }
    if (d == "class") {
      Class c;
      c.File = path;
      c.Line = lineNo;
      c.Name = w.size() > 1 ? w[1] : "";
      c.Msg = st.DefMsg;
      c.SizeT = st.DefSize;
      c.Access = st.DefAccess;
      std::string base = restAfter(line, 3);
      if (w.size() < 4 || w[2] != ":") {
        fail(path, lineNo, "class NAME : BASE");
        continue;
      }
      size_t lp = base.find('(');
      if (lp == std::string::npos) {
        c.Base = base;
      } else {
        c.Base = base.substr(0, lp);
        size_t rp = base.rfind(')');
        c.BaseArgs = base.substr(lp + 1, rp - lp - 1);
      }
      Classes.push_back(c);
      hdr->Items.push_back({"", static_cast<int>(Classes.size() - 1)});
      cls = &Classes.back();
      continue;
    }
    fail(path, lineNo, "unknown directive " + d);
  }
}

std::string fieldDecl(const Field &f) {
  if (ListElem.count(f.Type))
    return f.Type + " *" + f.Name + " = nullptr;";
  if (f.Type == "std::string")
    return "std::string " + f.Name + (f.Init.empty() ? "" : " = " + f.Init) +
           ";";
  if (isValueType(f.Type)) {
    std::string init = f.Init;
    if (init.empty())
      init = f.Type == "bool" ? "false"
             : EnumNames.count(f.Type) ? "static_cast<" + f.Type + ">(0)"
                                       : "0";
    return f.Type + " " + f.Name + " = " + init + ";";
  }
  return f.Type + " *" + f.Name + " = " + (f.Init.empty() ? "nullptr" : f.Init) +
         ";";
}

std::string paramType(const std::string &t) {
  if (ListElem.count(t))
    return t + " *";
  if (t == "std::string")
    return "std::string ";
  if (isValueType(t))
    return t + " ";
  return t + " *";
}

const Field *findField(const Class &c, const std::string &name) {
  for (const Field &f : c.Fields)
    if (f.Name == name)
      return &f;
  return nullptr;
}

void emitClass(std::ostream &o, const Class &c) {
  o << "class " << c.Name << " : public " << c.Base << " {\n";
  o << "public:\n";
  if (c.HasCtor) {
    std::string head =
        "  " + std::string(c.Params.empty() ? "explicit " : "") + c.Name + "(";
    std::vector<std::string> decls = {"Node *loc"};
    for (const Param &p : c.Params) {
      std::string t = p.Type;
      if (t.empty()) {
        const Field *f = findField(c, p.Field);
        if (!f) {
          fail(c.File, c.Line,
               c.Name + ": parameter " + p.Name + " has no field " + p.Field);
          continue;
        }
        t = f->Type;
      }
      decls.push_back(paramType(t) + p.Name);
    }
    // Parameters on one line when they fit in 80 columns, else one a line.
    size_t width = head.size() + 1;
    for (const std::string &d : decls)
      width += d.size() + 2;
    o << head;
    for (size_t i = 0; i < decls.size(); ++i)
      o << (i == 0                    ? ""
            : width <= 80 ? ", "
                          : ",\n" + std::string(head.size(), ' '))
        << decls[i];
    o << ")\n      : " << c.Base << "(loc" << (c.BaseArgs.empty() ? "" : ", ")
      << c.BaseArgs << ")";
    // Member initialisers in declaration order.
    for (const Field &f : c.Fields)
      for (const Param &p : c.Params)
        if (p.Field == f.Name)
          o << ",\n        " << f.Name << "("
            << (f.Type == "std::string" ? "std::move(" + p.Name + ")" : p.Name)
            << ")";
    if (c.Body.empty())
      o << " {}\n";
    else
      o << " {\n" << c.Body << "  }\n";
  }
  for (const Param &p : c.Params)
    if (!p.Field.empty() && std::count_if(c.Params.begin(), c.Params.end(),
                                          [&](const Param &q) {
                                            return q.Field == p.Field;
                                          }) > 1)
      fail(c.File, c.Line, c.Name + ": field set twice: " + p.Field);
  for (const Field &f : c.Fields) {
    bool isList = ListElem.count(f.Type) > 0;
    if (isList) {
      std::string elem = ListElem[f.Type];
      std::string sz = f.SizeT.empty() ? c.SizeT : f.SizeT;
      std::string key = f.Msg.empty() ? c.Msg : f.Msg;
      if (!Messages.count(key))
        fail(c.File, c.Line, c.Name + ": unknown message key " + key);
      std::string msg = cString(Messages[key]);
      if (!f.ListGet.empty())
        o << "  " << f.Type << " *" << f.ListGet << "() const { return "
          << f.Name << "; }\n";
      if (!f.ListSet.empty())
        o << "  void " << f.ListSet << "(" << f.Type << " *x) { " << f.Name
          << " = x; }\n";
      if (f.Range) {
        o << "  " << sz << " get" << f.Stem << "Size() const {\n    return "
          << f.Name << " ? static_cast<" << sz << ">(" << f.Name
          << "->size()) : 0;\n  }\n";
        for (const char *end : {"Begin", "End"}) {
          o << "  " << f.Type << "It get" << f.Stem << end
            << "() const {\n    if (!" << f.Name << ")\n      QM_UNREACHABLE("
            << msg << ");\n    return " << f.Name << "->"
            << (std::string(end) == "Begin" ? "begin" : "end") << "();\n  }\n";
        }
      }
      if (!f.Add.empty())
        o << "  void " << f.Add << "(" << elem << " *x) {\n    if (!" << f.Name
          << ")\n      " << f.Name << " = new " << f.Type << "();\n    "
          << f.Name << "->push_back(x);\n  }\n";
      continue;
    }
    std::string pt = paramType(f.Type);
    if (!f.Get.empty()) {
      if (f.Type == "std::string" && f.Ref)
        o << "  const std::string &" << f.Get << "() const { return " << f.Name
          << "; }\n";
      else
        o << "  " << pt << f.Get << "() const { return " << f.Name << "; }\n";
    }
    if (!f.Set.empty())
      o << "  void " << f.Set << "(" << pt << "x) { " << f.Name << " = "
        << (f.Type == "std::string" ? "std::move(x)" : "x") << "; }\n";
  }
  if (c.Accept == "self")
    o << "  void accept(Visitor &v) { v.visit(this); }\n";
  else if (c.Accept == "node")
    o << "  void accept(Visitor &v) { v.visit(static_cast<Node *>(this)); }\n";
  else if (c.Accept != "none")
    fail(c.File, c.Line, c.Name + ": accept self|node|none");
  o << c.Code;
  if (!c.Fields.empty()) {
    o << "\nprotected:\n";
    for (const Field &f : c.Fields)
      o << "  " << fieldDecl(f) << "\n";
  }
  o << "};\n\n";
}

std::string guardOf(const std::string &name) {
  std::string g = "TARPAN_PARSETREE_";
  for (char ch : name)
    g += std::isalnum(static_cast<unsigned char>(ch))
             ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))
             : '_';
  return g + "_H";
}

bool writeIfChanged(const std::string &path, const std::string &text) {
  std::ifstream old(path);
  if (old) {
    std::stringstream ss;
    ss << old.rdbuf();
    if (ss.str() == text)
      return true;
  }
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

void emitTypes(const std::string &outDir) {
  std::ostringstream o;
  o << "// Generated by tarpanNodeGen: do not edit.\n"
       "// Kinds, list types and forward declarations of the parse tree.\n"
    << "#ifndef TARPAN_PARSETREE_PARSETREETYPES_H\n"
       "#define TARPAN_PARSETREE_PARSETREETYPES_H\n\n#include <list>\n\n"
       "namespace tarpan {\n\n";
  for (const Class &c : Classes)
    o << "class " << c.Name << ";\n";
  o << "class Word;\nclass Node;\nclass DataDescription;\n\n";
  for (const Enum &e : Enums) {
    o << "enum " << e.Name << " {\n";
    if (!e.File.empty())
      o << "#define " << e.Macro << "(Kind, Number, ...) Kind = Number,\n"
        << "#include \"" << e.File << "\"\n";
    for (size_t i = 0; i < e.Values.size(); ++i)
      o << "  " << e.Values[i].first
        << (e.Values[i].second.empty() ? "" : " = " + e.Values[i].second)
        << (i + 1 < e.Values.size() ? "," : "") << "\n";
    o << "};\n\n";
  }
  for (const ListType &l : Lists) {
    if (l.External)
      continue;
    o << "class " << l.Elem << ";\ntypedef std::list<" << l.Elem << " *> "
      << l.Name << ";\ntypedef " << l.Name << "::iterator " << l.Name
      << "It;\n";
  }
  o << "\n} // namespace tarpan\n\n#endif\n";
  if (!writeIfChanged(outDir + "/ParseTreeTypes.h", o.str()))
    fail(outDir, 0, "cannot write ParseTreeTypes.h");
}

void emitHeader(const std::string &outDir, const Header &h) {
  std::ostringstream o;
  o << "// Generated by tarpanNodeGen: do not edit.\n";
  std::string g = guardOf(h.Name);
  o << "#ifndef " << g << "\n#define " << g << "\n\n#include <list>\n"
    << "#include <cstdint>\n#include <string>\n#include <utility>\n\n#include \"Node.h\"\n"
    << "#include \"ParseTreeTypes.h\"\n";
  for (const std::string &inc : h.Includes)
    o << "#include \"" << inc << "\"\n";
  o << "\nnamespace tarpan {\n\n";
  for (const auto &item : h.Items) {
    if (item.second < 0)
      o << item.first << (item.first.rfind("// ", 0) == 0 ? "\n" : "\n\n");
    else
      emitClass(o, Classes[item.second]);
  }
  o << "} // namespace tarpan\n\n#endif\n";
  if (!writeIfChanged(outDir + "/" + h.Name + ".h", o.str()))
    fail(outDir, 0, "cannot write " + h.Name + ".h");
}


// Writes NodeCatalog.inc: for every class with a generated constructor, one
// TARPAN_CATALOG_ENTRY(Class, Visit, Probe) whose probe builds the class with
// distinct arguments from a test's probe object `p` and checks that every
// getter returns what was given, that fields not given start empty, and that
// setters and add operations store what they are given.
// Visit names the visit operation its accept reaches ("" for none).
void emitCatalog(const std::string &outDir) {
  std::ostringstream o;
  o << "// Generated by tarpanNodeGen: do not edit.\n"
       "// Construction probes of the generated node classes, for tests.\n";
  for (const Class &c : Classes) {
    if (!c.HasCtor)
      continue;
    bool passOnlyPointer = false;
    for (const Param &p : c.Params)
      if (p.Field.empty() && !isValueType(p.Type))
        passOnlyPointer = true;
    if (passOnlyPointer)
      continue;
    std::string visit = c.Accept == "self" ? c.Name
                        : c.Accept == "node" ? "Node"
                                             : "";
    o << "TARPAN_CATALOG_ENTRY(" << c.Name << ", \"" << visit
      << "\", [](CatalogProbe &p) {\n";
    o << "  Node loc(EX_NODE_TYPE_NONE);\n";
    std::vector<std::string> args;
    for (size_t i = 0; i < c.Params.size(); ++i) {
      const Param &p = c.Params[i];
      std::string t = p.Type;
      if (t.empty())
        t = findField(c, p.Field)->Type;
      std::string a = "a" + std::to_string(i);
      std::string make =
          ListElem.count(t)    ? "p.list<" + t + ">()"
          : t == "std::string" ? "p.text()"
          : t == "bool"        ? "p.flag()"
          : EnumNames.count(t) ? "p.value<" + t + ">()"
          : isValueType(t)     ? "p.value<" + t + ">()"
                               : "p.ptr<" + t + ">()";
      o << "  auto " << a << " = " << make << ";\n";
      args.push_back(a);
    }
    o << "  " << c.Name << " *n = new " << c.Name << "(&loc";
    for (const std::string &a : args)
      o << ", " << a;
    o << ");\n  p.made(n, \"" << c.Name << "\");\n";
    for (const Field &f : c.Fields) {
      std::string arg;
      for (size_t i = 0; i < c.Params.size(); ++i)
        if (c.Params[i].Field == f.Name)
          arg = args[i];
      std::string what = "\"" + c.Name + "::" + f.Name + "\"";
      bool isList = ListElem.count(f.Type) > 0;
      if (isList) {
        if (!f.ListGet.empty())
          o << "  p.check(n->" << f.ListGet << "() == "
            << (arg.empty() ? "nullptr" : arg) << ", " << what << ");\n";
        if (f.Range) {
          if (arg.empty())
            o << "  p.check(n->get" << f.Stem << "Size() == 0, " << what
              << ");\n";
          else
            o << "  p.check(n->get" << f.Stem << "Size() == 1 && *n->get"
              << f.Stem << "Begin() == " << arg << "->front() && ++n->get"
              << f.Stem << "Begin() == n->get" << f.Stem << "End(), " << what
              << ");\n";
        }
        continue;
      }
      if (f.Get.empty() || (arg.empty() && !f.Init.empty()))
        continue;
      if (!arg.empty())
        o << "  p.check(n->" << f.Get << "() == " << arg << ", " << what
          << ");\n";
      else if (f.Type == "std::string")
        o << "  p.check(n->" << f.Get << "().empty(), " << what << ");\n";
      else if (isValueType(f.Type))
        o << "  p.check(n->" << f.Get << "() == " << f.Type << "(), " << what
          << ");\n";
      else
        o << "  p.check(n->" << f.Get << "() == nullptr, " << what << ");\n";
    }
    // Setters and add operations: what they store reads back.
    int k = 0;
    for (const Field &f : c.Fields) {
      std::string what = "\"" + c.Name + "::" + f.Name + " (set)\"";
      std::string v = "s" + std::to_string(k++);
      if (ListElem.count(f.Type)) {
        if (!f.ListSet.empty()) {
          o << "  auto " << v << " = p.list<" << f.Type << ">();\n  n->"
            << f.ListSet << "(" << v << ");\n";
          if (!f.ListGet.empty())
            o << "  p.check(n->" << f.ListGet << "() == " << v << ", "
              << what << ");\n";
          else if (f.Range)
            o << "  p.check(*n->get" << f.Stem << "Begin() == " << v
              << "->front(), " << what << ");\n";
        }
        if (!f.Add.empty() && f.Range) {
          std::string e = v + "e";
          o << "  auto " << e << " = p.ptr<" << ListElem[f.Type]
            << ">();\n  n->" << f.Add << "(" << e << ");\n  p.check(*--n->get"
            << f.Stem << "End() == " << e << ", \"" << c.Name
            << "::" << f.Add << "\");\n";
        }
        continue;
      }
      if (f.Set.empty() || f.Get.empty())
        continue;
      std::string make = f.Type == "std::string" ? "p.text()"
                         : f.Type == "bool"      ? "p.flag()"
                         : isValueType(f.Type)
                             ? "p.value<" + f.Type + ">()"
                             : "p.ptr<" + f.Type + ">()";
      o << "  auto " << v << " = " << make << ";\n  n->" << f.Set << "(" << v
        << ");\n  p.check(n->" << f.Get << "() == " << v << ", " << what
        << ");\n";
    }
    if (!visit.empty())
      o << "  p.visit(n, \"" << visit << "\");\n";
    o << "})\n";
  }
  if (!writeIfChanged(outDir + "/NodeCatalog.inc", o.str()))
    fail(outDir, 0, "cannot write NodeCatalog.inc");
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::cerr << "usage: tarpanNodeGen OUTDIR TABLE...\n";
    return 2;
  }
  std::string outDir = argv[1];
  for (int i = 2; i < argc; ++i)
    readTable(argv[i]);
  std::set<std::string> names;
  for (const Class &c : Classes)
    if (!names.insert(c.Name).second)
      fail(c.File, c.Line, "class declared twice: " + c.Name);
  if (Failed)
    return 1;
  emitTypes(outDir);
  emitCatalog(outDir);
  for (const Header &h : Headers)
    emitHeader(outDir, h);
  return Failed ? 1 : 0;
}
