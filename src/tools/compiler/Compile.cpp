// compile(): one COBOL source file in, one LLVM bitcode file (or, with
// "--object", the object file) out.
#include "CompileOptions.h"

#include "AST/CompileOption.h"
#include "Analyzer/CFG/CFGBuilder.h"
#include "Analyzer/QmcobErrorHandler.h"
#include "Analyzer/SemanticChecker.h"
#include "Analyzer/TopLevel.h"
#include "Codegen/CGBuilder.h"
#include "Codegen/CGDecl.h"
#include "ConvertAST.h"
#include "ConvertUtil.h"
#include "EmitObject.h"
#include "Program.h"
#include "SizeCalculator.h"
#include "SourceEmitter.h"
#include "StructureMaker.h"
#include "TarpanFactory.h"
#include "VariableResolver.h"

#include "llvm/Bitcode/BitcodeWriter.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"

#include <sys/stat.h>

#include <cstdio>

namespace {

// Hands the option variables on to the process-wide compile settings.
void applyCompileOptions() {
  qmcob::CompileOption *opt = qmcob::CompileOption::getCompileOptionInstance();
  opt->setTraceOn(option_trace);
  opt->setOptionMfScale(option_mfscale);
  opt->setForceTrace(force_trace);
  opt->setCheckFileID(check_file_id);
  opt->setOptionTrunc(option_trunc);
  opt->setOptionTime(option_time);
  opt->setOptionIndex(option_index);
  opt->setOptionDateproc(option_dateproc);
  opt->setOptionYearwindow(option_yearwindow);
  opt->setOptionDebug(option_debug);
  opt->setOptionQmasm(option_qmasm);
  opt->setOptionDual(option_dual);
  opt->setOptionInit(option_init_space);
  opt->setOptionPtrRedef(option_ptr_redef);
  opt->setOptionEnableDebug(option_enable_debug);
  opt->setOptionEnableCbltdli(option_cbltdli);
  opt->setOptionEnableAertdli(option_aertdli);
  opt->setOptionEnableRw(option_report_writer);
  opt->setOptionEnableOsvs(option_osvs);
  opt->setOptionOutput(option_output);
  opt->setOptionSeqEbcdic(option_seq_ebcdic);
  opt->setOptionCpm(option_cpm);
  opt->setOptionNoFileEntry(no_file_entry);
  if (option_cpm)
    opt->setCpmName(cpm_name);
}

// A code-page map is named only by a name the code-page map service loads:
// any other would fail when the program starts. False, after a message
// that lists the names, for one it does not know.
bool checkCpmName(const std::string &name) {
  static const char *const Known[] = {
#define QMCOB_CPM_MAP(Name, Page) Name,
#include "qmcob_cpm_names.def"
  };
  for (const char *K : Known)
    if (name == K)
      return true;
  std::string Names;
  for (const char *K : Known)
    Names += (Names.empty() ? "" : ", ") + std::string(K);
  std::fprintf(stderr,
               "qmcbc - code-page map (%s) is not known: the names are %s\n",
               name.c_str(), Names.c_str());
  return false;
}

// Runs one parse-tree pass; true when it reported an error.
template <class Pass> bool passFails(tarpan::Program *tree) {
  Pass pass(false);
  pass.handle(tree);
  return pass.isErrorOccured();
}

// True when both names lead to one existing file.
bool sameFile(const std::string &a, const std::string &b) {
  struct stat A, B;
  return stat(a.c_str(), &A) == 0 && stat(b.c_str(), &B) == 0 &&
         A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

// Writes the expanded source beside the input (--save-temps). A program that
// the emitter cannot write leaves no file; the compilation goes on.
void writeExpandedSource(tarpan::Program *tree) {
  std::string Base = tarpan::getSourceBaseName(input_file_name);
  if (temps_folder) {
    std::string::size_type Slash = Base.rfind('/');
    Base = std::string(temps_folder) + "/" +
           (Slash == std::string::npos ? Base : Base.substr(Slash + 1));
  }
  std::string Name = Base + ".cobi";
  if (sameFile(Name, input_file_name)) {
    std::fprintf(stderr,
                 "qmcbc - the expanded source is not written: %s is the "
                 "input file\n",
                 Name.c_str());
    return;
  }
  tarpan::SourceEmitter emitter;
  emitter.emitSource(tree, Base.c_str(), "");
}

} // namespace

// Bytes of the data the module defines.
static uint64_t staticStorageBytes(const llvm::Module &module) {
  const llvm::DataLayout &layout = module.getDataLayout();
  uint64_t bytes = 0;
  for (const llvm::GlobalVariable &g : module.globals())
    if (!g.isDeclaration())
      bytes += layout.getTypeAllocSize(g.getValueType());
  return bytes;
}

int compile() {
  if (!input_file_name) {
    std::fprintf(stderr, "qmcbc - no input file given (-i)\n");
    return -1;
  }
  if (option_cpm && !checkCpmName(cpm_name))
    return -1;
  qmcob::TopLevel *top =
      qmcob::TopLevel::getTopLevelInstance(std::string(input_file_name));
  applyCompileOptions();
  if (option_output && output_module_name)
    top->setOutputFileName(output_module_name);

  tarpan::TarpanFactory factory;
  factory.setReportWriter(option_report_writer);
  factory.setReportWriterOption("--enable-rw");
  factory.setUppercase(true);
  factory.setClassicCobol(option_osvs);
  if (int rc = factory.createParseTree(input_file_name)) {
    std::fprintf(stderr, "Return Value => %d\n", rc);
    return -1;
  }
  if (factory.isContainingExec()) {
    std::fprintf(stderr, "[ERROR] Sourcecode contains 'EXEC STATEMENT'. "
                         "Please precompile the sourcecode first!\n");
    return -1;
  }
  tarpan::Program *tree = factory.getProgram();
  if (!tree)
    return -1;
  if (option_ptr_redef &&
      (passFails<tarpan::StructureMaker>(tree) ||
       passFails<tarpan::VariableResolver>(tree) ||
       passFails<tarpan::SizeCalculator>(tree)))
    return -1;

  tarpan::ConvertAST converter;
  tree->accept(converter);
  qmcob::Program *program = converter.getProgram();
  if (!program) {
    std::fprintf(stderr, "qmcbc - internal: the conversion produced no "
                         "program\n");
    return -1;
  }
  // What the conversion refused (nesting too deep, a level hierarchy it
  // cannot build) leaves parts of the program out: nothing is checked.
  if (tarpan::ConvertUtil::printDiagnostics(stderr))
    return -1;
  if (create_pp)
    writeExpandedSource(tree);
  if (create_only_pp || only_ast_parsing)
    return 0;

  qmcob::ErrorHandler handler;
  auto *checker = new qmcob::SemanticChecker(handler);
  checker->semanticCheck(*program);
  if (handler.HasOccuredWarn() || handler.HasOccuredError())
    handler.Report();
  if (handler.HasOccuredError())
    return -1;
  if (only_symentic_parsing)
    return 0;

  if (!output_file_name) {
    std::fprintf(stderr, "qmcbc - no output file given (-o)\n");
    return -1;
  }
  qmcob::CFGBuilder graphBuilder;
  qmcob::CFGModule *graph = graphBuilder.createModule(*program);
  if (!graph || graphBuilder.getErrorCount() != 0) {
    // The faults are the source's (a statement the front end could not
    // build, EXIT PERFORM outside an in-line PERFORM): told at their place.
    for (const qmcob::CFGDiagnostic &d : graphBuilder.getDiagnostics())
      if (d.Where)
        std::fprintf(stderr, "%s:%u:%u - %u:%u error : %s\n",
                     d.Where->getFileName().c_str(), d.Where->getBeginLineNo(),
                     d.Where->getBeginCharPos(), d.Where->getEndLineNo(),
                     d.Where->getEndCharPos(), d.Text.c_str());
      else
        std::fprintf(stderr, "qmcbc - %s\n", d.Text.c_str());
    if (!graph)
      std::fprintf(stderr, "qmcbc - the control-flow graph could not be "
                           "built\n");
    return -1;
  }
  qmcob::CGBuilder generator(create_main);
  top->setBuilder(&generator);
  // The generator finds the program that declares an item among the
  // program's source units, whichever unit it is generating.
  top->setCurrentProgram(program);
  bool generated = generator.Codegen(*graph);
  top->setCurrentProgram(nullptr);
  top->setBuilder(nullptr);
  if (!generated) {
    std::fprintf(stderr, generator.isSourceError() ? "%s\n" : "qmcbc - %s\n",
                 generator.getErrorText().c_str());
    return -1;
  }

  llvm::Module *module = top->getModule();
  if (emit_llvmir)
    module->print(llvm::errs(), nullptr);
  // A module that LLVM would refuse is a fault of the code generator: say
  // so instead of writing bitcode that llc cannot read.
  std::string broken;
  llvm::raw_string_ostream why(broken);
  if (llvm::verifyModule(*module, &why)) {
    why.flush();
    std::fprintf(stderr, "qmcbc - internal: the generated module is not "
                         "valid\n%s", broken.c_str());
    return -1;
  }
  // Temporaries and literals take static storage beside the items, whose
  // total the declarations bound: past the bound, the link would fail.
  if (uint64_t bytes = staticStorageBytes(*module);
      bytes > qmcob::MaxModuleStorage) {
    std::fprintf(stderr,
                 "qmcbc - %s: the storage of the compiled programs with their "
                 "temporaries takes %llu bytes; their storage holds at most "
                 "%llu bytes\n",
                 input_file_name, static_cast<unsigned long long>(bytes),
                 static_cast<unsigned long long>(qmcob::MaxModuleStorage));
    return -1;
  }
  // With an object file to write, the bitcode is kept only when asked for;
  // its size still chooses the code generation level. An optimised object
  // is made from the module with its large functions split and its
  // identical functions merged, and the bitcode kept beside it is that
  // module, which llc makes the same program from.
  uint64_t bitcodeBytes = 0;
  if (object_file_name && object_level == ' ')
    bitcodeBytes = qmcob::bitcodeSize(*module);
  if (object_file_name &&
      qmcob::codegenLevel(object_level, bitcodeBytes) != '0') {
    qmcob::splitLargeFunctions(*module, true);
    qmcob::mergeIdenticalFunctions(*module);
  } else {
    qmcob::splitLargeFunctions(*module, false);
  }
  if (!object_file_name || create_pp) {
    std::error_code ec;
    llvm::raw_fd_ostream out(output_file_name, ec, llvm::sys::fs::OF_None);
    if (ec) {
      std::fprintf(stderr, "qmcbc - cannot write %s: %s\n", output_file_name,
                   ec.message().c_str());
      return -1;
    }
    llvm::WriteBitcodeToFile(*module, out);
    out.close();
    // A file that could not be written whole (a full disk, a file size
    // limit) is said so and removed, not left for the next phase.
    if (out.has_error()) {
      std::fprintf(stderr, "qmcbc - cannot write %s: %s\n", output_file_name,
                   out.error().message().c_str());
      out.clear_error();
      llvm::sys::fs::remove(output_file_name);
      return -1;
    }
  }
  if (!object_file_name)
    return 0;
  std::string failure;
  if (!qmcob::emitObjectFile(*module, object_file_name, object_level,
                             bitcodeBytes, failure)) {
    std::fprintf(stderr, "qmcbc - %s\n", failure.c_str());
    return -1;
  }
  return 0;
}
