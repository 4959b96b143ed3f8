// SPDX-License-Identifier: GPL-3.0-or-later
// The tables through which the core calls its C libraries. A library lists its
// functions once, as F(member, function) entries; the list declares the table,
// names the symbols a loaded library is searched for and takes the addresses of
// a linked one.
#pragma once

// A table's member, of the function's own type.
#define QUARVEL_FUNCTION_MEMBER(member, function) decltype(&function) member = nullptr;
// The symbol's name after the library header's own renaming (gzopen64 for
// gzopen, where it asks for one).
#define QUARVEL_FUNCTION_NAME(function) #function
#define QUARVEL_FUNCTION_SYMBOL(member, function) visit(member, QUARVEL_FUNCTION_NAME(function));
// The table's type: a member for each function, and ForEachSymbol(visit),
// which calls visit(member, "symbol") for each.
// clang-format off
#define QUARVEL_FUNCTION_TABLE(Table, functions) \
  struct Table {                                 \
    functions(QUARVEL_FUNCTION_MEMBER)           \
    template <typename Visit>                    \
    void ForEachSymbol(Visit&& visit) {          \
      functions(QUARVEL_FUNCTION_SYMBOL)         \
    }                                            \
  };
// clang-format on
// A designated initialiser with the function's own address, for a linked table.
#define QUARVEL_FUNCTION_ADDRESS(member, function) .member = &function,
