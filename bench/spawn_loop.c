/*
 * Wall time of a command against the floor, from paired spawn loops: blocks
 * of runs of the command alternate with blocks of the floor's, each block
 * timed whole, and the median of the blocks' ratios is the answer, so that
 * drift in the machine's speed cancels out. Every run gets an empty
 * environment, standard output on /dev/null and standard input from
 * INPUT.
 *
 *   spawn_loop BLOCKS RUNS INPUT FLOOR COMMAND [ARGUMENTS...]
 *
 * Prints one line: the median ratio, microseconds per run of the command
 * and of the floor (medians over blocks), and minor page faults per run of
 * the command and of the floor.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static long minor_faults_of_children(void) {
    struct rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_minflt;
}

/* Runs argv `runs` times, one after another; returns the seconds taken. */
static double run_block(char* const argv[], long runs, const posix_spawn_file_actions_t* files) {
    char* const empty_environment[] = {NULL};
    const double start = now();
    for (long i = 0; i < runs; ++i) {
        pid_t child;
        int status;
        if (posix_spawn(&child, argv[0], files, NULL, argv, empty_environment) != 0 ||
            waitpid(child, &status, 0) != child) {
            perror(argv[0]);
            exit(2);
        }
    }
    return now() - start;
}

static int by_value(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* values, int count) {
    qsort(values, (size_t)count, sizeof *values, by_value);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char* argv[]) {
    if (argc < 6) {
        fputs("usage: spawn_loop BLOCKS RUNS INPUT FLOOR COMMAND [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const int blocks = atoi(argv[1]);
    const long runs = atol(argv[2]);
    if (blocks < 1 || blocks > 1000 || runs < 1) {
        fputs("spawn_loop: BLOCKS from 1 to 1000, RUNS at least 1\n", stderr);
        return 2;
    }
    char* const floor_argv[] = {argv[4], NULL};
    char* const* command_argv = argv + 5;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, argv[3], O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);

    double ratios[1000];
    double command_times[1000];
    double floor_times[1000];
    long command_faults = 0;
    long floor_faults = 0;
    run_block(command_argv, runs / 10 + 1, &files); /* warm the caches */
    for (int b = 0; b < blocks; ++b) {
        /* Alternate which goes first, so that neither always follows the other. */
        double command_time = 0;
        double floor_time = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const long faults_before = minor_faults_of_children();
            if ((b + turn) % 2 == 0) {
                floor_time = run_block(floor_argv, runs, &files);
                floor_faults += minor_faults_of_children() - faults_before;
            } else {
                command_time = run_block(command_argv, runs, &files);
                command_faults += minor_faults_of_children() - faults_before;
            }
        }
        ratios[b] = command_time / floor_time;
        command_times[b] = command_time;
        floor_times[b] = floor_time;
    }
    const double all_runs = (double)blocks * (double)runs;
    printf("%.3f %.1f %.1f %.1f %.1f\n", median(ratios, blocks),
           median(command_times, blocks) / (double)runs * 1e6,
           median(floor_times, blocks) / (double)runs * 1e6, (double)command_faults / all_runs,
           (double)floor_faults / all_runs);
    return 0;
}
