// The identification division and its PROGRAM-ID paragraph.
#ifndef QMCOB_AST_DIVISIONIDENTIFICATION_H
#define QMCOB_AST_DIVISIONIDENTIFICATION_H

#include "AST/Node.h"

namespace qmcob {

// The attributes of a PROGRAM-ID, as a set: COMMON and INITIAL stand
// together.
enum ProgramType : std::uint32_t {
  PT_NONE = 0,
  PT_RECURSIVE = 1,
  PT_COMMON = 2,
  PT_INITIAL = 4
};

class ProgramIdParagraph : public Node {
public:
  ProgramIdParagraph(Node *node, ProgramType type, Word *name)
      : Node(node), Type(type), ProgramName(name) {}
  ProgramType getType() const { return Type; }
  // Whether the paragraph gives the attribute `t`.
  bool is(ProgramType t) const { return (Type & t) != 0; }
  Word *getProgramName() const { return ProgramName; }

private:
  ProgramType Type;
  Word *ProgramName;
};

// Always carries the default location.
class IdentificationDivision : public Node {
public:
  IdentificationDivision() {}
  explicit IdentificationDivision(ProgramIdParagraph *para)
      : ProgramIDPara(para) {}
  ProgramIdParagraph *getProgramIDPara() const { return ProgramIDPara; }
  void setProgramIDPara(ProgramIdParagraph *p) { ProgramIDPara = p; }

private:
  ProgramIdParagraph *ProgramIDPara = nullptr;
};

} // namespace qmcob

#endif
