// A byte image given as the steps that write it, in storage order. A large
// initial image (a big redefined group, a big table, the INITIALIZE image of
// a big item) is written at run time by a few fills and doubling copies, so
// the compiler never holds it whole and the module holds only its units.
#ifndef QMCOB_CODEGEN_IMAGEPLAN_H
#define QMCOB_CODEGEN_IMAGEPLAN_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace llvm {
class Constant;
class Value;
} // namespace llvm

namespace qmcob {

class DataDescription;

class ImagePlan {
public:
  // Images up to this size are kept as bytes (a constant); larger ones are
  // written at run time.
  static constexpr uint64_t ConstantLimit = 100000;

  uint64_t size() const { return Size; }
  // Every byte of the image is written (no gap).
  bool dense() const { return Dense; }

  // Appends the bytes of `s`.
  void bytes(const std::string &s);
  // Appends `n` bytes of `unit` repeated, the last copy cut.
  void fill(const std::string &unit, uint64_t n);
  // Appends `n` copies of the memory image of `c`, a constant of `size`
  // bytes.
  void constant(llvm::Constant *c, uint64_t size, uint64_t n);
  // Appends `n` bytes that the image leaves as they are.
  void gap(uint64_t n);
  void append(const ImagePlan &p);
  // Appends `times` copies of `one`.
  void repeat(const ImagePlan &one, uint64_t times);
  // Pads with `pad` bytes, or cuts, to `n` bytes.
  void resize(uint64_t n, char pad);

  // The image of `item` in storage order, `times` copies of one occurrence:
  // for a group, `member` of each child that holds storage of its own (not
  // a redefining item, a RENAMES item or a condition name); for an
  // elementary item, `leaf` of it.
  static ImagePlan
  ofItem(DataDescription &item, uint64_t times,
         const std::function<ImagePlan(DataDescription &)> &member,
         const std::function<ImagePlan(DataDescription &)> &leaf);

  // The image as bytes, gaps as NUL bytes; for images of at most
  // ConstantLimit bytes made without constants.
  std::string flatten() const;
  // Writes the image at `addr` (an i8*) when `live` (an i1) is true, in the
  // current block.
  void emit(llvm::Value *addr, llvm::Value *live) const;

private:
  enum StepKind {
    Write,     // Unit repeated over Length
    Copy,      // the bytes of Source (Period of them) repeated over Length
    Replicate, // the Period bytes already written at Offset, repeated
    Loop       // Body at Offset + i * Period, for each i < Length / Period
  };
  struct Step {
    StepKind Kind = Write;
    uint64_t Offset = 0, Length = 0, Period = 0;
    std::string Unit;
    llvm::Constant *Source = nullptr;
    std::shared_ptr<ImagePlan> Body;
  };
  void push(Step s);
  bool hasCopies() const;
  void flattenInto(std::string &out, uint64_t at) const;
  std::vector<Step> Steps;
  uint64_t Size = 0;
  bool Dense = true;
};

} // namespace qmcob

#endif
