// The list that several statement visits write alike.
#ifndef TARPAN_XMLQMMINER_STATEMENTLISTS_H
#define TARPAN_XMLQMMINER_STATEMENTLISTS_H

// The exception phrases of a statement's list `List` (read through its
// Size, Begin and End getters) as "EXCEPTION_LIST"; nothing for none.
#define XMLQM_EXCEPTION_LIST(node, List, parent)                               \
  if (node->get##List##Size() > 0)                                             \
  listWrapper("EXCEPTION_LIST", "ExcpList", node->get##List##Size(),           \
              node->get##List##Begin(), node->get##List##End(), parent)

#endif
