"""Prints how long one process takes to wake another and get its answer, over pipes, on different
CPUs and on one CPU: process_round_trip.py

Every request of a Wine program to its wineserver is such a round trip, so the time of the
refresh under Wine follows this figure of the machine it runs on.
"""
import os
import time

ROUND_TRIPS = 20000


def round_trip_us(cpus):
    to_child_r, to_child_w = os.pipe()
    to_parent_r, to_parent_w = os.pipe()
    child = os.fork()
    if child == 0:
        os.sched_setaffinity(0, {cpus[-1]})
        for _ in range(ROUND_TRIPS):
            os.read(to_child_r, 1)
            os.write(to_parent_w, b"y")
        os._exit(0)
    os.sched_setaffinity(0, {cpus[0]})
    start = time.perf_counter()
    for _ in range(ROUND_TRIPS):
        os.write(to_child_w, b"x")
        os.read(to_parent_r, 1)
    elapsed = time.perf_counter() - start
    os.waitpid(child, 0)
    for fd in (to_child_r, to_child_w, to_parent_r, to_parent_w):
        os.close(fd)
    return elapsed / ROUND_TRIPS * 1e6


def main():
    allowed = sorted(os.sched_getaffinity(0))
    apart = round_trip_us([allowed[0], allowed[-1]]) if len(allowed) > 1 else None
    together = round_trip_us([allowed[0]])
    if apart is None:
        print("  round trip between two processes: %.1f us (one CPU only)" % together)
    else:
        print("  round trip between two processes: %.1f us on two CPUs, %.1f us on one" % (apart, together))


if __name__ == "__main__":
    main()
