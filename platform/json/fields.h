#pragma once

// KV_FIELDS(a, b, c) inside a struct lists the fields that the record serializer reads and
// writes, in declaration order:
//
//   struct Cell {
//     int value = 0;
//     bool given = false;
//     std::vector<int> notes;
//     KV_FIELDS(value, given, notes)
//   };
//
// It defines VisitFields(visitor), which calls visitor("value", value), visitor("given", given)...
// in that order, in a const and a non-const form. Any number of fields up to a few hundred works.
// A record whose JSON member names cannot be C++ names (a keyword, a leading underscore and
// capital) writes the two VisitFields templates by hand with the names it needs.

#define KV_FIELDS_PARENS ()
#define KV_FIELDS_EXPAND(...) \
  KV_FIELDS_EXPAND3(KV_FIELDS_EXPAND3(KV_FIELDS_EXPAND3(KV_FIELDS_EXPAND3(__VA_ARGS__))))
#define KV_FIELDS_EXPAND3(...) \
  KV_FIELDS_EXPAND2(KV_FIELDS_EXPAND2(KV_FIELDS_EXPAND2(KV_FIELDS_EXPAND2(__VA_ARGS__))))
#define KV_FIELDS_EXPAND2(...) \
  KV_FIELDS_EXPAND1(KV_FIELDS_EXPAND1(KV_FIELDS_EXPAND1(KV_FIELDS_EXPAND1(__VA_ARGS__))))
#define KV_FIELDS_EXPAND1(...) __VA_ARGS__

#define KV_FIELDS_VISIT_EACH(...) __VA_OPT__(KV_FIELDS_EXPAND(KV_FIELDS_VISIT_ONE(__VA_ARGS__)))
#define KV_FIELDS_VISIT_ONE(field, ...) \
  kv_fields_visitor(#field, field);     \
  __VA_OPT__(KV_FIELDS_VISIT_AGAIN KV_FIELDS_PARENS(__VA_ARGS__))
#define KV_FIELDS_VISIT_AGAIN() KV_FIELDS_VISIT_ONE

#define KV_FIELDS(...)                                         \
  template <class KvFieldsVisitor>                             \
  void VisitFields(KvFieldsVisitor& kv_fields_visitor) {       \
    (void)kv_fields_visitor;                                   \
    KV_FIELDS_VISIT_EACH(__VA_ARGS__)                          \
  }                                                            \
  template <class KvFieldsVisitor>                             \
  void VisitFields(KvFieldsVisitor& kv_fields_visitor) const { \
    (void)kv_fields_visitor;                                   \
    KV_FIELDS_VISIT_EACH(__VA_ARGS__)                          \
  }
