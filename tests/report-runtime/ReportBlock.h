// A small builder of report control blocks for the report runtime tests.
// Every record, operand and storage area lives in the builder, whose arrays
// never move once made, so the block's pointers stay valid for its life.
#ifndef QMCOB_TEST_REPORTBLOCK_H
#define QMCOB_TEST_REPORTBLOCK_H

#include "qmcob_report.h"

#include <cstring>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Data is built from the inside out: operands, then items, lines and groups, which rh() to rf()
// install in rcd. The records are returned by value but point into this object, so they must not
// outlive it. Copying is deleted because rcd points at this object's own members, and a copy would
// still refer to the original.
class ReportBlock {
public:
  qmcob_rcd rcd{};
  qmcob_fcd fcd{};
  int32_t pageCounter = 1, lineCounter = 0, firstVar = 0;

  // The record buffer has one byte more than the length reported: with 132 it holds 133 spaces,
  // while record_len and both reclen fields say 132.
  explicit ReportBlock(int recordLen = 132, const char *name = "RPT")
      : record(recordLen + 1, ' '), reportName(name) {
    rcd.fcd = &fcd;
    rcd.report_name = &reportName[0];
    rcd.page_counter = &pageCounter;
    rcd.line_counter = &lineCounter;
    rcd.first_var = &firstVar;
    rcd.record_addr = &record[0];
    rcd.record_len = recordLen;
    fcd.status1 = '0';
    fcd.status2 = '0';
    fcd.record_pointer_x.ptr = &record[0];
    setBE(fcd.reclen_maximum, 4, recordLen);
    setBE(fcd.reclen_current, 4, recordLen);
  }
  ReportBlock(const ReportBlock &) = delete;
  ReportBlock &operator=(const ReportBlock &) = delete;

  // The state INITIATE leaves.
  void initiate() {
    // Only the two counters are set; firstVar, the file status and operand contents stay as they
    // are.
    lineCounter = 0;
    pageCounter = 1;
  }

  // Storage and operands.
  char *area(size_t len, const std::string &init = "") {
    // The extra byte stays NUL. Longer init text is cut at len and shorter text is padded with
    // spaces, so area(5, "AB") holds AB and three spaces. Empty init leaves all bytes NUL instead.
    areas.emplace_back(len + 1, '\0');
    std::string &s = areas.back();
    std::memcpy(&s[0], init.data(), std::min(init.size(), len));
    if (init.size() < len && !init.empty())
      std::memset(&s[init.size()], ' ', len - init.size());
    return &s[0];
  }
  qmcob_operand *op(int category, int storage, int len, int digits, int scale,
                    int isSigned, void *data) {
    ops.emplace_back();
    // The reference and the returned pointer survive later op() calls, because a deque does not
    // relocate its elements when it grows at the end.
    qmcob_operand &o = ops.back();
    std::memset(&o, 0, sizeof o);
    o.data_category = category;
    o.storage_type = storage;
    o.str_len = len;
    o.digit_num = digits;
    o.scale = scale;
    o.is_signed = isSigned;
    o.data.ptr = data;
    return &o;
  }
  // A PIC X(n) item holding text.
  qmcob_operand *alnum(int len, const std::string &text = "") {
    // Empty text is replaced by explicit spaces, since area() would leave NULs.
    return op(DC_ALPHANUMERIC, STRING, len, 0, 0, 0,
              area(len, text.empty() ? std::string(len, ' ') : text));
  }
  // A zoned PIC 9(digits) (S when isSigned) item holding text.
  qmcob_operand *zoned(int digits, int scale, int isSigned,
                       const std::string &text = "") {
    // Short text would be padded on the right with spaces, not zeros, so callers pass every digit,
    // such as "005" for three digits.
    return op(DC_NUMERIC, STRING, digits, digits, scale, isSigned,
              area(digits, text.empty() ? std::string(digits, '0') : text));
  }
  // A binary source value carried by the operand.
  qmcob_operand *binary(int64_t v, int digits = 9, int scale = 0) {
    qmcob_operand *o = op(DC_NUMERIC, INT64, 8, digits, scale, 1, nullptr);
    // The value sits in the operand itself and not in an area, so text() must not be used on this
    // operand.
    o->data.i64 = static_cast<uint64_t>(v);
    return o;
  }
  // Reads the storage as it is now, so a test sees what the runtime last stored there.
  std::string text(const qmcob_operand *o) const {
    return std::string(static_cast<const char *>(o->data.ptr), o->str_len);
  }
  // Makes a writable copy that lives as long as the builder, for fields that take a plain char
  // pointer.
  char *str(const std::string &s) {
    areas.emplace_back(s);
    return &areas.back()[0];
  }

  // Contiguous arrays of records.
  template <class T> T *arr(std::initializer_list<T> items) {
    return arr(std::vector<T>(items));
  }
  template <class T> T *arr(const std::vector<T> &items) {
    // No items gives a null pointer, matching the zero count that line(), group() and the
    // installers store beside it.
    if (items.empty())
      return nullptr;
    // The items are copied, so changes to a record must be made before it is passed on. Later
    // changes have to go through the installed array, for example rcd.de[0].
    auto holder = std::make_shared<std::vector<T>>(items);
    keep.push_back(holder);
    return holder->data();
  }

  // Records.
  static qmcob_elem item(int col, qmcob_operand *target, int type = REPORT_NONE,
                         qmcob_operand *src = nullptr, int access = 0) {
    // Fields not set here are zero, so the column is absolute unless is_plus is set, as plusItem()
    // does.
    qmcob_elem e{};
    e.col_num = col;
    e.target = target;
    e.elem_type = type;
    e.src = src;
    e.access_way = access;
    e.src_type = USAGE_DISPLAY;
    return e;
  }
  static qmcob_elem plusItem(int col, qmcob_operand *target,
                             int type = REPORT_NONE,
                             qmcob_operand *src = nullptr) {
    qmcob_elem e = item(0, target, type, src);
    e.col_num = col;
    e.is_plus = 1;
    return e;
  }
  qmcob_line line(int num, int isPlus, std::initializer_list<qmcob_elem> elems) {
    return line(num, isPlus, std::vector<qmcob_elem>(elems));
  }
  // With isPlus 0 num is a line of the page, with 1 it is a distance from the current line; the
  // tests write LINE NEXT PAGE as num 0 with isPlus 2.
  qmcob_line line(int num, int isPlus, const std::vector<qmcob_elem> &elems) {
    qmcob_line l{};
    l.line_num = num;
    l.is_plus = isPlus;
    l.elem_cnt = static_cast<int>(elems.size());
    l.elem = arr(elems);
    return l;
  }
  // A line holding one VALUE literal at a column.
  qmcob_line textLine(int num, int isPlus, const std::string &s, int col = 1) {
    // The item has no source, so the target's own storage supplies the literal, exactly as long as
    // the text.
    return line(num, isPlus,
                {item(col, alnum(static_cast<int>(s.size()), s))});
  }
  qmcob_rdd group(std::initializer_list<qmcob_line> lines,
                  const char *root = nullptr) {
    return group(std::vector<qmcob_line>(lines), root);
  }
  // Only the name and the lines are filled in. Callers set things like NEXT GROUP, control name or
  // use_index on the returned value before installing it.
  qmcob_rdd group(const std::vector<qmcob_line> &lines,
                  const char *root = nullptr) {
    qmcob_rdd g{};
    g.root_name = root ? str(root) : nullptr;
    g.line_cnt = static_cast<int>(lines.size());
    g.lines = arr(lines);
    return g;
  }
  // Keeps count and pointer in step; installing the same kind of group again replaces the earlier
  // list instead of adding to it.
  static void set(int32_t &cnt, qmcob_rdd *&field, qmcob_rdd *groups, int n) {
    cnt = n;
    field = groups;
  }
  void rh(std::initializer_list<qmcob_rdd> g) { set(rcd.rh_cnt, rcd.rh, arr(g), (int)g.size()); }
  void ph(std::initializer_list<qmcob_rdd> g) { set(rcd.ph_cnt, rcd.ph, arr(g), (int)g.size()); }
  void ch(std::initializer_list<qmcob_rdd> g) { set(rcd.ch_cnt, rcd.ch, arr(g), (int)g.size()); }
  void de(std::initializer_list<qmcob_rdd> g) { set(rcd.de_cnt, rcd.de, arr(g), (int)g.size()); }
  void cf(const std::vector<qmcob_rdd> &g) { set(rcd.cf_cnt, rcd.cf, arr(g), (int)g.size()); }
  void cf(std::initializer_list<qmcob_rdd> g) { cf(std::vector<qmcob_rdd>(g)); }
  void pf(std::initializer_list<qmcob_rdd> g) { set(rcd.pf_cnt, rcd.pf, arr(g), (int)g.size()); }
  void rf(std::initializer_list<qmcob_rdd> g) { set(rcd.rf_cnt, rcd.rf, arr(g), (int)g.size()); }
  // CONTROL data-names over fields of the given sizes, most major first.
  std::vector<char *> controls(std::initializer_list<std::pair<const char *, int>> cs) {
    std::vector<qmcob_control> v;
    std::vector<char *> fields;
    for (auto &c : cs) {
      qmcob_control k{};
      k.size = c.second;
      // The current value starts as spaces but the backup as NULs, so the two differ until
      // something copies one to the other.
      k.control_addr = area(c.second, std::string(c.second, ' '));
      k.control_backup_addr = area(c.second);
      k.control_name = str(c.first);
      // The returned pointers are the live control fields in the order given; tests write through
      // them between statements to cause breaks.
      fields.push_back(static_cast<char *>(k.control_addr));
      v.push_back(k);
    }
    rcd.control_cnt = static_cast<int>(v.size());
    rcd.control_st = arr(v);
    return fields;
  }
  // Each entry refers to the operand rather than to its value. The caller must set count_cnt to
  // the same number of entries.
  qmcob_count *counts(std::initializer_list<qmcob_operand *> cs) {
    std::vector<qmcob_count> v;
    for (qmcob_operand *o : cs)
      v.push_back(qmcob_count{o});
    return arr(v);
  }

private:
  static void setBE(unsigned char *p, int n, uint64_t v) {
    // Fills from the last byte backwards, so 132 in four bytes becomes 00 00 00 84; bits that do
    // not fit in n bytes are dropped.
    for (int i = n - 1; i >= 0; --i, v >>= 8)
      p[i] = static_cast<unsigned char>(v & 0xFF);
  }
  std::string record, reportName;
  // A deque and not a vector: growing a vector could move the strings, and short ones hold their
  // characters inside the string object, which would leave operand pointers dangling.
  std::deque<std::string> areas;
  std::deque<qmcob_operand> ops;
  // The void pointers still destroy each vector with its real type, as shared_ptr remembers the
  // deleter. When this list grows only the pointers move, not the arrays.
  std::vector<std::shared_ptr<void>> keep;
};

#endif
