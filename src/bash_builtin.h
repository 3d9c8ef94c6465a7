/* Where the bash builtin's two halves meet. bash_builtin.c is the only
   file that includes bash's headers, which are written for C and meet the
   C library they were written for there; bash_builtin.cpp reaches the
   core. Only C's plain types cross. */
#ifndef DIVIDE_BASH_BUILTIN_H
#define DIVIDE_BASH_BUILTIN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Room for the longest line, newline included; bash_builtin.cpp checks it
   against the core's. */
#define DIVIDE_LINE_CAPACITY 45

/* bash_builtin.c: whether bash's handlers have taken a signal (SIGINT, or
   one that ends the shell) that should give up a write that blocks. */
int divide_shell_asked_to_stop(void);

/* bash_builtin.cpp: writes what the divide command would for these
   operands (the argument-count line unless there are two) on standard
   output and returns the command's status: 0, or 1 once the write error
   is on standard error. */
int divide_write_result(size_t operand_count, const char* dividend, const char* divisor);

/* bash_builtin.cpp: composes into value the line for two operands,
   without its newline and ended by a NUL, and returns its length. */
size_t divide_compose_value(const char* dividend, const char* divisor,
                            char value[DIVIDE_LINE_CAPACITY]);

#ifdef __cplusplus
}
#endif

#endif
