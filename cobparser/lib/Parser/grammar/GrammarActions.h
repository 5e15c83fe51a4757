// Helpers every area of the grammar actions uses: a semantic value (void*)
// as the node pointer its receiver takes, a keyword as a reserved word, and
// the lists the rules build.
//
// Two kinds of list helpers, told apart by their names:
//   listWith<L>, appendTo<L>, list1  name the list class L;
//   listOf<E>, append, prepend       name the element type E of a
//                                    std::list<E *>.
#ifndef TARPAN_PARSER_GRAMMAR_GRAMMARACTIONS_H
#define TARPAN_PARSER_GRAMMAR_GRAMMARACTIONS_H

#include <initializer_list>
#include <list>

#include "TarpanLocation.h"
#include "TarpanParsingUtil.h"

namespace tarpan {
namespace grammar {

// A semantic value handed to a constructor or setter: it converts to the
// node pointer type the parameter asks for.
struct V {
  void *P;
  V(void *p) : P(p) {}
  template <class T> operator T *() const { return static_cast<T *>(P); }
};

// The value of a grammar symbol as a node or list of class C.
template <typename C> C *to(void *value) { return static_cast<C *>(value); }

// A keyword of the source as a reserved word.
inline Word *kw(void *value, const TarpanLocation &l) {
  return makeWord(value, l, true);
}

// A new list of class L holding one element.
template <typename L> L *listWith(void *elem) {
  return new L(1, static_cast<typename L::value_type>(elem));
}

// elem appended to the list of class L (a new list when there is none).
template <typename L> L *appendTo(void *list, void *elem) {
  L *l = list ? static_cast<L *>(list) : new L();
  l->push_back(static_cast<typename L::value_type>(elem));
  return l;
}

// A one-element list of whatever list class the receiver takes.
struct OneElementList {
  void *Elem;
  template <typename L> operator L *() const { return listWith<L>(Elem); }
};
inline OneElementList list1(void *elem) { return OneElementList{elem}; }

// A new list of the given items, in order.
template <class E> std::list<E *> *listOf(std::initializer_list<E *> items) {
  return new std::list<E *>(items);
}

// Appends item to the list (a new list when list is null); returns the list.
template <class E> void *append(void *list, E *item) {
  std::list<E *> *l = static_cast<std::list<E *> *>(list);
  if (!l)
    l = new std::list<E *>();
  l->push_back(item);
  return l;
}

// Puts item in front of the list (a new list when list is null).
template <class E> void *prepend(void *list, E *item) {
  std::list<E *> *l = static_cast<std::list<E *> *>(list);
  if (!l)
    l = new std::list<E *>();
  l->push_front(item);
  return l;
}

} // namespace grammar
} // namespace tarpan

#endif
