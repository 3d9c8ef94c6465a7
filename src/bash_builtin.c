/* divide as a bash loadable builtin, so that a script's loop pays no
   process: enable -f divide divide. This half speaks to bash: its words,
   its variables, its signal flags. It runs inside the user's shell, so it
   returns a status to bash and never ends the process. */

#include <config.h>

#include <loadables.h>

#include <string.h>

#include "bash_builtin.h"

int divide_shell_asked_to_stop(void) {
    return interrupt_state != 0 || terminating_signal != 0;
}

/* divide -v NAME: the line, without its newline, into a variable, with
   printf -v's rules for the name and bash's own messages. */
static int assign_line(const WORD_LIST* name_word, const char* dividend, const char* divisor) {
    char* name = name_word->word->word;
    int bind_flags = 0;
#if defined(ARRAY_VARS)
    int reference_flags = 0;
    SET_VFLAGS(name_word->word->flags, reference_flags, bind_flags);
    const int valid = legal_identifier(name) || valid_array_reference(name, reference_flags);
#else
    const int valid = legal_identifier(name);
#endif
    if (!valid) {
        sh_invalidid(name);
        return EX_USAGE;
    }
    char value[DIVIDE_LINE_CAPACITY];
    divide_compose_value(dividend, divisor, value);
    const SHELL_VAR* bound = builtin_bind_variable(name, value, bind_flags);
    stupidly_hack_special_variables(name);
    return bound == NULL || readonly_p(bound) || noassign_p(bound) ? EXECUTION_FAILURE
                                                                   : EXECUTION_SUCCESS;
}

/* Every word is an operand, "--" and "-5" too, as for the command; the
   one form of its own is exactly -v NAME DIVIDEND DIVISOR. The list is
   not const because bash's type for a builtin's function says so. */
/* cppcheck-suppress constParameterCallback */
static int divide_builtin(WORD_LIST* list) {
    const char* words[4] = {NULL, NULL, NULL, NULL};
    size_t count = 0;
    for (const WORD_LIST* word = list; word != NULL && count <= 4; word = word->next) {
        if (count < 4) {
            words[count] = word->word->word;
        }
        ++count;
    }
    if (count == 4 && strcmp(words[0], "-v") == 0) {
        return assign_line(list->next, words[2], words[3]);
    }
    return divide_write_result(count, words[0], words[1]);
}

/* What enable -f looks up by name, and help prints. */
static char* divide_doc[] = {
    "State the quotient of two integers, cut off, never rounded.",
    "",
    "Writes the line that the divide command writes for DIVIDEND and DIVISOR:",
    "see divide(1).",
    "",
    "Options:",
    "  -v var\tassign the line, without its newline, to the shell variable",
    "\t\tVAR instead of writing it on the standard output",
    "",
    "Exit Status:",
    "Returns 0, or 1 if the line could not be written or VAR could not be",
    "assigned, or 2 if VAR is not a valid name.",
    NULL,
};
/* Flagged as printf is: bash then marks each word that is an array
   reference before expansion, so that under assoc_expand_once divide -v
   keeps a key that holds "]" in one subscript, as printf -v does. */
#define DIVIDE_FLAGS (BUILTIN_ENABLED | ARRAYREF_BUILTIN)
__attribute__((visibility("default"))) struct builtin divide_struct = {
    "divide", divide_builtin, DIVIDE_FLAGS, divide_doc, "divide [-v var] dividend divisor", NULL,
};
