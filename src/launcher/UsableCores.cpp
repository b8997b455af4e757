#include "launcher/UsableCores.h"

#include <cstddef>
#include <sched.h>
#include <unistd.h>

int usableCores()
{
    // The processors of this process's affinity mask (taskset, a container's
    // cpuset), in a mask as large as the system needs.
    for (int sets = 1; sets <= 4; sets *= 2) {
        cpu_set_t mask[4];
        const std::size_t size = sizeof(cpu_set_t) * std::size_t(sets);
        if (sched_getaffinity(0, size, mask) == 0) {
            const int count = CPU_COUNT_S(size, mask);
            return count > 0 ? count : 1;
        }
    }
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? int(online) : 1;
}
