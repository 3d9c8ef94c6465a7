/*
 * The least a process can cost: a static program with no C library whose
 * entry point only asks the kernel to exit. x86-64 Linux only.
 */
void _start(void) {
    __asm__ volatile("mov $231, %eax\n\t" /* exit_group */
                     "xor %edi, %edi\n\t"
                     "syscall");
    __builtin_unreachable();
}
