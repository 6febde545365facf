// SPDX-License-Identifier: MIT
// Preloaded into the program by read_fault_test.sh: reads of the file whose
// path ends in $FAIL_READ_OF fail with EIO from byte $FAIL_READ_AT on, for
// as long as the file $FAIL_READ_WHILE exists, as on a failing medium.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int aimed_at(int fd)
{
    const char *name = getenv("FAIL_READ_OF");
    const char *flag = getenv("FAIL_READ_WHILE");
    if (!name || !flag || access(flag, F_OK) != 0)
        return 0;
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    const size_t name_length = strlen(name);
    if (length < 0 || (size_t)length < name_length)
        return 0;
    path[length] = '\0';
    return strcmp(path + length - name_length, name) == 0;
}

ssize_t read(int fd, void *data, size_t size)
{
    static ssize_t (*real_read)(int, void *, size_t);
    if (!real_read)
        real_read = (ssize_t(*)(int, void *, size_t))dlsym(RTLD_NEXT, "read");
    if (aimed_at(fd)) {
        const off_t at = lseek(fd, 0, SEEK_CUR);
        const off_t fail_at = atol(getenv("FAIL_READ_AT") ? getenv("FAIL_READ_AT") : "0");
        if (at >= fail_at) {
            errno = EIO;
            return -1;
        }
        if ((off_t)size > fail_at - at)
            size = (size_t)(fail_at - at);
    }
    return real_read(fd, data, size);
}
