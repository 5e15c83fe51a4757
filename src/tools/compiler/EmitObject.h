// qmcbc's object output: the work of llc on the module, in qmcbc's process.
#ifndef QMCOB_TOOLS_COMPILER_EMITOBJECT_H
#define QMCOB_TOOLS_COMPILER_EMITOBJECT_H

#include <cstdint>
#include <string>

namespace llvm {
class Module;
}

namespace qmcob {

// The size of the module's bitcode, without writing it anywhere; for a
// module whose bitcode is certainly LargeBitcodeBytes or more, a size below
// the real one that reaches LargeBitcodeBytes, found without serialising.
uint64_t bitcodeSize(llvm::Module &M);

// The code generation level of a module: `Level` is the digit of the last
// -O option, or ' ' for none, when bitcode of `BitcodeSize` bytes or more
// (LargeBitcodeBytes) is generated at -O0 as the driver's llc job does.
char codegenLevel(char Level, uint64_t BitcodeSize);

// Moves the code of every large function into internal functions of
// bounded size that it calls, so that the optimising code generator's time
// grows linearly in the program; a function that stays large is marked
// optnone, which emitObjectFile generates at -O0. Unoptimised, only
// huge functions are split, to bound the code generator's memory.
void splitLargeFunctions(llvm::Module &M, bool Optimised);

// Makes functions of one body one function: the arithmetic helpers of
// different operand shapes are often the same code.
void mergeIdenticalFunctions(llvm::Module &M);

// Writes the module's object file `Name` as llc would from its bitcode with
// "-relocation-model=pic -filetype=obj" at codegenLevel(Level, BitcodeSize),
// except that at an optimising level the functions splitLargeFunctions left
// optnone are generated at -O0 apart from the rest, and the two objects are
// joined with "ld -r": the object is then one of the same program. M may be
// changed. False with `Error` set when the object cannot be written.
bool emitObjectFile(llvm::Module &M, const std::string &Name, char Level,
                    uint64_t BitcodeSize, std::string &Error);

} // namespace qmcob

#endif
