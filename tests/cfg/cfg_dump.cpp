// cfg_dump: parses a COBOL source, converts and checks it, builds its
// control-flow graph and writes the graph dump on standard output.
//   cfg_dump [-I DIR]... [--quiet] FILE
// Exit status: 0 when the graph was built, 1 for a parse, check or graph
// error (diagnostics on standard error), 2 for bad arguments.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "Analyzer/CFG/CFGBuilder.h"
#include "Analyzer/CFG/CFGDump.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"
#include "ConvertAST.h"
#include "Program.h"
#include "TarpanFactory.h"

int main(int argc, char **argv) {
  std::string input;
  bool quiet = false;
  tarpan::TarpanFactory factory;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-I") == 0 && i + 1 < argc) {
      factory.addCopyLibList(argv[++i]);
    } else if (std::strcmp(argv[i], "--quiet") == 0) {
      quiet = true;
    } else if (argv[i][0] == '-' || !input.empty()) {
      std::fprintf(stderr, "usage: cfg_dump [-I DIR]... [--quiet] FILE\n");
      return 2;
    } else {
      input = argv[i];
    }
  }
  if (input.empty()) {
    std::fprintf(stderr, "usage: cfg_dump [-I DIR]... [--quiet] FILE\n");
    return 2;
  }

  qmcob::TopLevel::getTopLevelInstance(input);
  if (factory.createParseTree(input) != 0 || !factory.getProgram()) {
    std::fprintf(stderr, "%s: parse failed\n", input.c_str());
    return 1;
  }
  tarpan::ConvertAST converter;
  factory.getProgram()->accept(converter);
  qmcob::Program *program = converter.getProgram();
  if (!program) {
    std::fprintf(stderr, "%s: conversion failed\n", input.c_str());
    return 1;
  }

  qmcob::ErrorHandler errors;
  qmcob::SemanticChecker checker(errors);
  checker.semanticCheck(*program);
  errors.Report(stderr);
  if (errors.HasOccuredError())
    return 1;

  qmcob::CFGBuilder builder;
  qmcob::CFGModule *module = builder.createModule(*program);
  for (const qmcob::CFGDiagnostic &d : builder.getDiagnostics()) {
    qmcob::Node where = d.Where ? *d.Where : qmcob::Node();
    std::fprintf(stderr, "%s:%u:%u %s\n", where.getFileName().c_str(),
                 where.getBeginLineNo(), where.getBeginCharPos(),
                 d.Text.c_str());
  }
  if (!quiet)
    qmcob::dumpCFGModule(std::cout, *module, builder.getRptDeclFunction());
  return builder.getErrorCount() == 0 ? 0 : 1;
}
