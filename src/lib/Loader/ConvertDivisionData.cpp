// Conversion of the data division: its sections, the level hierarchy of
// their entries, and the pointer-redefinition rewrite that runs before it.
#include "ConvertInternal.h"

using namespace tarpan;

// Runs the pointer-redefinition rewrite on every root of a section's
// ordered list (filled by the structure maker).
template <typename SectionT> static void rewritePointerRedefs(SectionT *s) {
  // Absent and empty sections are dealt with here, so callers can pass a section getter's result
  // without a test.
  if (!s || !s->getOrderedListSize())
    return;
  for (auto it = s->getOrderedListBegin(); it != s->getOrderedListEnd(); ++it)
    ConvertUtil::processPtrRedefOption(*it);
}

void ConvertAST::visit(DataDivision *d) {
  auto *out = new qmcob::DataDivision(LOC(d));
  ConvertAST sub;
  // A section's entries as a flat list, each with the section's storage
  // type; null for a section without entries.
  auto section = [&sub](size_t count, auto begin, auto end,
                        qmcob::StorageType storage) -> qmcob::DataDescList * {
    // Callers test the result for null to decide whether to set the section at all.
    if (!count)
      return nullptr;
    auto *flat = new qmcob::DataDescList();
    for (auto it = begin; it != end; ++it) {
      // One converter serves all entries, so its slots are reset before each; otherwise a result
      // from the previous entry could be read again.
      sub.initialize();
      (*it)->accept(sub);
      sub.ResultDataDescription->setStorageType(storage);
      flat->push_back(sub.ResultDataDescription);
    }
    return flat;
  };
// The size is tested here as well as in the lambda, because the arguments are evaluated before the
// call: without this test the iterators would be requested from an empty section too.
#define CONVERT_SECTION(Stem, Storage)                                         \
  (d->get##Stem##Size() ? section(d->get##Stem##Size(), d->get##Stem##Begin(), \
                                  d->get##Stem##End(), Storage)                \
                        : nullptr)
  // The rewrite changes the parse tree, so it has to be finished before the first section is
  // converted below. The report section takes no part in it.
  if (qmcob::CompileOption::getCompileOptionInstance()->isOptionPtrRedef()) {
    if (FileSection *files = d->getSectionFile())
      if (files->getFileSectionSize())
        for (auto it = files->getFileSectionBegin();
             it != files->getFileSectionEnd(); ++it)
          rewritePointerRedefs(*it);
    rewritePointerRedefs(d->getSectionWork());
    rewritePointerRedefs(d->getSectionLocal());
    rewritePointerRedefs(d->getSectionLink());
  }
  if (FileSection *files = d->getSectionFile())
    if (files->getFileSectionSize()) {
      auto *list = new qmcob::FileDescList();
      for (auto it = files->getFileSectionBegin();
           it != files->getFileSectionEnd(); ++it) {
        qmcob::FileDescription *fd =
            sub.convertPhrase(*it, &ConvertAST::ResultFileDescription);
        // The file's visit left its records flat, so they are ordered here, before the file joins
        // the list.
        ConvertUtil::orderQmcobFileDesc(fd);
        list->push_back(fd);
      }
      out->setFileSection(list);
    }
  if (qmcob::DataDescList *work =
          CONVERT_SECTION(WorkSection, qmcob::STORAGE_WORKING)) {
    // Only working storage keeps its flat list beside the hierarchy; local storage and linkage
    // store just the ordered result.
    out->setWorkFlatList(work);
    out->setWorkSection(ConvertUtil::setDataDescListOrder(work));
  }
  if (qmcob::DataDescList *local =
          CONVERT_SECTION(LocalSection, qmcob::STORAGE_LOCAL))
    out->setLocalSection(ConvertUtil::setDataDescListOrder(local));
  if (qmcob::DataDescList *link =
          CONVERT_SECTION(LinkSection, qmcob::STORAGE_LINKAGE))
    out->setLinkSection(ConvertUtil::setDataDescListOrder(link));
  if (ReportSection *reports = d->getSectionReport())
    if (reports->getDescListReportSize()) {
      auto *list = new qmcob::ReportDescList();
      // No ordering step is needed here, since visit(ReportDescription) has already ordered each
      // report's entries.
      for (auto it = reports->getDescListReportBegin();
           it != reports->getDescListReportEnd(); ++it)
        list->push_back(
            sub.convertPhrase(*it, &ConvertAST::ResultReportDescription));
      out->setReportSection(list);
    }
#undef CONVERT_SECTION
  ResultDataDivision = out;
}
