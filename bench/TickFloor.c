/* The floor for any program that ticks ten times a second: a loop that waits on a 100 ms
 * timerfd and does nothing else. The whole-process benchmark measures it beside the clock. */
#include <stdint.h>
#include <stdio.h>
#include <sys/timerfd.h>
#include <unistd.h>

int main(void) {
    int fd = timerfd_create(CLOCK_MONOTONIC, 0);
    if (fd < 0) {
        perror("timerfd_create");
        return 1;
    }
    struct itimerspec spec = {{0, 100000000}, {0, 100000000}};
    if (timerfd_settime(fd, 0, &spec, NULL) != 0) {
        perror("timerfd_settime");
        return 1;
    }
    for (;;) {
        uint64_t expirations;
        if (read(fd, &expirations, sizeof expirations) != (ssize_t)sizeof expirations) return 1;
    }
}
